// The help panel of the trip views (P_HILF): a help page or a note in a framed text over the
// plot, closed by its button.
#pragma once

#include <QFrame>
#include <QRect>
#include <QTextBrowser>

#include "app/app_state.h"
#include "app/ui/command_button.h"

namespace vx {

struct HelpPanel {
    QFrame* P_HILF = nullptr;
    QTextBrowser* M_HILF = nullptr;
    CommandButton* C_HILF = nullptr;

    // Builds the panel, hidden, in window.
    void buildHelpPanel(QWidget* window);
    // Loads help page page in the program's language; false when there is none.
    bool loadHelpPage(const AppState& app, int page);
    // Shows the panel at r, over the other panels.
    void showHelpPanel(const QRect& r);
};

}  // namespace vx
