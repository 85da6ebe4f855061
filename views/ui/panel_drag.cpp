#include "views/ui/panel_drag.h"

#include <QMouseEvent>
#include <algorithm>

namespace vx {

namespace {

int TopInside(int y, const QWidget* window) {
    return std::clamp(y, 0, std::max(0, window->height() - 30));
}

}  // namespace

bool PanelDrag::handle(QWidget* panel, QEvent* e, const QWidget* window) {
    const QEvent::Type type = e->type();
    if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
        type != QEvent::MouseButtonRelease)
        return false;
    const auto* m = static_cast<QMouseEvent*>(e);
    const QPoint global = m->globalPosition().toPoint();
    if (type == QEvent::MouseButtonPress && m->button() == Qt::LeftButton) {
        panel_ = panel;
        from_ = global - panel->pos();
        return true;
    }
    if (panel_ != panel) return false;
    if (type == QEvent::MouseButtonRelease) {
        panel_ = nullptr;
        return true;
    }
    if (type != QEvent::MouseMove) return false;
    const QPoint to = global - from_;
    panel->move(to.x(), TopInside(to.y(), window));
    return true;
}

void KeepPanelInside(QWidget* panel, const QWidget* window) {
    panel->move(std::clamp(panel->x(), 0, std::max(0, window->width() - panel->width())),
                TopInside(panel->y(), window));
}

}  // namespace vx
