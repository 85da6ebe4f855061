#include "analysis/ui/line_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "analysis/axis_step.h"

namespace vx {

namespace {

constexpr int kPixelLimit = 100000;

// Evenly spaced round values over min .. max.
std::vector<double> NiceTicks(double min, double max) {
    std::vector<double> t;
    const double span = max - min;
    if (!(span > 0) || !std::isfinite(span)) return t;
    const double step = NiceAxisStep(span, 8, true);
    for (double v = std::ceil(min / step) * step; v <= max + step * 1e-9; v += step)
        t.push_back(std::fabs(v) < step * 1e-9 ? 0.0 : v);
    return t;
}

QString TickText(double v) {
    return QString::number(v, 'g', 6);
}

}  // namespace

PixelStrokes StrokesOf(const std::vector<QPoint>& points,
                       const std::vector<std::uint8_t>& colour_of, std::size_t colours) {
    PixelStrokes s;
    s.by_colour.resize(std::max<std::size_t>(colours, 1));
    auto colour = [&](std::size_t i) -> std::size_t {
        const std::size_t c = i < colour_of.size() ? colour_of[i] : 0;
        return c < s.by_colour.size() ? c : 0;
    };
    if (points.empty()) return s;
    int run_x = points[0].x(), low = points[0].y(), high = low;
    std::size_t run_colour = colour(0);
    auto flush = [&] {
        if (high > low)
            s.by_colour[run_colour].push_back({QPoint(run_x, low), QPoint(run_x, high)});
    };
    for (std::size_t i = 1; i < points.size(); ++i) {
        const QPoint& p = points[i];
        const std::size_t c = colour(i);
        if (p.x() == run_x && c == run_colour) {
            low = std::min(low, p.y());
            high = std::max(high, p.y());
            continue;
        }
        flush();
        s.by_colour[c].push_back({points[i - 1], p});
        run_x = p.x();
        low = high = p.y();
        run_colour = c;
    }
    flush();
    if (points.size() == 1) s.by_colour[run_colour].push_back({points[0], points[0]});
    return s;
}

LineChart::LineChart(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMinimumSize(200, 150);
}

void LineChart::setContent(ChartContent content) {
    content_ = std::move(content);
    update();
}

QRect LineChart::plotRect() const {
    const int left = content_.left.visible ? 70 : 20;
    const int right = content_.right.visible ? 75 : 60;
    return QRect(QPoint(left, 40), QPoint(width() - right, height() - 50));
}

void LineChart::mousePressEvent(QMouseEvent* e) {
    Q_EMIT clicked(e->position().toPoint(), e->button());
    QWidget::mousePressEvent(e);
}

void LineChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const ChartContent& c = content_;
    p.fillRect(rect(), c.background);
    const QRect plot = plotRect();
    if (plot.width() < 2 || plot.height() < 2) return;
    const double xspan = c.x_max - c.x_min;
    auto px = [&](double x) {
        const double v = plot.left() + (x - c.x_min) / (xspan != 0 ? xspan : 1) * plot.width();
        return static_cast<int>(std::clamp(v, -double(kPixelLimit), double(kPixelLimit)));
    };
    auto py = [&](const ChartAxis& a, double y) {
        const double span = a.max - a.min;
        if (!std::isfinite(y)) y = a.min;
        const double v = plot.bottom() - (y - a.min) / (span != 0 ? span : 1) * plot.height();
        return static_cast<int>(std::clamp(v, -double(kPixelLimit), double(kPixelLimit)));
    };

    // title
    QFont title_font = font();
    title_font.setPointSize(12);
    p.setFont(title_font);
    p.setPen(c.text_colour);
    p.drawText(QRect(0, 4, width(), 30), Qt::AlignCenter, c.title);
    QFont small = font();
    small.setPointSize(8);
    p.setFont(small);
    const QFontMetrics fm(small);

    // grid and axes
    auto axis_ticks = [&](const ChartAxis& a) {
        std::vector<std::pair<double, QString>> t = a.labels;
        if (t.empty())
            for (double v : NiceTicks(a.min, a.max)) t.push_back({v, TickText(v)});
        return t;
    };
    const QColor grid_colour =
        c.text_colour.lightness() > 128 ? QColor(90, 90, 90) : QColor(205, 205, 205);
    for (const ChartAxis* a : {&c.left, &c.right}) {
        if (!a->visible) continue;
        const bool right = a == &c.right;
        for (const auto& [v, text] : axis_ticks(*a)) {
            const int y = py(*a, v);
            if (y < plot.top() - 1 || y > plot.bottom() + 1) continue;
            if (a->grid) {
                p.setPen(QPen(grid_colour, 1, Qt::DotLine));
                p.drawLine(plot.left(), y, plot.right(), y);
            }
            p.setPen(c.text_colour);
            const int w = fm.horizontalAdvance(text);
            p.drawText(right ? plot.right() + 6 : plot.left() - 6 - w, y + fm.ascent() / 2, text);
        }
        p.save();
        p.translate(right ? width() - 8 : 12, plot.center().y());
        p.rotate(right ? 90 : -90);
        p.drawText(QRect(-plot.height() / 2, -12, plot.height(), 16), Qt::AlignCenter, a->title);
        p.restore();
    }
    int last_right = -100000;
    ChartAxis bottom = c.bottom;
    bottom.min = c.x_min;
    bottom.max = c.x_max;
    for (const auto& [v, text] : axis_ticks(bottom)) {
        const int x = px(v);
        if (x < plot.left() - 1 || x > plot.right() + 1) continue;
        p.setPen(c.text_colour);
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 4);
        const int w = fm.horizontalAdvance(text);
        if (x - w / 2 < last_right + 6) continue;
        p.drawText(x - w / 2, plot.bottom() + 6 + fm.ascent(), text);
        last_right = x + w / 2;
    }
    p.drawText(QRect(plot.left(), height() - 22, plot.width(), 18), Qt::AlignCenter,
               c.bottom.title);
    p.setPen(c.text_colour);
    p.drawRect(plot.adjusted(0, 0, -1, -1));

    // traces
    p.save();
    p.setClipRect(plot.adjusted(0, 0, 1, 1));
    std::vector<QPoint> points;
    for (const ChartTrace& t : c.traces) {
        const ChartAxis& a = t.right_axis ? c.right : c.left;
        const std::size_t n = std::min(t.x.size(), t.y.size());
        points.resize(n);
        for (std::size_t i = 0; i < n; ++i) points[i] = QPoint(px(t.x[i]), py(a, t.y[i]));
        if (t.dots) {
            // one dot per pixel and colour is enough
            std::vector<std::vector<std::uint8_t>> seen(
                t.colours.size(),
                std::vector<std::uint8_t>(
                    static_cast<std::size_t>((plot.width() + 1) * (plot.height() + 1)), 0));
            std::vector<std::vector<QRect>> dots(t.colours.size());
            for (std::size_t i = 0; i < n; ++i) {
                const QPoint q = points[i];
                if (!plot.contains(q)) continue;
                std::size_t ci = i < t.colour_of.size() ? t.colour_of[i] : 0;
                if (ci >= t.colours.size()) ci = 0;
                auto& cell = seen[ci][static_cast<std::size_t>(
                    (q.y() - plot.top()) * (plot.width() + 1) + (q.x() - plot.left()))];
                if (cell) continue;
                cell = 1;
                dots[ci].push_back(
                    QRect(q.x() - t.dot_size / 2, q.y() - t.dot_size / 2, t.dot_size, t.dot_size));
            }
            for (std::size_t ci = 0; ci < dots.size(); ++ci) {
                p.setPen(Qt::NoPen);
                p.setBrush(t.colours[ci]);
                p.drawRects(dots[ci].data(), static_cast<int>(dots[ci].size()));
            }
            p.setBrush(Qt::NoBrush);
            continue;
        }
        const PixelStrokes s = StrokesOf(points, t.colour_of, t.colours.size());
        for (std::size_t ci = 0; ci < s.by_colour.size(); ++ci) {
            p.setPen(QPen(t.colours[ci], t.width, t.style));
            for (const auto& [a0, a1] : s.by_colour[ci]) p.drawLine(a0, a1);
        }
    }
    p.restore();

    // texts after the chart
    for (const ChartText& t : c.texts) {
        QFont f = font();
        f.setPointSize(t.point_size);
        p.setFont(f);
        p.setPen(t.colour);
        const QFontMetrics m(f);
        QPoint at;
        switch (t.place) {
            case ChartText::Place::PlotTopLeft:
                at = QPoint(plot.left() + 20, plot.top() + plot.bottom() * 3 / 200 + m.ascent() +
                                                  t.line * m.height());
                break;
            case ChartText::Place::PlotBottomLeft:
                at = QPoint(plot.left() + 20,
                            plot.bottom() - m.height() - 10 + m.ascent() - t.line * m.height());
                break;
            case ChartText::Place::RightOfTop:
                at = QPoint(plot.right() + 5, plot.top() - 15 + m.ascent());
                break;
            case ChartText::Place::RightOfBottom:
                at = QPoint(plot.right() + 5, plot.bottom() - 5);
                break;
            case ChartText::Place::Centre:
                at = QPoint(plot.center().x() - m.horizontalAdvance(t.text) / 2, plot.center().y());
                break;
        }
        p.drawText(at, t.text);
    }
}

}  // namespace vx
