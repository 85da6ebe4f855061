/*
 * Connects the comparison view model to a widget. paintScene renders the model's scene into the
 * cached image, moved right by kCompareShiftX. paintEvent copies that image and draws the
 * overlay's choice markers on top. Mouse positions are shifted back by the same offset before they
 * reach the model, so the model works in scene coordinates. Each resulting update is repainted and
 * then passed to onUpdate.
 */
#include "views/ui/compare_plot.h"

#include <QMouseEvent>
#include <QPainter>

#include "views/ui/trip_plot.h"

namespace vx {

ComparePlot::ComparePlot(CompareViewModel& model, QWidget* parent)
    : ScenePlot(QStringLiteral("Show2"), parent), model_(model) {}

void ComparePlot::paintScene(QImage& image) {
    const TripViewScene& scene = model_.Scene();
    QPainter p(&image);
    p.setFont(font());
    const std::int32_t bg = scene.background;
    // The colour is packed with red in the low byte, green next and blue third; e.g. 0x00FF8040
    // gives red 0x40, green 0x80, blue 0xFF.
    p.fillRect(image.rect(), QColor(bg & 0xFF, (bg >> 8) & 0xFF, (bg >> 16) & 0xFF));
    p.translate(kCompareShiftX, 0);
    PaintTripScene(p, scene);
}

void ComparePlot::sizeScene(int width, int height, int clock_label_width) {
    // The model gets the width minus the shift, so the translated scene still ends at the image's
    // right edge.
    model_.SetImageSize(width - kCompareShiftX, height);
    model_.SetClockLabelWidth(clock_label_width);
}

void ComparePlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image());
    const CompareOverlay& o = model_.Overlay();
    PaintChoiceMarkers(p, o.start_marker_x, o.end_marker_x, model_.plot().bottom(), kCompareShiftX);
}

void ComparePlot::mousePressEvent(QMouseEvent* e) {
    const int x = e->position().toPoint().x() - kCompareShiftX;
    const ViewUpdate u = model_.MouseDown(x, e->position().toPoint().y(), ButtonOf(e));
    repaintFor(u);
    if (onUpdate) onUpdate(u, x);
}

void ComparePlot::mouseMoveEvent(QMouseEvent* e) {
    const int x = e->position().toPoint().x() - kCompareShiftX;
    const ViewUpdate u = model_.MouseMove(x, e->position().toPoint().y());
    repaintFor(u);
    if (onUpdate) onUpdate(u, x);
}

}  // namespace vx
