// Ways out of a panel or a window that need no window manager: in a kiosk or a tiling set-up a
// window may have no title bar to close it by.
#pragma once

class QKeyEvent;
class QShortcut;
class QWidget;

namespace vx {

// Escape hides the panel while it shows (a shortcut of its window that lives with the panel's
// visibility, so the window's own use of Escape is untouched while the panel is hidden).
QShortcut* EscapeHides(QWidget* panel);

// Brings the program's main window to the front and gives it the keyboard.
void ShowMainWindow();

// The way back of a window: it closes and the main window comes to the front.
void LeadBack(QWidget* window);

// For a window's key handler: Escape that no control or panel took leads back (LeadBack); true
// when it did, false for any other key.
bool LeadBackOnEscape(QWidget* window, const QKeyEvent* e);

}  // namespace vx
