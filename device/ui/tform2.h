// The COM setup window "SETUP RS232": the list of existing ports and the line settings. Only the
// port list, the baud rate list, "&Ok" and "QUIT" are visible.
#pragma once

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QPushButton>
#include <QWidget>

#include "device/com_setup.h"
#include "device/port_table.h"

namespace vx {

class TForm2 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm2(PortTable ports, QWidget* parent = nullptr);

    const ComSetup& setup() const { return setup_; }

    QComboBox *ComboBoxPort, *ComboBoxBaudrate, *ComboBoxDatabit, *ComboBoxParity, *ComboBoxStop;
    QCheckBox *CheckBoxRTSCTS, *CheckBoxDTRDSR, *CheckBoxSoft;
    QLineEdit *EditBufR, *EditBufT;
    QPushButton *ButtonOk, *ButtonAbort, *CSpinButtonBufRUp, *CSpinButtonBufRDown,
        *CSpinButtonBufTUp, *CSpinButtonBufTDown;

  public Q_SLOTS:
    void ButtonOkClick();
    void ButtonAbortClick();

  protected:
    void showEvent(QShowEvent* e) override;
    bool event(QEvent* e) override;

  private:
    void fillPorts();
    struct Choices {
        int port, baud, data, parity, stop;
        bool rtscts, dtrdsr, soft;
        std::int32_t receive, transmit;
    };
    Choices choices() const;

    PortTable ports_;
    ComSetup setup_ = DefaultComSetup();
    Choices remembered_{};
};

}  // namespace vx
