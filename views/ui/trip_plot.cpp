#include "views/ui/trip_plot.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "views/ui/display_painters.h"

namespace vx {

namespace {

QColor ColourOf(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

// A 1-pixel curve with every segment's both end pixels set (Bresenham): the picture depends
// only on the set of segments, so a column's samples reduced to first, extremes and last give
// the same pixels as all of them. Vertical runs are filled at once.
void PaintThinPolyline(QPainter& p, const std::vector<PixelPoint>& pts, const QColor& colour,
                       std::vector<QPoint>& scratch) {
    scratch.clear();
    for (std::size_t i = 0; i + 1 < pts.size(); ++i) {
        int x0 = pts[i].x, y0 = pts[i].y;
        const int x1 = pts[i + 1].x, y1 = pts[i + 1].y;
        if (x0 == x1) {
            p.fillRect(x0, std::min(y0, y1), 1, std::abs(y1 - y0) + 1, colour);
            continue;
        }
        const int dx = std::abs(x1 - x0), sx = x0 < x1 ? 1 : -1;
        const int dy = -std::abs(y1 - y0), sy = y0 < y1 ? 1 : -1;
        int err = dx + dy;
        for (;;) {
            scratch.emplace_back(x0, y0);
            if (x0 == x1 && y0 == y1) break;
            const int e2 = 2 * err;
            if (e2 >= dy) {
                err += dy;
                x0 += sx;
            }
            if (e2 <= dx) {
                err += dx;
                y0 += sy;
            }
        }
    }
    if (pts.size() == 1) scratch.emplace_back(pts[0].x, pts[0].y);
    p.setPen(QPen(colour, 1));
    p.drawPoints(scratch.data(), static_cast<int>(scratch.size()));
}

}  // namespace

void PaintTripScene(QImage& image, const TripViewScene& scene) {
    QPainter p(&image);
    p.fillRect(image.rect(), ColourOf(scene.background));
    PaintTripScene(p, scene);
}

namespace {

constexpr int kEdgeGap = 3;  // free pixels between a label moved in and the image's edge

// A text that would run past the image's right edge ends short of it instead.
QRect KeptInside(const TripViewScene& scene, int x, int baseline, const QFontMetrics& fm,
                 const QString& text) {
    const int width = fm.horizontalAdvance(text);
    const int left = std::max(0, std::min(x, scene.plot.image_width - width - kEdgeGap));
    return QRect(left, baseline - fm.ascent(), width, fm.height());
}

QFont TickFont(const AxisTick& t, const QFont& font) {
    QFont f = font;
    if (t.half) f.setPointSize(6);
    return f;
}

}  // namespace

QRect TickLabelBox(const TripViewScene& scene, const AxisTick& t, const QFont& font) {
    const QFontMetrics normal(font);
    const QFontMetrics fm(TickFont(t, font));
    return KeptInside(scene, t.label_x, scene.plot.bottom() + 8 + normal.ascent(), fm,
                      QString::fromStdString(t.label));
}

QRect ValueLabelBox(const TripViewScene& scene, const ValueLabel& l, const QFont& font) {
    const QFontMetrics fm(font);
    return KeptInside(scene, l.x, l.y + l.line_offset * fm.height() + fm.ascent() / 2, fm,
                      QString::fromStdString(l.text));
}

void PaintTripScene(QPainter& p, const TripViewScene& scene) {
    p.fillRect(0, 0, scene.plot.image_width, scene.plot.image_height, ColourOf(scene.background));
    const PlotArea& plot = scene.plot;
    if (plot.empty()) return;
    const QFontMetrics fm(p.font());
    // horizontal grid and the x-axis ticks with their grid lines and labels
    p.setPen(QPen(ColourOf(scene.grid_colour), 1));
    for (int y : scene.grid_y) p.drawLine(PlotArea::kLeft, y, plot.right(), y);
    const QFont normal = p.font();
    for (const AxisTick& t : scene.ticks) {
        if (t.grid) {
            p.setPen(QPen(ColourOf(scene.grid_colour), 1));
            p.drawLine(t.x, PlotArea::kTop, t.x, plot.bottom());
        }
        p.setPen(QPen(ColourOf(scene.text_colour), 1));
        p.drawLine(t.x, plot.bottom(), t.x, plot.bottom() + (t.half ? 3 : 6));
        if (!t.label.empty()) {
            const QRect box = TickLabelBox(scene, t, normal);
            p.setFont(TickFont(t, normal));
            p.drawText(box.x(), box.y() + QFontMetrics(p.font()).ascent(),
                       QString::fromStdString(t.label));
            p.setFont(normal);
        }
    }
    p.setPen(QPen(ColourOf(scene.text_colour), 1));
    p.drawRect(PlotArea::kLeft, PlotArea::kTop, plot.width, plot.height);
    for (const ValueLabel& l : scene.labels) {
        p.setPen(ColourOf(l.colour));
        const QRect box = ValueLabelBox(scene, l, normal);
        p.drawText(box.x(), box.y() + fm.ascent(), QString::fromStdString(l.text));
    }
    PaintDisplayLayer(p, scene.displays.under, plot);
    // curves: a 1-pixel pen draws the grouped columns exactly as every sample would
    p.setClipRect(PlotArea::kLeft, PlotArea::kTop, plot.width + 1, plot.height + 1);
    std::vector<QPoint> points;
    for (const CurvePolyline& c : scene.curves) {
        if (c.points.size() < 2) continue;
        if (c.pen_width <= 1) {
            PaintThinPolyline(p, c.points, ColourOf(c.colour), points);
            continue;
        }
        points.resize(c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i)
            points[i] = QPoint(c.points[i].x, c.points[i].y);
        p.setPen(QPen(ColourOf(c.colour), c.pen_width));
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    if (scene.climb_zero_y) {
        p.setPen(QPen(ColourOf(scene.climb_zero_colour), 3));
        p.drawLine(PlotArea::kLeft, *scene.climb_zero_y, plot.right(), *scene.climb_zero_y);
    }
    p.setClipping(false);
    PaintDisplayLayer(p, scene.displays.over, plot);
    for (const ThresholdMark& t : scene.thresholds) {
        p.setPen(QPen(ColourOf(t.colour), 1, Qt::DotLine));
        p.drawLine(PlotArea::kLeft, t.y, plot.right(), t.y);
        p.drawText(40, t.y - 2, QString::fromStdString(t.label));
    }
}

TextMeasure SceneTextMeasure() {
    // a painter on an image writes in the application's font
    const QFontMetrics fm{QFont()};
    TextMeasure m;
    m.height = fm.height();
    m.width = [fm](std::string_view text) {
        return fm.horizontalAdvance(
            QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    };
    return m;
}

TripPlot::TripPlot(TripViewModel& model, QWidget* parent)
    : ScenePlot(QStringLiteral("Show1"), parent), model_(model) {
    model_.SetTextMeasure(SceneTextMeasure());
}

void TripPlot::paintScene(QImage& image) {
    PaintTripScene(image, model_.Scene());
    ++scene_paints_;
}

void TripPlot::sizeScene(int width, int height, int clock_label_width) {
    model_.SetImageSize(width, height);
    model_.SetClockLabelWidth(clock_label_width);
}

void TripPlot::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.drawImage(0, 0, image());
    const TripViewOverlay& o = model_.Overlay();
    PaintChoiceMarkers(p, o.start_marker_x, o.end_marker_x, model_.Scene().plot.bottom(), 0);
    if (paintTools) paintTools(p);
}

void TripPlot::mousePressEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (e->button() == Qt::LeftButton && toolPress && toolPress(pos.x(), pos.y())) {
        update();
        return;
    }
    const ViewUpdate u = model_.MouseDown(pos.x(), pos.y(), ButtonOf(e));
    repaintFor(u);
    if (onUpdate) onUpdate(u);
}

void TripPlot::mouseMoveEvent(QMouseEvent* e) {
    const QPoint pos = e->position().toPoint();
    if (toolMove && toolMove(pos.x(), pos.y())) {
        update();
        return;
    }
    const ViewUpdate u = model_.MouseMove(pos.x(), pos.y());
    repaintFor(u);
    if (onUpdate) onUpdate(u);
}

}  // namespace vx
