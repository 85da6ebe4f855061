// The command strip under a trip view's plot (P_SEL) and the buttons both trip views put
// into it: the navigation over the trip and the curve buttons SK_n.
#pragma once

#include <QFrame>
#include <QHBoxLayout>
#include <QWidget>
#include <array>
#include <functional>
#include <initializer_list>
#include <span>

#include "app/ui/command_button.h"
#include "trip/settings.h"
#include "views/trip_view_settings.h"

namespace vx {

// The window's column: the plot, taking the free height, over the strip P_SEL with the rows,
// spacing px apart.
QFrame* AddViewStrip(QWidget* window, QWidget* plot, int spacing,
                     std::initializer_list<QHBoxLayout*> rows);

// A button of the strip; it never takes the focus from the view's keys.
CommandButton* AddStripButton(const char* name, QWidget* strip, QHBoxLayout* row);

// Caption and hint of a command, translated by the view.
void SetCommandTexts(CommandButton* b, const QString& caption, const QString& hint);

// The navigation both trip views start their strip with: distance or time axis (SB_DD hidden
// while the time axis shows), the whole trip, page back and forward, zoom and zoom choice.
struct NavigationTexts {
    QString distance, time, axis_hint;  // SB_DT, SB_DD
    QString whole, whole_hint;          // SB_FT
    QString back_hint, forward_hint;    // SB_L, SB_R
    QString zoom, zoom_hint;            // SB_ZI
    QString choice, choice_hint;        // SB_ZV
};
struct NavigationButtons {
    CommandButton *SB_DT = nullptr, *SB_DD = nullptr, *SB_FT = nullptr, *SB_L = nullptr,
                  *SB_R = nullptr, *SB_ZI = nullptr, *SB_ZV = nullptr;

    void addNavigationButtons(QWidget* strip, QHBoxLayout* row);
    // The captions and hints, translated by the view.
    void setNavigationTexts(const NavigationTexts& t);
};

// The curve buttons, one per curve type in this order, each held in SK at its type and named
// SK_9 for type 9, SK_4 for type 0, else SK_(type - 1); a click and a right click call the
// handlers with the type.
using CurveButtons = std::array<CommandButton*, 10>;
void AddCurveButtons(std::span<const int> types, QWidget* strip, QHBoxLayout* row, CurveButtons& SK,
                     bool checkable, QObject* receiver, const std::function<void(int)>& click,
                     const std::function<void(int)>& right_click);
// The names of the curves with a button in both views, translated by the view.
CurveNames CurveButtonNames(const QString& power, const QString& cadence, const QString& speed,
                            const QString& heart_rate, const QString& altitude,
                            const QString& torque);
// The captions of the curve buttons (name and unit) and one hint for all.
void SetCurveButtonTexts(std::span<const int> types, const CurveButtons& SK,
                         const CurveNames& names, const Settings& settings, const QString& hint);

}  // namespace vx
