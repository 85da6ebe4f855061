// The curve settings panel of the trip views (P_EIN_SK), opened from a curve button: the
// maximum and minimum of the curve's axis, its smoothing, a line that says why the values were
// refused, and the buttons that take or discard them. A view holds the panel's controls as its
// own (it derives from this struct) and adds what only it offers.
#pragma once

#include <QComboBox>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>
#include <functional>
#include <optional>

#include "app/ui/command_button.h"
#include "views/trip_view_settings.h"

namespace vx {

struct CurveSettingsPanel {
    QFrame* P_EIN_SK = nullptr;
    QLineEdit *Ein_MAX = nullptr, *Ein_MIN = nullptr;
    QLabel *L_Max = nullptr, *L_Min = nullptr, *L_Gla = nullptr, *L_EinMsg = nullptr;
    CommandButton *BU_OK = nullptr, *BU_NO = nullptr;
    QComboBox* smoothing_list = nullptr;          // named by the view
    std::optional<CurveSettingsForm> panel_form;  // as the open panel was filled

    // Builds the panel, hidden, in window: heading on top (the panel takes it over), the
    // maximum and minimum, the rows extra_rows adds, the smoothing list list_name, the message
    // line and the two buttons.
    void buildPanel(QWidget* window, QWidget* heading, const QString& list_name,
                    const std::function<void(QVBoxLayout*)>& extra_rows = {});
    // The captions, translated by the view.
    void setPanelTexts(const QString& max, const QString& min, const QString& smoothing,
                       const QString& ok, const QString& discard);
    // The smoothing choices are the same in every language; altitude offers only the first
    // seven.
    void fillSmoothingList(int entries);
    // Fills the axis and smoothing controls from form (kept as panel_form) and shows the
    // panel, without a message; the view fills its own controls first.
    void openPanel(const CurveSettingsForm& form);
    // panel_form with the axis values and the smoothing level as the panel holds them.
    CurveSettingsForm panelValues() const;
    // Closes the panel when the check passed; else shows why and keeps it open.
    bool closePanel(const FormCheck& check);
};

}  // namespace vx
