#include "device/ui/tform2.h"

#include <QEvent>
#include <QGridLayout>

namespace vx {

TForm2::TForm2(PortTable ports, QWidget* parent)
    : QWidget(parent, Qt::Window), ports_(std::move(ports)) {
    setObjectName(QStringLiteral("TForm2"));
    setWindowTitle(QStringLiteral("SETUP RS232"));
    auto* grid = new QGridLayout(this);
    auto combo = [this](const char* name) {
        auto* c = new QComboBox(this);
        c->setObjectName(QLatin1String(name));
        return c;
    };
    auto button = [this](const char* name, const QString& text) {
        auto* b = new QPushButton(text, this);
        b->setObjectName(QLatin1String(name));
        return b;
    };
    ComboBoxPort = combo("ComboBoxPort");
    ComboBoxBaudrate = combo("ComboBoxBaudrate");
    ComboBoxDatabit = combo("ComboBoxDatabit");
    ComboBoxParity = combo("ComboBoxParity");
    ComboBoxStop = combo("ComboBoxStop");
    for (std::uint32_t rate : kSetupBaudRates) ComboBoxBaudrate->addItem(QString::number(rate));
    ComboBoxBaudrate->setCurrentText(QStringLiteral("4800"));
    ComboBoxDatabit->addItems(
        {QStringLiteral("5"), QStringLiteral("6"), QStringLiteral("7"), QStringLiteral("8")});
    ComboBoxDatabit->setCurrentIndex(3);
    ComboBoxParity->addItems({QStringLiteral("none"), QStringLiteral("odd"), QStringLiteral("even"),
                              QStringLiteral("mark"), QStringLiteral("space")});
    ComboBoxStop->addItems({QStringLiteral("1"), QStringLiteral("1,5"), QStringLiteral("2")});
    CheckBoxRTSCTS = new QCheckBox(QStringLiteral("&RTS/CTS-Handshake"), this);
    CheckBoxDTRDSR = new QCheckBox(QStringLiteral("D&TR/DSR-Handshake"), this);
    CheckBoxSoft = new QCheckBox(QStringLiteral("&XOn/XOff-Protokoll"), this);
    EditBufR = new QLineEdit(QString::number(setup_.receive_queue), this);
    EditBufT = new QLineEdit(QString::number(setup_.transmit_queue), this);
    ButtonOk = button("ButtonOk", QStringLiteral("&Ok"));
    ButtonAbort = button("ButtonAbort", QStringLiteral("QUIT"));
    CSpinButtonBufRUp = button("CSpinButtonBufRUp", QStringLiteral("+"));
    CSpinButtonBufRDown = button("CSpinButtonBufRDown", QStringLiteral("-"));
    CSpinButtonBufTUp = button("CSpinButtonBufTUp", QStringLiteral("+"));
    CSpinButtonBufTDown = button("CSpinButtonBufTDown", QStringLiteral("-"));
    grid->addWidget(ComboBoxPort, 0, 0);
    grid->addWidget(ComboBoxBaudrate, 0, 1);
    grid->addWidget(ButtonOk, 1, 0);
    grid->addWidget(ButtonAbort, 1, 1);
    for (QWidget* hidden : std::initializer_list<QWidget*>{
             ComboBoxDatabit, ComboBoxParity, ComboBoxStop, CheckBoxRTSCTS, CheckBoxDTRDSR,
             CheckBoxSoft, EditBufR, EditBufT, CSpinButtonBufRUp, CSpinButtonBufRDown,
             CSpinButtonBufTUp, CSpinButtonBufTDown})
        hidden->hide();

    auto spin = [this](QPushButton* b, std::int32_t& size, QLineEdit* edit, bool up) {
        connect(b, &QPushButton::clicked, this, [&size, edit, up] {
            size = up ? DoubleQueue(size) : HalveQueue(size);
            edit->setText(QString::number(size));
        });
    };
    spin(CSpinButtonBufRUp, setup_.receive_queue, EditBufR, true);
    spin(CSpinButtonBufRDown, setup_.receive_queue, EditBufR, false);
    spin(CSpinButtonBufTUp, setup_.transmit_queue, EditBufT, true);
    spin(CSpinButtonBufTDown, setup_.transmit_queue, EditBufT, false);
    connect(ButtonOk, &QPushButton::clicked, this, &TForm2::ButtonOkClick);
    connect(ButtonAbort, &QPushButton::clicked, this, &TForm2::ButtonAbortClick);
    fillPorts();
}

void TForm2::fillPorts() {
    ComboBoxPort->clear();
    for (int n = 0; n < kMaxProbePorts; ++n)
        if (PortExists(ports_, n)) ComboBoxPort->addItem(QString::fromStdString(ComName(n)));
    ComboBoxPort->setCurrentIndex(ComboBoxPort->count() > 0 ? 0 : -1);
}

bool TForm2::event(QEvent* e) {
    if (e->type() == QEvent::WindowActivate) fillPorts();  // FormActivate
    return QWidget::event(e);
}

TForm2::Choices TForm2::choices() const {
    return {ComboBoxPort->currentIndex(),
            ComboBoxBaudrate->currentIndex(),
            ComboBoxDatabit->currentIndex(),
            ComboBoxParity->currentIndex(),
            ComboBoxStop->currentIndex(),
            CheckBoxRTSCTS->isChecked(),
            CheckBoxDTRDSR->isChecked(),
            CheckBoxSoft->isChecked(),
            setup_.receive_queue,
            setup_.transmit_queue};
}

void TForm2::showEvent(QShowEvent* e) {
    remembered_ = choices();  // FormShow: for QUIT
    QWidget::showEvent(e);
}

void TForm2::ButtonOkClick() {
    const QString port = ComboBoxPort->currentText();
    bool ok = false;
    const int number = port.mid(3).toInt(&ok);
    if (ok && number > 0) setup_.port = number - 1;  // an empty list keeps the old port
    LineSettings& l = setup_.line;
    l.baud =
        kSetupBaudRates[static_cast<std::size_t>(std::max(0, ComboBoxBaudrate->currentIndex()))];
    l.data_bits = static_cast<std::uint8_t>(ComboBoxDatabit->currentIndex() + 5);
    l.parity = static_cast<std::uint8_t>(ComboBoxParity->currentIndex());
    l.stop_bits = static_cast<std::uint8_t>(ComboBoxStop->currentIndex());
    l.binary = true;
    l.parity_check = l.parity != 0;
    l.cts_flow = CheckBoxRTSCTS->isChecked();
    l.rts_control = l.cts_flow ? 2 : 0;
    l.dsr_flow = CheckBoxDTRDSR->isChecked();
    l.dtr_control = l.dsr_flow ? 2 : 0;
    l.xon_out = l.xon_in = CheckBoxSoft->isChecked();
    l.xon = 17;
    l.xoff = 19;
    close();
}

void TForm2::ButtonAbortClick() {
    const Choices& c = remembered_;
    ComboBoxPort->setCurrentIndex(c.port);
    ComboBoxBaudrate->setCurrentIndex(c.baud);
    ComboBoxDatabit->setCurrentIndex(c.data);
    ComboBoxParity->setCurrentIndex(c.parity);
    ComboBoxStop->setCurrentIndex(c.stop);
    CheckBoxRTSCTS->setChecked(c.rtscts);
    CheckBoxDTRDSR->setChecked(c.dtrdsr);
    CheckBoxSoft->setChecked(c.soft);
    setup_.receive_queue = c.receive;
    setup_.transmit_queue = c.transmit;
    EditBufR->setText(QString::number(c.receive));
    EditBufT->setText(QString::number(c.transmit));
    close();
}

}  // namespace vx
