/*
 * Runs the firmware update window. B_UPDATEClick takes a MOT file, checks and converts it
 * completely, writes the result to TEMP.MOT under the data root and passes it to transfer, which
 * runs FlashFirmware on the GUI thread and keeps the window alive by pumping events from its
 * callbacks. After a successful flash, Timer_Update works through a numbered sequence, one step
 * per tick: clock command, full bar, the done notice and finally closing. open must run first,
 * because it sets the port_ and clock_ that transfer and the timer use. flashing_ and timer_step_
 * tell closeEvent when the window may not close.
 */
#include "device/ui/tform50.h"

#include <QApplication>
#include <QCloseEvent>
#include <QFileDialog>
#include <QFileInfo>
#include <filesystem>

#include "device/line_io.h"
#include "device/settings_codec.h"
#include "device/ui/placed_widget.h"
#include "trip/file_io.h"

namespace vx {

namespace {

// Formats milliseconds as HH:MM:SS with hours that do not wrap: 3725000 ms gives "01:02:05", and
// 90000 s gives "25:00:00".
QString Hms(qint64 ms) {
    const qint64 s = ms / 1000;
    return QStringLiteral("%1:%2:%3")
        .arg(s / 3600, 2, 10, QLatin1Char('0'))
        .arg(s / 60 % 60, 2, 10, QLatin1Char('0'))
        .arg(s % 60, 2, 10, QLatin1Char('0'));
}

}  // namespace

TForm50::TForm50(std::string data_root, QWidget* parent)
    : QWidget(parent, Qt::Window), data_root_(std::move(data_root)) {
    setObjectName(QStringLiteral("TForm50"));
    setWindowModality(Qt::ApplicationModal);
    resize(640, 420);
    B_UPDATE = NewPlaced<QPushButton>(this, "B_UPDATE", {20, 20, 200, 36});
    UP_File = NewPlaced<QLabel>(this, "UP_File", {20, 60, 400, 20});
    Anzeige = NewPlaced<QLabel>(this, "Anzeige", {20, 90, 600, 24});
    Balken = NewPlaced<QProgressBar>(this, "Balken", {20, 120, 600, 22});
    Balken->setRange(0, 100);
    // Shows wake-up tries, rounds or faults against the maximum set for each flash stage; hidden
    // until the flash callbacks show it.
    time_out = NewPlaced<QProgressBar>(this, "time_out", {20, 148, 200, 10});
    time_out->setTextVisible(false);
    time_out->hide();
    Memo1 = NewPlaced<QPlainTextEdit>(this, "Memo1", {240, 20, 380, 90});
    Memo1->setReadOnly(true);
    // The device log keeps at most 5000 lines and drops the oldest.
    Memo1->setMaximumBlockCount(5000);
    Memo2 = NewPlaced<QPlainTextEdit>(this, "Memo2", {20, 170, 600, 180});
    Memo2->setReadOnly(true);
    Memo2->hide();
    // Occupies the same place as Memo2 and is shown once Memo2 is hidden at the end of the update.
    L_Update = NewPlaced<QLabel>(this, "L_Update", {20, 170, 600, 30});
    QFont big = L_Update->font();
    big.setPointSizeF(big.pointSizeF() * 1.5);
    big.setBold(true);
    L_Update->setFont(big);
    L_Update->hide();
    SB_CLOSE = NewPlaced<QPushButton>(this, "SB_CLOSE", {460, 370, 160, 32});
    Timer_Update = new QTimer(this);
    // Each step of the sequence after the flash comes 3 seconds after the one before.
    Timer_Update->setInterval(3000);
    // Replaceable picker; an empty result means nothing was chosen and the update does not start.
    chooseFile = [this](const QString& folder) {
        return QFileDialog::getOpenFileName(this, B_UPDATE->text(), folder,
                                            QStringLiteral("MOT (*.MOT *.mot)"));
    };
    connect(B_UPDATE, &QPushButton::clicked, this, &TForm50::B_UPDATEClick);
    // Goes through close(), so closeEvent can refuse it while the device is busy.
    connect(SB_CLOSE, &QPushButton::clicked, this, &QWidget::close);
    connect(Timer_Update, &QTimer::timeout, this, &TForm50::Timer_UpdateTimer);
    retranslate();
}

// Turns a conversion problem into the text shown after "Update kann nicht gestartet werden"; None
// gives an empty text.
QString TForm50::problemText(FirmwareProblem problem) const {
    switch (problem) {
        case FirmwareProblem::None:
            return {};
        case FirmwareProblem::TooLarge:
            return tr("Die Datei ist zu groß für eine Firmware");
        case FirmwareProblem::NotSRecord:
            return tr("keine S-Record-Zeile");
        case FirmwareProblem::WrongRecordType:
            return tr("S1- und S3-Records passen nicht zum Torkon (er braucht S2)");
        case FirmwareProblem::NotHex:
            return tr("ein Zeichen, das keine Hex-Ziffer in Großschrift ist");
        case FirmwareProblem::LengthMismatch:
            return tr("die Länge der Zeile passt nicht zu ihrer Byte-Zahl");
        case FirmwareProblem::CountTooSmall:
            return tr("die Byte-Zahl ist für einen S2-Record zu klein");
        case FirmwareProblem::BadChecksum:
            return tr("falsche Prüfsumme");
        case FirmwareProblem::PastAddressRange:
            return tr("der Record reicht über 24-Bit-Adressen hinaus");
        case FirmwareProblem::OverlapOrDescending:
            return tr("der Record überlappt den vorigen oder liegt vor ihm");
        case FirmwareProblem::NoData:
            return tr("Die Datei enthält keine S2-Daten");
        case FirmwareProblem::OddAddress:
            return tr("eine ungerade Adresse, die den vorigen Record nicht fortsetzt");
        case FirmwareProblem::TooLongToAlign:
            return tr("der Record ist zu lang zum Ausrichten");
    }
    // Reached only for a value outside the listed problems.
    return {};
}

void TForm50::retranslate() {
    setWindowTitle(tr("Torkon-Update"));
    B_UPDATE->setText(tr("Update starten"));
    SB_CLOSE->setText(tr("Schließen"));
    L_Update->setText(tr("Update abgeschlossen"));
}

// The window takes the size of the main window's drawing area: the lines and logs use its
// width, the close button sits at its lower right.
void TForm50::resizeEvent(QResizeEvent* e) {
    // A 20-pixel margin on each side. Memo2 gets the height minus 240 but at least 80, so a
    // 420-pixel-high window gives it 180.
    const int w = width() - 40;
    Anzeige->setGeometry(20, 90, w, 24);
    Balken->setGeometry(20, 120, w, 22);
    Memo1->setGeometry(240, 20, width() - 260, 90);
    Memo2->setGeometry(20, 170, w, std::max(80, height() - 240));
    L_Update->setGeometry(20, 170, w, 30);
    SB_CLOSE->move(width() - 20 - SB_CLOSE->width(), height() - 20 - SB_CLOSE->height());
    QWidget::resizeEvent(e);
}

void TForm50::changeEvent(QEvent* e) {
    if (e->type() == QEvent::LanguageChange) retranslate();
    QWidget::changeEvent(e);
}

void TForm50::open(SerialPort* port, Clock* clock, const QRect& area) {
    port_ = port;
    // Without a clock the update uses the steady clock.
    clock_ = clock ? clock : &SteadyClock();
    // An invalid area keeps the current geometry; the file dialog starts from the data root on
    // each opening.
    if (area.isValid()) setGeometry(area);
    folder_ = QString::fromStdString(data_root_);
    show();
    raise();
    activateWindow();
    FormActivate();
}

void TForm50::FormActivate() {
    Balken->hide();
    Anzeige->hide();
    Memo1->clear();
    Memo1->appendPlainText(tr("Verbindung zum Torkon"));
    Memo1->appendPlainText(tr("Der Torkon darf nicht schlafen"));
    Memo1->appendPlainText(tr("[ Update starten ] drücken"));
    Memo1->show();
    Memo2->hide();
    time_out->hide();
    B_UPDATE->show();
    B_UPDATE->setEnabled(true);
    SB_CLOSE->show();
    L_Update->hide();
    UP_File->clear();
    // Step 0 and a stopped timer keep an earlier run's sequence from going on.
    timer_step_ = 0;
    Timer_Update->stop();
}

void TForm50::closeEvent(QCloseEvent* e) {
    // the device is writing its flash: it must get every line
    if (flashing_ || (timer_step_ > 0 && timer_step_ < 5)) {
        e->ignore();
        return;
    }
    // Reached when no flash runs and the sequence is at step 0 or 5 and later, so the window can
    // close.
    Memo2->hide();
    Timer_Update->stop();
    e->accept();
    // Queued, so onClosed runs after the close has finished.
    if (onClosed)
        QMetaObject::invokeMethod(
            this, [this] { onClosed(); }, Qt::QueuedConnection);
}

void TForm50::step(const QString& text) {
    // Each entry shows the time since the previous step, then restarts that measure.
    Memo2->appendPlainText(Hms(last_step_.restart()) + QStringLiteral("   ") + text);
}

void TForm50::B_UPDATEClick() {
    const QString file = chooseFile ? chooseFile(folder_) : QString();
    if (file.isEmpty()) return;
    // The next file dialog opens in the folder of this file.
    folder_ = QFileInfo(file).absolutePath();
    UP_File->setText(QFileInfo(file).fileName());
    Memo1->hide();
    Memo1->clear();
    Anzeige->setText(tr("Bitte warten"));
    Anzeige->show();

    // the whole file is checked before the device is touched
    std::error_code ec;
    const std::string path = file.toStdString();
    // The error-code form of file_size does not throw; an error or an oversized file is reported
    // as TooLarge without reading it.
    const auto size = std::filesystem::file_size(path, ec);
    std::vector<std::uint8_t> bytes;
    FirmwareConversion c;
    if (ec || size > kMaxFirmwareFileBytes) {
        c.problem = FirmwareProblem::TooLarge;
    } else if (ReadFileBytes(path, bytes) != ReadFileStatus::Ok) {
        Anzeige->setText(tr("Update kann nicht gestartet werden"));
        return;
    } else {
        c = ConvertFirmware(
            std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    }
    if (!c.ok) {
        QString why = problemText(c.problem);
        // With a line number the reason reads, for example, "Zeile 12: falsche Prüfsumme".
        if (c.problem_line > 0) why = tr("Zeile %1: %2").arg(c.problem_line).arg(why);
        Anzeige->setText(tr("Update kann nicht gestartet werden") + QStringLiteral(": ") + why);
        return;
    }
    const std::string text = TempMotText(c.lines);
    // The device is not touched unless TEMP.MOT was written.
    if (!WriteFileAtomically(data_root_ + "/TEMP.MOT",
                             {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()})) {
        Anzeige->setText(tr("Update kann nicht gestartet werden"));
        return;
    }
    Anzeige->setText(tr("Datei umgewandelt"));
    // Hiding both buttons keeps a second update or a close click from starting while the transfer
    // runs.
    B_UPDATE->setEnabled(false);
    B_UPDATE->hide();
    SB_CLOSE->hide();
    transfer(c.lines);
}

void TForm50::transfer(const std::vector<std::string>& lines) {
    Memo1->hide();
    Memo1->clear();
    Anzeige->show();
    // The wait cursor is restored on success and in failed.
    QApplication::setOverrideCursor(Qt::WaitCursor);
    Memo2->clear();
    Memo2->show();
    started_.start();
    last_step_.start();
    Memo2->appendPlainText(QTime::currentTime().toString(QStringLiteral("HH:mm:ss")) +
                           QStringLiteral("   ") + tr("Start"));
    step(tr("RS232 vorbereiten"));
    step(tr("Länge der Datei") + QStringLiteral(": %1").arg(lines.size()));
    // Without a port the update fails at once with the "does not answer" message.
    if (!port_) {
        failed(FlashOutcome::NoWakeUp);
        return;
    }
    FlashCallbacks cb;
    // FlashFirmware blocks the GUI thread, so each stage change ends with processEvents to get the
    // new texts painted.
    cb.stage = [this](FlashStage s, const std::string& text) {
        switch (s) {
            case FlashStage::WakeUp:
                time_out->setMaximum(kFlashWakeUpTries);
                Anzeige->setText(tr("MC16 an den Torkon senden"));
                break;
            case FlashStage::DeviceAwake:
                Anzeige->setText(tr("(O)K vom Torkon") + QStringLiteral("  ") +
                                 QString::fromLatin1(text.c_str()));
                time_out->setMaximum(kFlashWaitRoundsForB);
                break;
            case FlashStage::WaitingForB:
                Anzeige->setText(tr("Warten auf (B)"));
                break;
            case FlashStage::Flashing:
                step(tr("Datei umgewandelt"));
                time_out->setMaximum(kFlashMaxFaults + 1);
                time_out->hide();
                Anzeige->setText(tr("Update wird in den Flash-Speicher geschrieben"));
                Balken->setValue(0);
                Balken->show();
                Balken->raise();
                break;
        }
        QApplication::processEvents();
    };
    cb.progress = [this](int percent) { Balken->setValue(percent); };
    cb.faults = [this](int faults) {
        // The value is clamped to the stage's maximum; the bar is shown only while there are
        // faults.
        time_out->setValue(std::min(faults, time_out->maximum()));
        time_out->setVisible(faults > 0);
    };
    cb.log = [this](const std::string& line) {
        Memo1->appendPlainText(QString::fromLatin1(line.c_str()));
    };
    cb.pump = [] { QApplication::processEvents(); };
    // processEvents inside the callbacks can deliver a close request, and closeEvent refuses it
    // while flashing_ is set.
    flashing_ = true;
    const FlashResult r = FlashFirmware(*port_, *clock_, lines, cb);
    flashing_ = false;
    if (r.outcome != FlashOutcome::Done) {
        failed(r.outcome);
        return;
    }
    step(tr("Benutzerdatei"));
    Anzeige->setText(tr("Update wird gespeichert"));
    QApplication::restoreOverrideCursor();
    Memo2->appendPlainText(Hms(started_.elapsed()) + QStringLiteral("   ") + tr("Update-Zeit"));
    // Ticks after start: 3 s moves to step 2, 6 s sends the clock command with 99 %, 9 s shows 100
    // %, 12 s shows the done notice, 15 s closes the window.
    timer_step_ = 1;
    Timer_Update->start();
}

// Restores the controls so the update can be started again; erase and write errors get their own
// texts, and every other outcome reads as no answer.
void TForm50::failed(FlashOutcome outcome) {
    SB_CLOSE->show();
    if (outcome == FlashOutcome::EraseError)
        Anzeige->setText(tr("Fehler beim Löschen des Flash-Speichers"));
    else if (outcome == FlashOutcome::WriteError)
        Anzeige->setText(tr("Fehler beim Schreiben des Flash-Speichers"));
    else
        Anzeige->setText(tr("Der Torkon antwortet nicht"));
    Memo2->show();
    Memo2->clear();
    Memo2->appendPlainText(tr("Bitte Torkon zurücksetzen"));
    Memo2->appendPlainText(tr("und Update neu starten"));
    time_out->hide();
    QApplication::restoreOverrideCursor();
    B_UPDATE->show();
    B_UPDATE->setEnabled(true);
}

void TForm50::Timer_UpdateTimer() {
    switch (timer_step_) {
        case 2:
            // Without a port only the bar moves on.
            if (port_) {
                // The command and the carriage return go out as two writes; the command is also
                // shown in the log.
                const std::string command = ClockCommand(LocalTm(), false);
                WriteCommand(*port_, command);
                Memo2->appendPlainText(QString::fromLatin1(command.c_str()));
                WriteCommand(*port_, "\r");
            }
            Balken->setValue(99);
            break;
        case 3:
            Balken->setValue(100);
            break;
        case 4:
            Balken->hide();
            Anzeige->hide();
            Memo2->hide();
            B_UPDATE->hide();
            SB_CLOSE->show();
            L_Update->show();
            break;
        case 5:
            // Step 6 is set before close(), so closeEvent's guard lets the close through; the
            // return skips the increment.
            Timer_Update->stop();
            timer_step_ = 6;
            close();
            return;
        default:
            break;
    }
    ++timer_step_;
}

}  // namespace vx
