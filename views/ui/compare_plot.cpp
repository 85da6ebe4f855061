#include "views/ui/compare_plot.h"

#include <QMouseEvent>
#include <QPainter>

#include "views/ui/trip_plot.h"

namespace vx {

ComparePlot::ComparePlot(CompareViewModel& model, QWidget* parent)
    : QWidget(parent), model_(model) {
    setObjectName(QStringLiteral("Show2"));
    setMouseTracking(true);
    setFocusPolicy(Qt::NoFocus);
}

const QImage& ComparePlot::image() {
    if (scene_dirty_ || image_.size() != size()) {
        image_ = QImage(std::max(1, width()), std::max(1, height()), QImage::Format_RGB32);
        image_.setDevicePixelRatio(1);
        const TripViewScene& scene = model_.Scene();
        QPainter p(&image_);
        p.setFont(font());
        const std::int32_t bg = scene.background;
        p.fillRect(image_.rect(), QColor(bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF));
        p.translate(kCompareShiftX, 0);
        PaintTripScene(p, scene);
        scene_dirty_ = false;
    }
    return image_;
}

void ComparePlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image());
    const CompareOverlay& o = model_.Overlay();
    const int bottom = model_.plot().bottom();
    p.setPen(QPen(QColor(0, 255, 255), 2));
    for (const std::optional<int>& x : {o.start_marker_x, o.end_marker_x})
        if (x) p.drawLine(*x + kCompareShiftX, PlotArea::kTop, *x + kCompareShiftX, bottom);
}

void ComparePlot::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    model_.SetImageSize(width() - kCompareShiftX, height());
    model_.SetClockLabelWidth(fontMetrics().horizontalAdvance(QStringLiteral("00:00")));
    scene_dirty_ = true;
}

void ComparePlot::mousePressEvent(QMouseEvent* e) {
    const int x = e->position().toPoint().x() - kCompareShiftX;
    const ViewUpdate u =
        model_.MouseDown(x, e->position().toPoint().y(),
                         e->button() == Qt::RightButton ? MouseButton::Right : MouseButton::Left);
    if (u.repaint == Repaint::Scene) scene_dirty_ = true;
    if (u.repaint != Repaint::None) update();
    if (onUpdate) onUpdate(u, x);
}

void ComparePlot::mouseMoveEvent(QMouseEvent* e) {
    const int x = e->position().toPoint().x() - kCompareShiftX;
    const ViewUpdate u = model_.MouseMove(x, e->position().toPoint().y());
    if (u.repaint != Repaint::None) update();
    if (onUpdate) onUpdate(u, x);
}

}  // namespace vx
