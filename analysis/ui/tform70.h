// The control calculation: the speed a power sustains and the power a speed needs under one
// set of riding conditions, with the braking power and free-rolling speed on a descent, and
// three presets of rider and bike data kept in CONTROLL_RECH.TXT.
#pragma once

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <optional>
#include <QRadioButton>
#include <QWidget>
#include <array>
#include <functional>

#include "analysis/control_model.h"
#include "analysis/control_presets.h"
#include "app/app_state.h"

namespace vx {

// What a section of a trip hands over: its averages (speed in km/h, altitude in m).
struct ControlSectionValues {
    float grade_pct = 0;
    float cadence_rpm = 0;
    float power_w = 0;
    float speed_kmh = 0;
    float temperature_c = 0;
    float altitude_m = 0;
};

class TForm70 : public QWidget {
    Q_OBJECT
  public:
    explicit TForm70(AppState& app, QWidget* parent = nullptr);

    // Shows the window (and computes).
    void Open();
    // Fills the condition fields from a section's averages, then shows the window.
    void OpenWithSection(const ControlSectionValues& v);

    const ControlPresets& presets() const { return presets_; }
    int currentPreset() const { return current_preset_; }

    QLineEdit *E_FL, *E_FG, *E_RG, *E_ZG, *E_ST, *E_TE, *E_HN, *E_WG, *E_TF, *E_PO, *E_SP;
    QLineEdit *Out_1, *Out_2, *Out_3;
    QComboBox *SEL_RAD, *SEL_REIFEN;
    std::array<QRadioButton*, kControlPresetCount> RadioButton{};
    QPushButton* Start;
    QListWidget* LB_DIAG;  // the model's terms, hidden

  public Q_SLOTS:
    void StartClick();
    void SEL_RADChange(int index);
    void RadioButtonClick(int preset);

  protected:
    void showEvent(QShowEvent* e) override;
    void closeEvent(QCloseEvent* e) override;
    void changeEvent(QEvent* e) override;
    bool eventFilter(QObject* watched, QEvent* e) override;

  private:
    void retranslate();
    void fillFromPreset(int preset);
    std::optional<ControlInputs> readInputs();

    AppState& app_;
    ControlPresets presets_;
    int current_preset_ = 0;
    std::vector<QLabel*> labels_;
    std::vector<QLineEdit*> fields_;
    std::vector<const char*> formats_;
    QLabel *L_Out1, *L_Out2;
};

}  // namespace vx
