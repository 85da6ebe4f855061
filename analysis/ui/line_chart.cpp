#include "analysis/ui/line_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "analysis/axis_step.h"

namespace vx {

namespace {

// The labels of an axis: the given ones, or round values about eight to the range.
std::vector<PlotTick> TicksOf(const ChartAxis& a) {
    std::vector<PlotTick> t;
    if (!a.labels.empty()) {
        for (const auto& [at, text] : a.labels) t.push_back({at, text});
        return t;
    }
    const double span = a.max - a.min;
    if (!(span > 0) || !std::isfinite(span)) return t;
    return AxisTicks(a.min, a.max, NiceAxisStep(span, 8, true), {});
}

}  // namespace

LineChart::LineChart(QWidget* parent) : PlotCanvas(parent) {
    setMinimumSize(200, 150);
    title_point_size = 12;
    label_point_size = 8;
}

void LineChart::setContent(ChartContent content) {
    content_ = std::move(content);
    update();
}

void LineChart::mousePressEvent(QMouseEvent* e) {
    Q_EMIT clicked(e->position().toPoint(), e->button());
    QWidget::mousePressEvent(e);
}

void LineChart::paintEvent(QPaintEvent* e) {
    toCanvas();  // content() may have been changed in place since setContent
    PlotCanvas::paintEvent(e);
}

void LineChart::toCanvas() {
    const ChartContent& c = content_;
    title = c.title;
    background = c.background;
    text_colour = c.text_colour;
    margins = QMargins(70, 40, c.right.visible ? 75 : 60, 50);
    // dotted, light on a dark text colour's chart and dark on a light one's
    grid_pen = QPen(c.text_colour.lightness() > 128 ? QColor(90, 90, 90) : QColor(205, 205, 205), 1,
                    Qt::DotLine);

    x = PlotAxis{};
    x.lo = c.x_min;
    x.hi = c.x_max;
    x.title = c.bottom.title;
    ChartAxis bottom = c.bottom;
    bottom.min = c.x_min;
    bottom.max = c.x_max;
    x.ticks = TicksOf(bottom);
    x.grid = false;

    y = PlotAxis{};
    y.lo = c.left.min;
    y.hi = c.left.max;
    y.title = c.left.title;
    y.ticks = TicksOf(c.left);
    y.grid = c.left.grid;

    // the right axis's values at the heights of the left axis
    const double left_span = c.left.max - c.left.min != 0 ? c.left.max - c.left.min : 1;
    const double right_span = c.right.max - c.right.min != 0 ? c.right.max - c.right.min : 1;
    auto on_left = [&](double v) {
        return c.left.min + (v - c.right.min) / right_span * left_span;
    };
    right_ticks.clear();
    right_title.clear();
    right_grid = false;
    if (c.right.visible) {
        for (PlotTick t : TicksOf(c.right)) {
            t.at = on_left(t.at);
            right_ticks.push_back(std::move(t));
        }
        right_title = c.right.title;
        right_grid = c.right.grid;
    }

    series.clear();
    for (const ChartTrace& t : c.traces) {
        PlotSeries s;
        s.kind = t.dots ? PlotKind::Points : PlotKind::Line;
        s.colour = t.colours.empty() ? QColor(Qt::black) : t.colours[0];
        s.size = t.dots ? t.dot_size : t.width;
        s.style = t.style;
        s.legend = false;
        const std::size_t n = std::min(t.x.size(), t.y.size());
        s.points.reserve(n);
        for (std::size_t i = 0; i < n; ++i)
            s.points.push_back({t.x[i], t.right_axis ? on_left(t.y[i]) : double(t.y[i])});
        if (!t.colour_of.empty()) {
            s.colours.reserve(n);
            for (std::size_t i = 0; i < n; ++i) {
                std::size_t k = i < t.colour_of.size() ? t.colour_of[i] : 0;
                if (k >= t.colours.size()) k = 0;
                s.colours.push_back(t.colours.empty() ? s.colour.rgba() : t.colours[k].rgba());
            }
        }
        series.push_back(std::move(s));
    }
    afterDraw = [this](QPainter& p) { drawTexts(p); };
}

void LineChart::drawTexts(QPainter& p) const {
    const QRect plot = plotRect().toRect();
    for (const ChartText& t : content_.texts) {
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
