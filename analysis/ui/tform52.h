// The scatter of a trip's samples: cadence and speed against power, or pedal torque against
// cadence with the lines of constant power at the zone bounds.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <memory>

#include "analysis/ui/scan_window.h"
#include "app/app_state.h"

namespace vx {

class TForm52 : public ScanWindow {
    Q_OBJECT
  public:
    explicit TForm52(AppState& app, QWidget* parent = nullptr);

    // Shows the power chart of a copy of trip under the diary's title of the trip.
    void Open(const Trip& trip, const QString& title);
    bool torqueShown() const { return torque_; }

    CommandButton *SB_PRS, *SB_PR;
    QLabel* L_G_PO;
    QComboBox* CB_G_PO;

  public Q_SLOTS:
    void SB_PRSClick();
    void SB_PRClick();
    void CB_G_POChange(int index);

  protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void retranslate() override;
    void axisMaximumTyped(double max) override;
    void draw();

    AppState& app_;
    std::unique_ptr<Trip> trip_ = std::make_unique<Trip>();  // the window's own copy
    bool torque_ = false;
    // the smoothing of each chart lives as long as the program
    int power_level_ = 6;
    int torque_level_ = 4;
};

}  // namespace vx
