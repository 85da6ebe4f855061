// The scatter of a trip's samples: cadence and speed against power, or pedal torque against
// cadence with the lines of constant power at the zone bounds.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QWidget>
#include <functional>
#include <memory>

#include "analysis/ui/plot_canvas.h"
#include "app/app_state.h"
#include "app/ui/command_button.h"

namespace vx {

class TForm52 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm52(AppState& app, QWidget* parent = nullptr);

    // Shows the power chart of a copy of trip under the diary's title of the trip.
    void Open(const Trip& trip, const QString& title);
    bool torqueShown() const { return torque_; }

    CommandButton *SB_PRS, *SB_PR;
    QLabel* L_G_PO;
    QComboBox* CB_G_PO;
    PlotCanvas* Chart;
    QLabel* L_READ;
    QLineEdit* E_SKA;
    std::function<void(int)> showHelpPage;

  public Q_SLOTS:
    void SB_PRSClick();
    void SB_PRClick();
    void CB_G_POChange(int index);
    void E_SKAKeyDown();

  protected:
    void changeEvent(QEvent* e) override;
    void keyPressEvent(QKeyEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void retranslate();
    void draw();

    AppState& app_;
    std::unique_ptr<Trip> trip_ = std::make_unique<Trip>();  // the window's own copy
    bool torque_ = false;
    // the smoothing of each chart lives as long as the program
    int power_level_ = 6;
    int torque_level_ = 4;
};

}  // namespace vx
