// Panels of the trip views that the user drags about by a handle (the summary panels, the
// help text). A panel's top edge stays between 0 and the window's height - 30 px, so that it
// can always be grabbed again.
#pragma once

#include <QEvent>
#include <QPoint>
#include <QWidget>

namespace vx {

class PanelDrag {
  public:
    // Takes a mouse event of panel's handle: a left press grabs the panel, moves drag it inside
    // window, the release lets it go. True when the event was the drag's.
    bool handle(QWidget* panel, QEvent* e, const QWidget* window);

  private:
    QWidget* panel_ = nullptr;  // the panel being dragged, if any
    QPoint from_;               // grab point: mouse minus panel position
};

// Moves panel back inside window after the window shrank.
void KeepPanelInside(QWidget* panel, const QWidget* window);

}  // namespace vx
