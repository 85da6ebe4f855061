/*
 * Builds and drives the user display editor window. The constructor places the display, layout and
 * stepping buttons around a preview label, and each button slot changes editor_ through the user
 * display functions and then calls redraw, which renders the current record into preview_ and
 * shows it in PB. openFromMainWindow runs FormActivate, which probes the configured port only to
 * set the COM notice, then checks display 1 and resets the controls. SB_PCClick hands copies of
 * the selected display and record to a worker thread running TransferUserDisplay; log lines and
 * the result come back to the GUI thread through queued calls, and transferDone shows the outcome.
 * transfer_running_ is read on both threads and blocks a second transfer.
 */
#include "device/ui/tform200.h"

#include <QCloseEvent>
#include <QEvent>
#include <QMouseEvent>
#include <QPainter>

#include "device/device_dialogue.h"
#include "device/display_render.h"
#include "device/ui/placed_widget.h"

namespace vx {

namespace {

// The preview's top left corner inside this window; PB, Memo and the row of layout buttons are
// placed relative to it.
constexpr int kPreviewX = 120, kPreviewY = 40;  // the main window's drawing area
constexpr int kWindowW = 800, kWindowH = 560;
const QColor kLit = QColor(1, 1, 1);  // colour value 65793
const QColor kRed = QColor(255, 0, 0);
const QColor kGreen = QColor(0, 255, 0);

}  // namespace

// The window has no Qt parent and is a top-level window of its own; main_window is used only for
// its geometry and for the colour of its "Central" child.
TForm200::TForm200(AppState& app, PortTable ports, QWidget* main_window)
    : QWidget(nullptr, Qt::Window),
      openPort(OpenPosixPort),
      app_(app),
      ports_(std::move(ports)),
      main_window_(main_window) {
    setObjectName(QStringLiteral("TForm200"));
    setWindowTitle(QStringLiteral("torkon  UserDisplay"));
    // While shown, the window blocks input to every other window of the application.
    setWindowModality(Qt::ApplicationModal);
    resize(kWindowW, kWindowH);

    // Creates a text-only tool button at a fixed position and size.
    auto tool = [this](const char* name, int x, int y, int w, int h) {
        auto* b = NewPlaced<QToolButton>(this, name, {x, y, w, h});
        b->setToolButtonStyle(Qt::ToolButtonTextOnly);
        return b;
    };
    SB_D1 = tool("SB_D1", 8, kPreviewY, 100, 40);
    SB_D2 = tool("SB_D2", 8, kPreviewY + 46, 100, 40);
    // Checkable buttons in an exclusive group, so at most one of the two display buttons is
    // checked; the display slots also check their own button, which keeps the group right when
    // they are called from code.
    for (QToolButton* b : {SB_D1, SB_D2}) b->setCheckable(true);
    display_group_ = new QButtonGroup(this);
    display_group_->setExclusive(true);
    display_group_->addButton(SB_D1);
    display_group_->addButton(SB_D2);
    // The layout row sits 12 pixels below the preview: with kPreviewHeight at 264 it is at y = 40
    // + 264 + 12 = 316.
    const int row = kPreviewY + kPreviewHeight + 12;
    // the layout buttons in a row under the preview
    int x = kPreviewX;
    // x is captured by reference and moves on by the width plus a 3-pixel gap, so the buttons land
    // at x = 120, 173, 226, 305, 358, 451 and 564.
    auto layout = [&](const char* name, int w) {
        QToolButton* b = tool(name, x, row, w, 34);
        x += w + 3;
        return b;
    };
    SB_1 = layout("SB_1", 50);
    SB_2 = layout("SB_2", 50);
    SB_5 = layout("SB_5", 76);
    SB_6 = layout("SB_6", 50);
    SB_81 = layout("SB_81", 90);
    SB_82 = layout("SB_82", 110);
    SB_0 = layout("SB_0", 76);
    // The two stepping buttons sit to the right of the preview, outside the layout row.
    SB_Upper = tool("SB_Upper", 650, 201, 120, 40);
    SB_Lower = tool("SB_Lower", 650, 363, 120, 40);
    SB_Upper->setArrowType(Qt::NoArrow);

    // A second row, 46 pixels below the layout row.
    SB_PC = NewPlaced<QPushButton>(this, "SB_PC", {kPreviewX, row + 46, 300, 34});
    SB_Help = NewPlaced<QPushButton>(this, "SB_Help", {kPreviewX + 310, row + 46, 210, 34});
    // Shown only after a failed transfer.
    SB_Help->hide();

    PB = NewPlaced<QLabel>(this, "PB", {kPreviewX, kPreviewY, kPreviewWidth, kPreviewHeight});
    // The log covers exactly the preview area, so showing it hides the drawing until it is hidden
    // again.
    Memo = NewPlaced<QPlainTextEdit>(this, "Memo", PB->geometry());
    Memo->setReadOnly(true);
    Memo->hide();
    // Result line in the strip above the preview; showResult sets its font and colour.
    Label1 = NewPlaced<QLabel>(this, "Label1", {8, 2, kWindowW - 16, kPreviewY - 4});
    Label1->hide();

    // SB_Upper has no clicked connection: it acts on the mouse press, through eventFilter.
    connect(SB_D1, &QToolButton::clicked, this, &TForm200::SB_D1Click);
    connect(SB_D2, &QToolButton::clicked, this, &TForm200::SB_D2Click);
    connect(SB_1, &QToolButton::clicked, this, &TForm200::SB_1Click);
    connect(SB_2, &QToolButton::clicked, this, &TForm200::SB_2Click);
    connect(SB_5, &QToolButton::clicked, this, &TForm200::SB_5Click);
    connect(SB_6, &QToolButton::clicked, this, &TForm200::SB_6Click);
    connect(SB_81, &QToolButton::clicked, this, &TForm200::SB_81Click);
    connect(SB_82, &QToolButton::clicked, this, &TForm200::SB_82Click);
    connect(SB_0, &QToolButton::clicked, this, &TForm200::SB_0Click);
    connect(SB_Lower, &QToolButton::clicked, this, &TForm200::SB_LowerClick);
    connect(SB_PC, &QPushButton::clicked, this, &TForm200::SB_PCClick);
    connect(SB_Help, &QPushButton::clicked, this, &TForm200::SB_HelpClick);
    // next position on a press of any mouse button; the previous value on a right press
    SB_Upper->installEventFilter(this);
    SB_Lower->installEventFilter(this);
    // The texts are set before the first redraw, and retranslate runs again on each
    // LanguageChange.
    retranslate();
    // Draws the initial editor state, with the cursor bar.
    redraw();
}

TForm200::~TForm200() {
    // A running transfer delays destruction until TransferUserDisplay returns, so the thread never
    // outlives the members it uses.
    if (transfer_.joinable()) transfer_.join();
}

// The layout buttons 1, 2, 4 + STP and 6 carry fixed texts; only their tooltips go through tr.
void TForm200::retranslate() {
    SB_D1->setText(tr("Anzeige 1"));
    SB_D2->setText(tr("Anzeige 2"));
    SB_D1->setToolTip(tr("Benutzeranzeige 1"));
    SB_D2->setToolTip(tr("Benutzeranzeige 2"));
    SB_1->setText(QStringLiteral("1"));
    SB_2->setText(QStringLiteral("2"));
    SB_5->setText(QStringLiteral("4 + STP"));
    SB_6->setText(QStringLiteral("6"));
    SB_81->setText(tr("6 + Uhr"));
    SB_82->setText(tr("6 + Strecke"));
    SB_0->setText(tr("Standard"));
    SB_0->setToolTip(tr("zurück zur Standardanzeige"));
    SB_1->setToolTip(tr("Torkon-Benutzeranzeige 1"));
    SB_2->setToolTip(tr("Torkon-Benutzeranzeige 2"));
    SB_5->setToolTip(tr("Torkon-Benutzeranzeige 5"));
    SB_6->setToolTip(tr("Torkon-Benutzeranzeige 6"));
    SB_81->setToolTip(tr("Torkon-Benutzeranzeige 8 mit Uhr"));
    SB_82->setToolTip(tr("Torkon-Benutzeranzeige 8 mit Strecke"));
    SB_PC->setText(tr("Benutzeranzeige zum Torkon senden"));
    SB_Help->setText(tr("Torkon suchen und erneut senden"));
    SB_Help->setToolTip(tr("COM-Anschlüsse nach dem Torkon absuchen"));
    SB_Upper->setText(tr("Position ▶"));
    SB_Upper->setToolTip(tr("NÄCHSTE POSITION"));
    SB_Lower->setText(tr("Wert ▲ / ▼"));
    SB_Lower->setToolTip(tr("NÄCHSTER WERT (Rechtsklick: voriger Wert)"));
}

void TForm200::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void TForm200::paintEvent(QPaintEvent*) {
    QPainter p(this);
    // the main window's two background colours, left to right
    const std::int32_t end = app_.settings.colours[13], start = app_.settings.colours[14];
    auto colour = [](std::int32_t c, QColor fallback) {
        // Red is the low byte, green the next one and blue the third: 0x00FF8040 gives red 0x40,
        // green 0x80, blue 0xFF.
        return c ? QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF) : fallback;
    };
    QLinearGradient g(0, 0, width(), 0);
    g.setColorAt(0, colour(start, QColor(196, 210, 226)));
    g.setColorAt(1, colour(end, QColor(244, 247, 250)));
    p.fillRect(rect(), g);
}

QColor TForm200::darkColour() const {
    // the colour of the main window's drawing area
    if (main_window_)
        if (auto* central = main_window_->findChild<QWidget*>(QStringLiteral("Central")))
            return central->palette().color(QPalette::Window);
    // Used when there is no main window or it has no child named "Central".
    return QColor(200, 212, 190);
}

void TForm200::openFromMainWindow() {
    // The editor opens over the main window with the same position and size.
    if (main_window_) setGeometry(main_window_->geometry());
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TForm200::FormActivate() {
    // the editor works without a port: only the transfer needs one, and it searches the ports
    std::unique_ptr<SerialPort> port;
    // An empty path skips the probe, and the notice then reads "COM NOT READY".
    const std::string path = PortPath(ports_, app_.settings.com_port);
    if (!path.empty() && openPort) port = openPort(path, 19200);
    Label1->setText(port ? QString() : QStringLiteral("COM NOT READY"));
    // The probe port is closed at once, so the transfer can open the port itself later.
    port.reset();
    PB->show();
    SB_Lower->show();
    SB_Upper->show();
    // A transfer still running from an earlier opening keeps the buttons disabled.
    setButtonsEnabled(!transfer_running_);
    SB_Help->hide();
    Memo->hide();
    Label1->hide();
    SB_D1->setChecked(true);
    // Selects display 1 and redraws, just as a click on "Anzeige 1" would.
    SB_D1Click();
}

void TForm200::setButtonsEnabled(bool enabled) {
    // SB_Help is not in the list, so the log can still be toggled while the buttons are disabled.
    for (QWidget* b :
         {static_cast<QWidget*>(SB_0), static_cast<QWidget*>(SB_1), static_cast<QWidget*>(SB_2),
          static_cast<QWidget*>(SB_5), static_cast<QWidget*>(SB_6), static_cast<QWidget*>(SB_81),
          static_cast<QWidget*>(SB_82), static_cast<QWidget*>(SB_D1), static_cast<QWidget*>(SB_D2),
          static_cast<QWidget*>(SB_PC)})
        b->setEnabled(enabled);
    // the stepping buttons would change the display while it is being sent
    SB_Upper->setEnabled(enabled);
    SB_Lower->setEnabled(enabled);
}

// --- drawing ---

void TForm200::redraw(bool cursor) {
    // Each lit device pixel becomes a kPreviewScale square shifted by one cell, which leaves a
    // one-cell border at the top and left: at scale 4, pixel (0,0) fills (4,4)–(7,7).
    const DisplayImage image = RenderDisplay(editor_.current);
    // A fresh image each time, filled with the main window's drawing area colour.
    preview_ = QImage(kPreviewWidth, kPreviewHeight, QImage::Format_RGB32);
    preview_.fill(darkColour());
    {
        QPainter p(&preview_);
        for (int y = 0; y < DisplayImage::kHeight; ++y)
            for (int x = 0; x < DisplayImage::kWidth; ++x)
                if (image.Get(x, y))
                    p.fillRect((x + 1) * kPreviewScale, (y + 1) * kPreviewScale, kPreviewScale,
                               kPreviewScale, kLit);
        // The bar's place follows the layout and the editor's position; after a successful
        // transfer redraw(false) leaves it out.
        if (cursor) {
            const PreviewRect bar = CursorBar(editor_.current.layout, editor_.position);
            p.fillRect(bar.x, bar.y, bar.w, bar.h, kRed);
        }
    }
    PB->setPixmap(QPixmap::fromImage(preview_));
}

// --- displays and layouts ---

void TForm200::SB_D1Click() {
    // Checking here too keeps the exclusive group right when the slot is called from FormActivate.
    SB_D1->setChecked(true);
    SelectDisplay(editor_, 1);
    redraw();  // the standard display too: the preview must not go on showing the other one
}

void TForm200::SB_D2Click() {
    SB_D2->setChecked(true);
    SelectDisplay(editor_, 2);
    redraw();  // the standard display too: the preview must not go on showing the other one
}

// Shared path of the six layout buttons: pick the layout, then redraw.
void TForm200::layoutButton(int layout) {
    ChooseLayout(editor_, layout);
    redraw();
}

void TForm200::SB_1Click() {
    layoutButton(kLayoutOne);
}
void TForm200::SB_2Click() {
    layoutButton(kLayoutTwo);
}
void TForm200::SB_5Click() {
    layoutButton(kLayoutFour);
}
void TForm200::SB_6Click() {
    layoutButton(kLayoutSix);
}
void TForm200::SB_81Click() {
    layoutButton(kLayoutClock);
}
void TForm200::SB_82Click() {
    layoutButton(kLayoutTrip);
}

void TForm200::SB_0Click() {
    StandardDisplay(editor_);
    redraw();
}

void TForm200::SB_UpperMouseDown() {
    // The standard display has no positions or fields, so the stepping buttons do nothing there.
    if (editor_.current.layout == kLayoutStandard) return;
    NextPosition(editor_);
    redraw();
}

void TForm200::SB_LowerClick() {
    if (editor_.current.layout == kLayoutStandard) return;
    NextField(editor_);
    redraw();
}

void TForm200::SB_LowerRightClick() {
    if (editor_.current.layout == kLayoutStandard) return;
    PreviousField(editor_);
    redraw();
}

bool TForm200::eventFilter(QObject* watched, QEvent* e) {
    // Returning true swallows the press. SB_Upper therefore acts on any mouse button and never
    // emits clicked, while a left press on SB_Lower falls through, and its clicked signal on
    // release reaches SB_LowerClick.
    if (e->type() == QEvent::MouseButtonPress && (watched == SB_Upper || watched == SB_Lower)) {
        auto* w = static_cast<QWidget*>(watched);
        const auto* m = static_cast<QMouseEvent*>(e);
        if (!w->isEnabled()) return true;
        if (watched == SB_Upper) {
            SB_UpperMouseDown();
            return true;
        }
        if (m->button() == Qt::RightButton) {
            SB_LowerRightClick();
            return true;
        }
    }
    return QWidget::eventFilter(watched, e);
}

// --- transfer ---

void TForm200::SB_PCClick() {
    // A second click while a transfer runs is ignored.
    if (transfer_running_) return;
    // The previous thread has finished but must still be joined, because assigning to a joinable
    // std::thread calls std::terminate.
    if (transfer_.joinable()) transfer_.join();
    setButtonsEnabled(false);
    Label1->hide();
    DisplayTransferEnv env;
    env.ports = ports_;
    env.open = openPort;
    // Runs on the worker thread, so the text is queued to the GUI thread, where Memo may be
    // touched.
    env.log = [this](const std::string& line) {
        QMetaObject::invokeMethod(
            this, [this, text = QString::fromStdString(line)] { Memo->appendPlainText(text); },
            Qt::QueuedConnection);
    };
    // The worker gets copies, so it never reads editor_.
    const int which = editor_.selected;
    const DisplayRecord record = editor_.current;
    // Set before the thread starts, so a quick second click already sees it.
    transfer_running_ = true;
    transfer_ = std::thread([this, env = std::move(env), which, record] {
        const DisplayTransferResult r = TransferUserDisplay(env, which, record);
        // The result is queued back to the GUI thread; transfer_running_ is cleared there, just
        // before transferDone.
        QMetaObject::invokeMethod(
            this,
            [this, r] {
                transfer_running_ = false;
                transferDone(r);
            },
            Qt::QueuedConnection);
    });
}

void TForm200::showResult(const QString& text, const QColor& colour, int point_size) {
    QFont f = Label1->font();
    f.setPointSize(point_size);
    f.setBold(true);
    Label1->setFont(f);
    QPalette p = Label1->palette();
    p.setColor(QPalette::WindowText, colour);
    Label1->setPalette(p);
    Label1->setText(text);
    Label1->show();
    Label1->raise();
}

void TForm200::transferDone(const DisplayTransferResult& r) {
    // The port index is zero-based: r.port 2 gives "COM3 >> " followed by the device id, and a
    // negative port gives no prefix.
    const QString found =
        r.port >= 0
            ? QStringLiteral("COM%1 >> %2 ").arg(r.port + 1).arg(QString::fromStdString(r.id))
            : QString();
    switch (r.outcome) {
        // Success returns early: help and log stay hidden, and the preview is redrawn without the
        // cursor bar.
        case DisplayTransferOutcome::Sent:
            showResult(found + tr(" Übertragung OK"), kGreen.darker(130), 16);
            SB_Help->hide();
            Memo->hide();
            setButtonsEnabled(true);
            redraw(false);
            return;
        case DisplayTransferOutcome::NotFound:
            Memo->appendPlainText(QStringLiteral("TORKON SLEEPING ???"));
            Memo->appendPlainText(QStringLiteral(" "));
            showResult(tr("torkon schläft ???"), kRed, 24);
            break;
        case DisplayTransferOutcome::NoAnswer:
            showResult(found + tr(" Keine Antwort, die Anzeige ist nicht bestätigt"), kRed, 16);
            break;
        case DisplayTransferOutcome::Refused:
            showResult(found + tr(" Der Torkon hat die Anzeige abgelehnt"), kRed, 16);
            break;
        case DisplayTransferOutcome::WriteFailed:
        case DisplayTransferOutcome::PortLost:
            showResult(found + tr(" Senden fehlgeschlagen"), kRed, 16);
            break;
        case DisplayTransferOutcome::BadDisplay:
            showResult(tr("Diese Anzeige kann nicht gesendet werden"), kRed, 16);
            break;
    }
    // a failed transfer leaves the editor usable; the help button shows the log and tries
    // again
    SB_Help->show();
    // The result line is raised above the log, so it stays readable when the log is open.
    Memo->raise();
    Label1->raise();
    setButtonsEnabled(true);
}

void TForm200::SB_HelpClick() {
    // A second press only hides the log; the first press shows it and starts a new transfer, which
    // SB_PCClick ignores while one is running.
    if (Memo->isVisible()) {
        Memo->hide();
        return;
    }
    Memo->show();
    Memo->raise();
    SB_PCClick();
}

void TForm200::closeEvent(QCloseEvent* e) {
    // The close is accepted even during a transfer; the thread runs on until it finishes and is
    // joined later.
    e->accept();
}

}  // namespace vx
