#include "views/ui/scene_plot.h"

#include <algorithm>

namespace vx {

ScenePlot::ScenePlot(const QString& name, QWidget* parent) : QWidget(parent) {
    setObjectName(name);
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

const QImage& ScenePlot::image() {
    if (scene_dirty_ || image_.size() != size()) {
        image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        image_.setDevicePixelRatio(1);
        paintScene(image_);
        scene_dirty_ = false;
    }
    return image_;
}

void ScenePlot::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    sizeScene(width(), height(), fontMetrics().horizontalAdvance(QStringLiteral("00:00")));
    scene_dirty_ = true;
}

void ScenePlot::repaintFor(const ViewUpdate& u) {
    if (u.repaint == Repaint::Scene) scene_dirty_ = true;
    if (u.repaint != Repaint::None) update();
}

void ScenePlot::PaintChoiceMarkers(QPainter& p, std::optional<int> start, std::optional<int> end,
                                   int bottom, int shift_x) {
    p.setPen(QPen(QColor(0, 255, 255), 2));
    for (const std::optional<int>& x : {start, end})
        if (x) p.drawLine(*x + shift_x, PlotArea::kTop, *x + shift_x, bottom);
}

}  // namespace vx
