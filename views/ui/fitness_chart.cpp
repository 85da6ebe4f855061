/*
 * Paints the fitness series onto the widget from stored state. setSeries takes the days and date
 * labels and derives one vertical range shared by all four series. paintEvent draws the title,
 * legend, TSS bars, CTL, ATL and TSB lines, date labels, marked day and axis on that range. Days
 * own equal slots of the plot width, so dayAt, dayX and the painting agree on positions. A press
 * on a day marks it and emits dayClicked.
 */
#include "views/ui/fitness_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "views/long_term_axes.h"

namespace vx {

namespace {

constexpr int kLeft = 58, kRight = 14, kTop = 46, kBottom = 22;
constexpr int kTicks = 6;

}  // namespace

QColor FitnessColour(int series) {
    switch (series) {
        case 0:
            return QColor(150, 150, 150);
        case 1:
            return QColor(0, 90, 255);
        case 2:
            return QColor(220, 0, 180);
        default:
            return QColor(238, 102, 0);
    }
}

FitnessChart::FitnessChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(300, 200);
}

void FitnessChart::setSeries(std::vector<FitnessDay> days, QStringList date_texts) {
    days_ = std::move(days);
    dates_ = std::move(date_texts);
    min_ = 0;
    max_ = 10;
    for (const FitnessDay& d : days_) {
        // The range starts at 0..10, widens to the highest value of any series and the lowest TSB,
        // then gets 5% more at both ends; e.g. lowest TSB −20 and highest CTL 80 give −21..84.
        // Only TSB can pull the minimum below zero.
        max_ = std::max({max_, d.tss, d.ctl, d.atl, d.tsb});
        min_ = std::min({min_, d.tsb});
    }
    max_ *= 1.05;
    min_ *= 1.05;
    // An old mark may not fit the new days, so it is cleared.
    marked_ = -1;
    update();
}

void FitnessChart::setTexts(const QString& title, const QStringList& legend) {
    title_ = title;
    legend_ = legend;
    update();
}

void FitnessChart::setColours(const QColor& background, const QColor& text) {
    background_ = background;
    text_ = text;
    update();
}

QRect FitnessChart::plotRect() const {
    return QRect(kLeft, kTop, std::max(1, width() - kLeft - kRight),
                 std::max(1, height() - kTop - kBottom));
}

int FitnessChart::dayAt(int x) const {
    const QRect plot = plotRect();
    return BarAt(x, plot.left(), plot.width(), static_cast<int>(days_.size()));
}

int FitnessChart::dayX(int i) const {
    const QRect plot = plotRect();
    // max(1, size) avoids dividing by zero on an empty series; e.g. 600 px over 30 days gives 20
    // px slots, with day 2 at left + 50.
    const double slot = static_cast<double>(plot.width()) / std::max<std::size_t>(1, days_.size());
    return plot.left() + static_cast<int>((i + 0.5) * slot);
}

void FitnessChart::mousePressEvent(QMouseEvent* e) {
    const int i = dayAt(static_cast<int>(e->position().x()));
    // A press outside every day keeps the current mark.
    if (i < 0) return;
    marked_ = i;
    update();
    Q_EMIT dayClicked(i);
}

void FitnessChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    QFont f = font();
    f.setPointSize(8);
    p.setFont(f);
    const QFontMetrics fm = p.fontMetrics();
    const QRect plot = plotRect();
    const double range = max_ - min_;
    // range stays positive, because min_ never rises above 0 and max_ never drops below 1.
    auto y_of = [&](double v) { return plot.bottom() - (v - min_) / range * plot.height(); };

    p.setPen(text_);
    QFont bold = f;
    bold.setBold(true);
    p.setFont(bold);
    p.drawText(QRect(0, 2, width(), 18), Qt::AlignHCenter | Qt::AlignVCenter, title_);
    p.setFont(f);
    // legend
    int lx = kLeft;
    for (int s = 0; s < legend_.size(); ++s) {
        // Swatch colours follow the legend's index, so the legend must be ordered TSS, CTL, ATL,
        // TSB to match the plot.
        p.fillRect(lx, 28, 14, 8, FitnessColour(s));
        p.setPen(text_);
        p.drawText(lx + 18, 28 + fm.ascent() - 1, legend_[s]);
        lx += 28 + fm.horizontalAdvance(legend_[s]);
    }

    const int n = static_cast<int>(days_.size());
    if (n > 0) {
        const double slot = static_cast<double>(plot.width()) / n;
        const double bar = std::max(1.0, slot * 0.7);
        // Bars grow from the zero line rather than the plot bottom, because the axis may reach
        // below zero.
        const double zero = y_of(0);
        for (int i = 0; i < n; ++i) {
            const double t = days_[static_cast<std::size_t>(i)].tss;
            // Days with zero or negative TSS get no bar.
            if (t <= 0) continue;
            const double x = plot.left() + i * slot + (slot - bar) / 2;
            p.fillRect(QRectF(x, y_of(t), bar, zero - y_of(t)),
                       i == marked_ ? FitnessColour(0).darker(160) : FitnessColour(0));
        }
        for (int s = 1; s <= 3; ++s) {
            QPolygonF line;
            line.reserve(n);
            for (int i = 0; i < n; ++i) {
                const FitnessDay& d = days_[static_cast<std::size_t>(i)];
                // Series 1 to 3 are CTL, ATL and TSB, since index 0 is the bars.
                const double v = s == 1 ? d.ctl : s == 2 ? d.atl : d.tsb;
                line << QPointF(plot.left() + (i + 0.5) * slot, y_of(v));
            }
            p.setPen(QPen(FitnessColour(s), 2));
            p.drawPolyline(line);
        }
        // date labels
        p.setPen(text_);
        // The stride is measured on a full-width date pattern plus a 10 px gap.
        const int stride = LabelStride(n, plot.width(), fm.horizontalAdvance("00.00.0000") + 10);
        for (int i = 0; i < std::min<int>(n, static_cast<int>(dates_.size())); i += stride) {
            const int x = plot.left() + static_cast<int>((i + 0.5) * slot);
            const int w = fm.horizontalAdvance(dates_[i]);
            p.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
            // The clamp keeps the first and last labels inside the widget.
            p.drawText(std::clamp(x - w / 2, 0, std::max(0, width() - w)),
                       plot.bottom() + 4 + fm.ascent(), dates_[i]);
        }
        if (marked_ >= 0 && marked_ < n) {
            p.setPen(QPen(text_, 1, Qt::DotLine));
            const int x = plot.left() + static_cast<int>((marked_ + 0.5) * slot);
            p.drawLine(x, plot.top(), x, plot.bottom());
        }
    }
    // axis with the zero line
    p.setPen(text_);
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    for (int k = 0; k <= kTicks; ++k) {
        // Six equal steps span min..max, so ticks are rarely round; e.g. −21..84 gives −21, 14, 49
        // and 84 among steps of 17.5.
        const double v = min_ + range * k / kTicks;
        const int y = static_cast<int>(std::lround(y_of(v)));
        const QString text = QString::number(v, 'f', 0);
        p.drawLine(plot.left() - 3, y, plot.left(), y);
        p.drawText(plot.left() - 5 - fm.horizontalAdvance(text), y + fm.ascent() / 2 - 1, text);
    }
    // The dashed zero line appears only when the axis reaches below zero.
    if (min_ < 0) {
        p.setPen(QPen(text_, 1, Qt::DashLine));
        const int y = static_cast<int>(std::lround(y_of(0)));
        p.drawLine(plot.left(), y, plot.right(), y);
    }
}

}  // namespace vx
