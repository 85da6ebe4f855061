#include "views/ui/painted_chart.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/axis_step.h"
#include "analysis/ui/printf_text.h"

namespace vx {

namespace {

constexpr int kLeftMargin = 58;
constexpr int kRightMargin = 10;
constexpr int kTopMargin = 26;
constexpr int kStripHeight = 6;

}  // namespace

PaintedChart::PaintedChart(QWidget* parent) : QWidget(parent) {
    setMinimumSize(120, 100);
}

void PaintedChart::setColours(const QColor& background, const QColor& text) {
    background_ = background;
    text_ = text;
    update();
}

void PaintedChart::setTitle(const QString& title) {
    title_ = title;
    update();
}

void PaintedChart::setAxisTitles(const QString& left, const QString& bottom) {
    left_title_ = left;
    bottom_title_ = bottom;
    update();
}

void PaintedChart::setBars(std::vector<Bar> bars, bool value_marks) {
    bars_ = std::move(bars);
    value_marks_ = value_marks;
    lines_.clear();
    update();
}

void PaintedChart::setLines(std::vector<Line> lines, double x_max, int label_spacing,
                            const char* x_format) {
    lines_ = std::move(lines);
    bars_.clear();
    x_max_ = x_max > 0 && std::isfinite(x_max) ? x_max : 1;
    label_spacing_ = std::max(label_spacing, 10);
    x_format_ = x_format;
    update();
}

void PaintedChart::setBands(std::vector<Band> bands, BandStyle style) {
    bands_ = std::move(bands);
    band_style_ = style;
    update();
}

void PaintedChart::setNotes(const QString& above, const QString& below, const QColor& colour) {
    note_above_ = above;
    note_below_ = below;
    note_colour_ = colour;
    update();
}

void PaintedChart::setLeftMax(double max) {
    if (max > 0 && std::isfinite(max)) left_max_ = max;
    update();
}

bool PaintedChart::rotatedLabels() const {
    if (!lines_.empty()) return true;
    if (bars_.empty()) return false;
    const QFontMetrics fm(font());
    int widest = 0;
    for (const Bar& b : bars_) widest = std::max(widest, fm.horizontalAdvance(b.label));
    const int slot = (width() - kLeftMargin - kRightMargin) / static_cast<int>(bars_.size());
    return widest + 4 > slot;
}

int PaintedChart::bottomMargin() const {
    const QFontMetrics fm(font());
    int labels = fm.height();
    if (rotatedLabels()) {
        int widest = fm.horizontalAdvance(PrintfText(x_format_, x_max_));
        for (const Bar& b : bars_) widest = std::max(widest, fm.horizontalAdvance(b.label));
        labels = widest;
    }
    const int strip = !bands_.empty() && band_style_ == BandStyle::Strip ? kStripHeight + 2 : 0;
    return strip + labels + 6 + fm.height() + 4;
}

QRect PaintedChart::plotRect() const {
    const int h = std::max(10, height() - kTopMargin - bottomMargin());
    return QRect(kLeftMargin, kTopMargin, std::max(10, width() - kLeftMargin - kRightMargin), h);
}

QRect PaintedChart::barRect(int i) const {
    const QRect plot = plotRect();
    if (i < 0 || i >= barCount()) return {};
    const double slot = plot.width() / static_cast<double>(bars_.size());
    const int w = std::max(1, static_cast<int>(slot * 0.7));
    const int x = plot.left() + static_cast<int>(i * slot + (slot - w) / 2);
    const double v = std::clamp(bars_[static_cast<std::size_t>(i)].value, 0.0, left_max_);
    const int h = static_cast<int>(std::lround(v / left_max_ * plot.height()));
    return QRect(x, plot.bottom() + 1 - h, w, h);
}

void PaintedChart::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), background_);
    const QRect plot = plotRect();
    QFont bold = font();
    bold.setBold(true);
    p.setFont(bold);
    p.setPen(text_);
    p.drawText(QRect(0, 2, width(), kTopMargin - 4), Qt::AlignCenter, title_);
    p.setFont(font());

    if (band_style_ == BandStyle::Behind)
        for (const Band& b : bands_)
            p.fillRect(QRectF(plot.left() + b.from * plot.width(), plot.top(),
                              (b.to - b.from) * plot.width(), plot.height()),
                       b.colour);
    paintLeftAxis(p, plot);
    if (!bars_.empty()) paintBars(p, plot);
    if (!lines_.empty()) paintLines(p, plot);
    if (band_style_ == BandStyle::Strip)
        for (const Band& b : bands_)
            p.fillRect(QRectF(plot.left() + b.from * plot.width(), plot.bottom() + 2,
                              (b.to - b.from) * plot.width(), kStripHeight),
                       b.colour);

    p.setPen(text_);
    p.drawLine(plot.bottomLeft(), plot.bottomRight());
    p.drawLine(plot.topLeft(), plot.bottomLeft());
    const QFontMetrics fm(font());
    p.drawText(QRect(plot.left(), height() - fm.height() - 2, plot.width(), fm.height()),
               Qt::AlignCenter, bottom_title_);
    p.save();
    p.translate(2, plot.center().y());
    p.rotate(-90);
    p.drawText(QRect(-plot.height() / 2, 0, plot.height(), fm.height()), Qt::AlignCenter,
               left_title_);
    p.restore();

    if (!note_above_.isEmpty() || !note_below_.isEmpty()) {
        QFont small = font();
        small.setPointSize(8);
        p.setFont(small);
        p.setPen(note_colour_);
        const QFontMetrics sm(small);
        p.drawText(QRect(plot.left() + 4, plot.top() + 2, plot.width() - 8, sm.height()),
                   Qt::AlignRight, note_above_);
        p.drawText(
            QRect(plot.left() + 4, plot.bottom() - sm.height() - 2, plot.width() - 8, sm.height()),
            Qt::AlignRight, note_below_);
        p.setFont(font());
    }
}

void PaintedChart::paintLeftAxis(QPainter& p, const QRect& plot) {
    const double step = NiceAxisStep(left_max_, 5);
    const QFontMetrics fm(font());
    QColor grid = text_;
    grid.setAlpha(50);
    for (int k = 0; k * step <= left_max_ * 1.0001; ++k) {
        const double v = k * step;
        const int y = plot.bottom() - static_cast<int>(std::lround(v / left_max_ * plot.height()));
        p.setPen(grid);
        if (k > 0) p.drawLine(plot.left() + 1, y, plot.right(), y);
        p.setPen(text_);
        p.drawLine(plot.left() - 3, y, plot.left(), y);
        const QString text = step < 1 ? QString::number(v, 'f', step < 0.1 ? 2 : 1)
                                      : QString::number(static_cast<long long>(std::lround(v)));
        p.drawText(
            QRect(fm.height() + 2, y - fm.height() / 2, plot.left() - fm.height() - 7, fm.height()),
            Qt::AlignRight | Qt::AlignVCenter, text);
    }
}

void PaintedChart::paintBars(QPainter& p, const QRect& plot) {
    const QFontMetrics fm(font());
    const int n = barCount();
    const double slot = plot.width() / static_cast<double>(n);
    const bool rotated = rotatedLabels();
    // turned labels stand one text height apart: one in every `every` bars is labelled
    const int every =
        rotated ? std::max(1, static_cast<int>(std::ceil((fm.height() + 2) / slot))) : 1;
    const int strip = !bands_.empty() && band_style_ == BandStyle::Strip ? kStripHeight + 2 : 0;
    const int label_top = plot.bottom() + 4 + strip;
    for (int i = 0; i < n; ++i) {
        const Bar& b = bars_[static_cast<std::size_t>(i)];
        const QRect r = barRect(i);
        if (r.height() > 0) {
            p.fillRect(r, b.colour);
            p.setPen(text_);
            p.drawRect(r.adjusted(0, 0, -1, -1));
        }
        if (value_marks_) {
            p.setPen(text_);
            const QString mark = QString::number(b.value, 'f', 0);
            p.drawText(QRect(r.left() - 20, r.top() - fm.height() - 2, r.width() + 40, fm.height()),
                       Qt::AlignCenter, mark);
        }
        if (i % every != 0) continue;
        p.setPen(text_);
        const int centre = plot.left() + static_cast<int>((i + 0.5) * slot);
        if (!rotated) {
            p.drawText(QRect(centre - static_cast<int>(slot / 2), label_top, static_cast<int>(slot),
                             fm.height()),
                       Qt::AlignCenter, b.label);
        } else {
            p.save();
            p.translate(centre + fm.ascent() / 2, label_top);
            p.rotate(-90);
            p.drawText(QPoint(-fm.horizontalAdvance(b.label), 0), b.label);
            p.restore();
        }
    }
}

void PaintedChart::paintLines(QPainter& p, const QRect& plot) {
    const QFontMetrics fm(font());
    const int labels = std::max(1, plot.width() / label_spacing_);
    p.setPen(text_);
    for (int k = 0; k <= labels; ++k) {
        const double v = x_max_ * k / labels;
        const int x = plot.left() + static_cast<int>(std::lround(v / x_max_ * plot.width()));
        p.drawLine(x, plot.bottom(), x, plot.bottom() + 3);
        const QString text = PrintfText(x_format_, v).trimmed();
        p.save();
        p.translate(x + fm.ascent() / 2, plot.bottom() + 5);
        p.rotate(-90);
        p.drawText(QPoint(-fm.horizontalAdvance(text), 0), text);
        p.restore();
    }
    p.save();
    p.setClipRect(plot);
    for (const Line& line : lines_) {
        if (line.points.size() < 2) continue;
        QPolygonF poly;
        poly.reserve(static_cast<qsizetype>(line.points.size()));
        for (const QPointF& pt : line.points)
            poly << QPointF(plot.left() + pt.x() / x_max_ * plot.width(),
                            plot.bottom() + 1 - pt.y() / left_max_ * plot.height());
        p.setPen(QPen(line.colour, line.width));
        p.drawPolyline(poly);
    }
    p.restore();
}

void PaintedChart::mousePressEvent(QMouseEvent* e) {
    Q_EMIT pressed(e->position().toPoint(), e->button());
}

void PaintedChart::mouseDoubleClickEvent(QMouseEvent* e) {
    Q_EMIT doubleClicked(e->position().toPoint());
}

}  // namespace vx
