// The user display editor "torkon  UserDisplay": the two user displays of the Torkon, the one
// being edited drawn as the device shows it (four times enlarged), the layout and stepping
// buttons, and the transfer to the device. Glue from the controls to device/user_display.h;
// the transfer runs on a thread of its own so the window stays responsive.
#pragma once

#include <QButtonGroup>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QWidget>
#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>

#include "app/app_state.h"
#include "device/display_transfer.h"
#include "device/port_table.h"
#include "device/user_display.h"

namespace vx {

class TForm200 : public QWidget {
    Q_OBJECT
  public:
    // ports: the port table COM1, COM2, ... stand for; the window opens over main_window.
    TForm200(AppState& app, PortTable ports, QWidget* main_window = nullptr);
    ~TForm200() override;

    // SB_UDIS: shows the window modally at the main window's place and runs FormActivate.
    void openFromMainWindow();
    const DisplayEditor& editor() const { return editor_; }
    // The preview as drawn last (520 x 264).
    const QImage& preview() const { return preview_; }
    bool transferRunning() const { return transfer_running_; }
    // Opens a port for the transfer; tests may replace it.
    std::function<std::unique_ptr<SerialPort>(const std::string& path, std::uint32_t baud)>
        openPort;

    QToolButton *SB_D1, *SB_D2, *SB_1, *SB_2, *SB_5, *SB_6, *SB_81, *SB_82, *SB_0;
    QPushButton *SB_PC, *SB_Help;
    QToolButton *SB_Upper, *SB_Lower;
    QLabel *PB, *Label1;
    QPlainTextEdit* Memo;

  public Q_SLOTS:
    void SB_D1Click();
    void SB_D2Click();
    void SB_1Click();
    void SB_2Click();
    void SB_5Click();
    void SB_6Click();
    void SB_81Click();
    void SB_82Click();
    void SB_0Click();
    void SB_UpperMouseDown();
    void SB_LowerClick();
    void SB_LowerRightClick();
    void SB_PCClick();
    void SB_HelpClick();

  protected:
    void changeEvent(QEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;
    void paintEvent(QPaintEvent* e) override;

  private:
    void FormActivate();
    void retranslate();
    void layoutButton(int layout);
    void redraw(bool cursor = true);
    void setButtonsEnabled(bool enabled);
    void transferDone(const DisplayTransferResult& r);
    void showResult(const QString& text, const QColor& colour, int point_size);
    QColor darkColour() const;

    AppState& app_;
    PortTable ports_;
    QWidget* main_window_;
    QButtonGroup* display_group_;
    DisplayEditor editor_;
    QImage preview_;
    std::thread transfer_;
    std::atomic<bool> transfer_running_{false};
};

}  // namespace vx
