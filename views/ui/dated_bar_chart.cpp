/*
 * Paints a dated bar chart straight onto the widget. Setters store data and schedule a repaint.
 * paintEvent then draws the title, bars, optional right-axis line, axes, date labels and dashed
 * cursor, in that order, from the stored state. All positions come from plotRect, which widens its
 * right margin only when points exist. Every bar owns an equal slot of the plot width, so
 * barCentre, barAt and the painting agree on where bar i lies. Mouse presses and moves are only
 * forwarded as signals in widget coordinates.
 */
#include "views/ui/dated_bar_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "views/long_term_axes.h"

namespace vx {

namespace {

constexpr int kLeftMargin = 58, kRightMargin = 52, kNarrowRight = 12;
constexpr int kTopMargin = 22, kBottomMargin = 20;
constexpr int kTicks = 5;

// One decimal only when the maximum is below 10: with max 3 the five steps give 0.6, 1.2 … 3.0,
// while max 50 gives 10, 20 … 50.
QString AxisNumber(double v, double max) {
    return QString::number(v, 'f', max < 10 ? 1 : 0);
}

}  // namespace

DatedBarChart::DatedBarChart(QWidget* parent) : QWidget(parent) {
    // Tracking makes moved fire without a button held.
    setMouseTracking(true);
    setMinimumSize(200, 120);
}

void DatedBarChart::setLabels(std::shared_ptr<const QStringList> labels) {
    labels_ = std::move(labels);
    update();
}

void DatedBarChart::setBars(std::vector<double> values, double left_max, const QColor& colour) {
    values_ = std::move(values);
    left_max_ = left_max;
    bar_colour_ = colour;
    // A mark beyond the new bar count is dropped so no vanished bar stays highlighted.
    if (marked_ >= count()) marked_ = -1;
    update();
}

void DatedBarChart::setPoints(std::vector<double> points, double right_max) {
    points_ = std::move(points);
    right_max_ = right_max;
    update();
}

void DatedBarChart::setTitles(const QString& title, const QString& left_title,
                              const QString& right_title) {
    title_ = title;
    left_title_ = left_title;
    right_title_ = right_title;
    update();
}

void DatedBarChart::setColours(const QColor& background, const QColor& text) {
    background_ = background;
    text_ = text;
    update();
}

void DatedBarChart::setLeftMax(double max) {
    left_max_ = max;
    update();
}

void DatedBarChart::setRightMax(double max) {
    right_max_ = max;
    update();
}

void DatedBarChart::setMarkedBar(int index) {
    marked_ = index;
    update();
}

void DatedBarChart::setCursor(int y, const QString& text, bool right_side) {
    cursor_on_ = true;
    cursor_y_ = y;
    cursor_text_ = text;
    cursor_right_ = right_side;
    update();
}

void DatedBarChart::clearCursor() {
    cursor_on_ = false;
    update();
}

QRect DatedBarChart::plotRect() const {
    const int right = hasRightAxis() ? kRightMargin : kNarrowRight;
    // Width and height are at least 1 px, so a widget smaller than its margins still yields a
    // valid rectangle.
    return QRect(kLeftMargin, kTopMargin, std::max(1, width() - kLeftMargin - right),
                 std::max(1, height() - kTopMargin - kBottomMargin));
}

QPoint DatedBarChart::barCentre(int i) const {
    const QRect plot = plotRect();
    // The plot width is split equally among the bars; e.g. 500 px over 100 bars gives 5 px slots,
    // and bar 3 is centred at left + 17. max(1, count) avoids dividing by zero on an empty chart.
    const double slot = static_cast<double>(plot.width()) / std::max(1, count());
    return QPoint(plot.left() + static_cast<int>((i + 0.5) * slot), plot.bottom() - 2);
}

int DatedBarChart::barAt(const QPoint& at) const {
    const QRect plot = plotRect();
    // Points above or below the plot hit no bar; BarAt decides horizontally.
    if (at.y() < plot.top() || at.y() > plot.bottom()) return -1;
    return BarAt(at.x(), plot.left(), plot.width(), count());
}

void DatedBarChart::mousePressEvent(QMouseEvent* e) {
    Q_EMIT pressed(e->position().toPoint(), e->button());
}

void DatedBarChart::mouseMoveEvent(QMouseEvent* e) {
    Q_EMIT moved(e->position().toPoint());
}

void DatedBarChart::paintAxis(QPainter& p, const QRect& plot, double max, bool right) {
    const QFontMetrics fm = p.fontMetrics();
    for (int k = 0; k <= kTicks; ++k) {
        // Five steps split 0..max, and each tick's y is rounded from its share of the plot height
        // above the bottom edge.
        const double v = max * k / kTicks;
        const int y =
            plot.bottom() - static_cast<int>(std::lround(plot.height() * k / double(kTicks)));
        const QString text = AxisNumber(v, max);
        if (right) {
            p.drawLine(plot.right(), y, plot.right() + 3, y);
            p.drawText(plot.right() + 5, y + fm.ascent() / 2 - 1, text);
        } else {
            p.drawLine(plot.left() - 3, y, plot.left(), y);
            p.drawText(plot.left() - 5 - fm.horizontalAdvance(text), y + fm.ascent() / 2 - 1, text);
        }
    }
    // the axis title along the edge
    p.save();
    const QString& title = right ? right_title_ : left_title_;
    if (right) {
        // Both titles turn a quarter counter-clockwise and centre on the plot's middle; the right
        // one hugs the widget's right edge.
        p.translate(width() - fm.descent() - 2, plot.center().y());
        p.rotate(-90);
    } else {
        p.translate(fm.ascent(), plot.center().y());
        p.rotate(-90);
    }
    p.drawText(-fm.horizontalAdvance(title) / 2, 0, title);
    p.restore();
}

void DatedBarChart::paintLabels(QPainter& p, const QRect& plot) {
    if (!labels_ || labels_->isEmpty() || count() == 0) return;
    const QFontMetrics fm = p.fontMetrics();
    // Only as many labels as both lists hold are drawn, so a short label list is never read past
    // its end.
    const int n = std::min(count(), static_cast<int>(labels_->size()));
    // The stride is measured on a full-width date pattern plus 8 px, not on each label's own text.
    const double label_px = fm.horizontalAdvance(QStringLiteral("00.00.0000")) + 8;
    const int stride = LabelStride(count(), plot.width(), label_px);
    const double slot = static_cast<double>(plot.width()) / count();
    int last_right = -1000;  // a label clamped into the widget must not cover the one before
    for (int i = 0; i < n; i += stride) {
        const QString& text = (*labels_)[i];
        const int w = fm.horizontalAdvance(text);
        const int x = plot.left() + static_cast<int>((i + 0.5) * slot);
        const int left = std::clamp(x - w / 2, 0, std::max(0, width() - w));
        // A label pushed inward by the clamp could cover the previous one; such a label, and its
        // tick, are skipped unless 4 px remain.
        if (left < last_right + 4) continue;
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        p.drawText(left, plot.bottom() + 4 + fm.ascent(), text);
        last_right = left + w;
    }
}

void DatedBarChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    QFont f = font();
    f.setPointSize(8);
    p.setFont(f);
    const QRect plot = plotRect();
    p.setPen(text_);
    {
        QFont t = f;
        t.setBold(true);
        p.setFont(t);
        p.drawText(QRect(0, 2, width(), kTopMargin - 4), Qt::AlignHCenter | Qt::AlignVCenter,
                   title_);
        p.setFont(f);
    }

    // bars
    const int n = count();
    // Without a positive maximum the heights cannot be scaled, so no bars are painted.
    if (n > 0 && left_max_ > 0) {
        const double slot = static_cast<double>(plot.width()) / n;
        // Bars take 70% of their slot and are never narrower than 1 px.
        const double bar = std::max(1.0, slot * 0.7);
        for (int i = 0; i < n; ++i) {
            // Values are clamped to 0..left_max_; e.g. 1.5 with max 3 on a 200 px plot gives 100
            // px, and negatives draw nothing.
            const double v = std::clamp(values_[static_cast<std::size_t>(i)], 0.0, left_max_);
            const int h = static_cast<int>(std::lround(v / left_max_ * plot.height()));
            if (h <= 0) continue;
            const double x = plot.left() + i * slot + (slot - bar) / 2;
            p.fillRect(QRectF(x, plot.bottom() + 1 - h, bar, h),
                       i == marked_ ? bar_colour_.darker(170) : bar_colour_);
        }
    }
    // durations on the right axis
    if (hasRightAxis() && right_max_ > 0 && n > 0) {
        const double slot = static_cast<double>(plot.width()) / n;
        QPolygonF line;
        line.reserve(n);
        // Only as many points as there are both bars and points are joined, each at its bar's slot
        // centre.
        for (int i = 0; i < std::min<int>(n, static_cast<int>(points_.size())); ++i) {
            const double v = std::clamp(points_[static_cast<std::size_t>(i)], 0.0, right_max_);
            line << QPointF(plot.left() + (i + 0.5) * slot,
                            plot.bottom() - v / right_max_ * plot.height());
        }
        p.setPen(QPen(text_, 1));
        p.drawPolyline(line);
        // Point marks are drawn only when slots are at least 4 px wide.
        if (slot >= 4)
            for (const QPointF& pt : line) p.fillRect(QRectF(pt.x() - 2, pt.y() - 2, 4, 4), text_);
    }

    p.setPen(text_);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    paintAxis(p, plot, left_max_, false);
    if (hasRightAxis()) {
        p.drawLine(plot.topRight(), plot.bottomRight());
        paintAxis(p, plot, right_max_, true);
    }
    paintLabels(p, plot);

    // The cursor is drawn only while its y lies inside the plot.
    if (cursor_on_ && cursor_y_ >= plot.top() && cursor_y_ <= plot.bottom()) {
        p.setPen(QPen(text_, 1, Qt::DashLine));
        p.drawLine(plot.left(), cursor_y_, plot.right(), cursor_y_);
        if (!cursor_text_.isEmpty()) {
            const QFontMetrics fm = p.fontMetrics();
            const int w = fm.horizontalAdvance(cursor_text_);
            const int x = cursor_right_ ? plot.right() - w - 2 : plot.left() + 2;
            // The text box sits just above the line and is filled with the background so bars do
            // not show through.
            const QRect box(x, cursor_y_ - fm.height() - 1, w, fm.height());
            p.fillRect(box, background_);
            p.setPen(text_);
            p.drawText(box, Qt::AlignCenter, cursor_text_);
        }
    }
}

}  // namespace vx
