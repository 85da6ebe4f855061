// The firmware update window: chooses a ".MOT" file, checks and converts it into TEMP.MOT in
// the data root, sends it line by line over the port the device window opened, then sets the
// device's clock. Glue from the controls to ConvertFirmware and FlashFirmware.
#pragma once

#include <QElapsedTimer>
#include <QLabel>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>
#include <QWidget>
#include <functional>

#include "device/firmware_file.h"
#include "device/firmware_flash.h"
#include "device/serial_port.h"

namespace vx {

class TForm50 : public QWidget {
    Q_OBJECT
  public:
    // data_root: where TEMP.MOT is written.
    explicit TForm50(std::string data_root, QWidget* parent = nullptr);

    // Shows the window over the area at the top left of the screen and runs the update on this
    // port (nullptr: not open) until the window closes; then onClosed runs.
    void open(SerialPort* port, Clock* clock, const QRect& area);
    bool flashing() const { return flashing_; }
    // The text of a refusal in the window's language.
    QString problemText(FirmwareProblem problem) const;

    QPushButton *B_UPDATE, *SB_CLOSE;
    QLabel *UP_File, *Anzeige, *L_Update;
    QProgressBar *Balken, *time_out;
    QPlainTextEdit *Memo1, *Memo2;
    QTimer* Timer_Update;

    // The file dialog ("*.MOT"); an empty name chooses nothing.
    std::function<QString(const QString& folder)> chooseFile;
    std::function<void()> onClosed;

  public Q_SLOTS:
    void B_UPDATEClick();
    void Timer_UpdateTimer();

  protected:
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;

  private:
    void FormActivate();
    void retranslate();
    void transfer(const std::vector<std::string>& lines);
    void step(const QString& text);
    void failed(FlashOutcome outcome);

    std::string data_root_;
    SerialPort* port_ = nullptr;
    Clock* clock_ = nullptr;
    bool flashing_ = false;
    int timer_step_ = 0;
    QElapsedTimer started_, last_step_;
    QString folder_;
};

}  // namespace vx
