#include "analysis/ui/plot_canvas.h"

#include <QPainter>
#include <QPainterPath>
#include <algorithm>
#include <cmath>

#include "analysis/axis_step.h"
#include "views/column_decimation.h"

namespace vx {

namespace {

constexpr int kLeft = 72, kRightPlain = 20, kRightScale = 64, kTop = 34, kBottom = 52;

double Span(const PlotAxis& a) {
    const double s = a.hi - a.lo;
    return std::isfinite(s) && s > 0 ? s : 1.0;
}

// Pixels outside any screen are kept finite and far away, never converted from nonsense.
double Clamp(double v) {
    return std::isfinite(v) ? std::clamp(v, -1.0e6, 1.0e6) : -1.0e6;
}

}  // namespace

std::vector<PlotTick> AxisTicks(double lo, double hi, double step, const QString& format) {
    std::vector<PlotTick> ticks;
    if (!std::isfinite(lo) || !std::isfinite(hi) || hi < lo) return ticks;
    if (!(step > 0) || !std::isfinite(step) || (hi - lo) / step > 2000)
        step = NiceAxisStep(hi - lo, 10);
    const double first = std::ceil(lo / step - 1e-9) * step;
    for (int k = 0; k <= 2000; ++k) {
        const double v = first + k * step;
        if (v > hi + step * 1e-9) break;
        const double shown = std::abs(v) < step * 1e-9 ? 0.0 : v;
        ticks.push_back({shown, format.isEmpty() ? QString::number(shown, 'g', 6)
                                                 : QString::asprintf(qPrintable(format), shown)});
    }
    return ticks;
}

PlotCanvas::PlotCanvas(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(120, 100);
}

void PlotCanvas::clear() {
    title.clear();
    x = PlotAxis{};
    y = PlotAxis{};
    right_ticks.clear();
    right_title.clear();
    series.clear();
    afterDraw = nullptr;
    update();
}

QRectF PlotCanvas::plotRect() const {
    const QMargins m = margins.value_or(
        QMargins(kLeft, kTop, right_ticks.empty() ? kRightPlain : kRightScale, kBottom));
    return QRectF(m.left(), m.top(), std::max(1, width() - m.left() - m.right()),
                  std::max(1, height() - m.top() - m.bottom()));
}

ChartPoint PlotCanvas::valueAt(QPointF pixel) const {
    const QRectF r = plotRect();
    return {x.lo + (pixel.x() - r.left()) / r.width() * Span(x),
            y.lo + (r.bottom() - pixel.y()) / r.height() * Span(y)};
}

QPointF PlotCanvas::pixelOf(double vx, double vy) const {
    const QRectF r = plotRect();
    return {Clamp(r.left() + (vx - x.lo) / Span(x) * r.width()),
            Clamp(r.bottom() - (vy - y.lo) / Span(y) * r.height())};
}

void PlotCanvas::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background);
    const QRectF plot = plotRect();
    QFont title_font = font();
    if (title_point_size > 0)
        title_font.setPointSize(title_point_size);
    else
        title_font.setBold(true);
    p.setFont(title_font);
    p.setPen(text_colour);
    p.drawText(QRectF(0, 4, width(), plot.top() - 8), Qt::AlignCenter, title);
    QFont labels = font();
    if (label_point_size > 0) labels.setPointSize(label_point_size);
    p.setFont(labels);
    drawAxes(p, plot);
    p.save();
    p.setClipRect(plot.adjusted(-1, -1, 1, 1));
    for (const PlotSeries& s : series) drawSeries(p, plot, s);
    p.restore();
    p.setPen(text_colour);
    p.setBrush(Qt::NoBrush);
    p.drawRect(plot);
    drawLegend(p, plot);
    if (afterDraw) afterDraw(p);
}

void PlotCanvas::drawAxes(QPainter& p, const QRectF& plot) {
    const QFontMetrics m(p.font());
    auto ticks = [](const PlotAxis& a) {
        return a.ticks.empty() ? AxisTicks(a.lo, a.hi, a.step, a.format) : a.ticks;
    };
    // a grid a little off the background, lighter on a dark one
    const QPen grid = grid_pen.value_or(
        QPen(background.lightness() < 128 ? background.lighter(160) : background.darker(113)));
    double last_right = -1e9;
    for (const PlotTick& t : ticks(x)) {
        const double px = pixelOf(t.at, y.lo).x();
        if (px < plot.left() - 0.5 || px > plot.right() + 0.5) continue;
        if (x.grid) {
            p.setPen(grid);
            p.drawLine(QPointF(px, plot.top()), QPointF(px, plot.bottom()));
        }
        p.setPen(text_colour);
        p.drawLine(QPointF(px, plot.bottom()), QPointF(px, plot.bottom() + 4));
        const QString text = t.label.trimmed();
        const int w = m.horizontalAdvance(text);
        if (px - w / 2.0 < last_right + 4) continue;  // no label on top of another
        p.drawText(QPointF(px - w / 2.0, plot.bottom() + 6 + m.ascent()), text);
        last_right = px + w / 2.0;
    }
    double last_top = 1e9;
    for (const PlotTick& t : ticks(y)) {
        const double py = pixelOf(x.lo, t.at).y();
        if (py < plot.top() - 0.5 || py > plot.bottom() + 0.5) continue;
        if (y.grid) {
            p.setPen(grid);
            p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        }
        p.setPen(text_colour);
        p.drawLine(QPointF(plot.left() - 4, py), QPointF(plot.left(), py));
        if (py + m.height() / 2.0 > last_top - 2) continue;
        const QString text = t.label.trimmed();
        p.drawText(QPointF(plot.left() - 6 - m.horizontalAdvance(text), py + m.ascent() / 2.0 - 1),
                   text);
        last_top = py - m.height() / 2.0;
    }
    last_top = 1e9;
    for (const PlotTick& t : right_ticks) {
        const double py = pixelOf(x.lo, t.at).y();
        if (py < plot.top() - 0.5 || py > plot.bottom() + 0.5) continue;
        if (right_grid) {
            p.setPen(grid);
            p.drawLine(QPointF(plot.left(), py), QPointF(plot.right(), py));
        }
        p.setPen(text_colour);
        p.drawLine(QPointF(plot.right(), py), QPointF(plot.right() + 4, py));
        if (py + m.height() / 2.0 > last_top - 2) continue;
        p.drawText(QPointF(plot.right() + 6, py + m.ascent() / 2.0 - 1), t.label.trimmed());
        last_top = py - m.height() / 2.0;
    }
    p.drawText(QRectF(plot.left(), plot.bottom() + 8 + m.height(), plot.width(), m.height() + 4),
               Qt::AlignCenter, x.title);
    p.save();
    p.translate(14, plot.center().y());
    p.rotate(-90);
    p.drawText(QRectF(-plot.height() / 2, -m.ascent(), plot.height(), m.height() + 2),
               Qt::AlignCenter, y.title);
    p.restore();
    if (!right_title.isEmpty()) {
        p.save();
        p.translate(width() - 6, plot.center().y());
        p.rotate(-90);
        p.drawText(QRectF(-plot.height() / 2, -m.ascent(), plot.height(), m.height() + 2),
                   Qt::AlignCenter, right_title);
        p.restore();
    }
}

void PlotCanvas::drawSeries(QPainter& p, const QRectF& plot, const PlotSeries& s) {
    if (s.points.empty()) return;
    if (s.kind == PlotKind::Line) {
        if (s.colours.size() == s.points.size()) return drawColouredLine(p, s);
        std::vector<PixelPointF> px;
        px.reserve(s.points.size());
        for (const ChartPoint& v : s.points) {
            if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
            const QPointF at = pixelOf(v.x, v.y);
            px.push_back({at.x(), at.y()});
        }
        std::vector<PixelPointF> thin;
        DecimateColumns(px, thin);
        QPolygonF line;
        line.reserve(static_cast<int>(thin.size()));
        for (const PixelPointF& t : thin) line << QPointF(t.x, t.y);
        p.setPen(QPen(s.colour, s.size, s.style));
        p.drawPolyline(line);
        return;
    }
    if (s.kind == PlotKind::Marker) {
        p.setPen(QPen(Qt::black, 1));
        p.setBrush(s.colour);
        for (const ChartPoint& v : s.points)
            if (std::isfinite(v.x) && std::isfinite(v.y))
                p.drawEllipse(pixelOf(v.x, v.y), s.size + 3.0, s.size + 3.0);
        p.setBrush(Qt::NoBrush);
        return;
    }
    // a cloud of points: set pixel by pixel into an image of the plot
    const QSize size(static_cast<int>(plot.width()) + 1, static_cast<int>(plot.height()) + 1);
    if (dots_.size() != size) dots_ = QImage(size, QImage::Format_ARGB32_Premultiplied);
    dots_.fill(Qt::transparent);
    const int w = size.width(), h = size.height();
    const int dot = std::clamp(s.size, 1, 6);
    const QRgb plain = s.colour.rgba();
    const bool per_point = s.colours.size() == s.points.size();
    for (std::size_t k = 0; k < s.points.size(); ++k) {
        const ChartPoint& v = s.points[k];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        const QPointF at = pixelOf(v.x, v.y) - plot.topLeft();
        const int x0 = static_cast<int>(std::floor(at.x())) - dot / 2;
        const int y0 = static_cast<int>(std::floor(at.y())) - dot / 2;
        if (x0 + dot <= 0 || y0 + dot <= 0 || x0 >= w || y0 >= h) continue;
        const QRgb c = per_point ? s.colours[k] : plain;
        for (int yy = std::max(y0, 0); yy < std::min(y0 + dot, h); ++yy) {
            auto* line = reinterpret_cast<QRgb*>(dots_.scanLine(yy));
            for (int xx = std::max(x0, 0); xx < std::min(x0 + dot, w); ++xx) line[xx] = c;
        }
    }
    p.drawImage(plot.topLeft(), dots_);
}

// A line whose segments take the colour of the point they end at (the heart rate green while it
// falls): per colour one list of segments; a point on the pixel of the one before adds none.
void PlotCanvas::drawColouredLine(QPainter& p, const PlotSeries& s) {
    std::vector<std::pair<QRgb, QVector<QLineF>>> by_colour;
    auto segments = [&](QRgb c) -> QVector<QLineF>& {
        for (auto& [colour, lines] : by_colour)
            if (colour == c) return lines;
        return by_colour.emplace_back(c, QVector<QLineF>{}).second;
    };
    std::optional<QPointF> last;
    for (std::size_t k = 0; k < s.points.size(); ++k) {
        const ChartPoint& v = s.points[k];
        if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
        const QPointF at = pixelOf(v.x, v.y);
        if (last && last->toPoint() == at.toPoint()) continue;
        segments(s.colours[k]).push_back(QLineF(last.value_or(at), at));
        last = at;
    }
    for (const auto& [colour, lines] : by_colour) {
        p.setPen(QPen(QColor::fromRgba(colour), s.size, s.style));
        p.drawLines(lines);
    }
}

void PlotCanvas::drawLegend(QPainter& p, const QRectF& plot) {
    const QFontMetrics m(p.font());
    std::vector<const PlotSeries*> shown;
    int width = 0;
    for (const PlotSeries& s : series)
        if (s.legend && !s.name.isEmpty()) {
            shown.push_back(&s);
            width = std::max(width, m.horizontalAdvance(s.name));
        }
    if (shown.empty()) return;
    const int row = m.height() + 2;
    const QRectF box(plot.right() - width - 36, plot.top() + 6, width + 30,
                     row * static_cast<int>(shown.size()) + 6);
    p.setPen(Qt::gray);
    QColor box_fill = background;
    box_fill.setAlpha(220);
    p.setBrush(box_fill);
    p.drawRect(box);
    for (std::size_t k = 0; k < shown.size(); ++k) {
        const double top = box.top() + 3 + row * static_cast<double>(k);
        p.fillRect(QRectF(box.left() + 6, top + row / 2.0 - 3, 14, 6), shown[k]->colour);
        p.setPen(text_colour);
        p.drawText(QPointF(box.left() + 24, top + m.ascent()), shown[k]->name);
    }
    p.setBrush(Qt::NoBrush);
}

}  // namespace vx
