/*
 * Turns a display layer of integer items into painter calls, with colours packed as red in the low
 * byte, green next and blue third. Filled shapes and lines come first, then curves clipped to the
 * plot, then unclipped texts, so later groups cover earlier ones. The painter's state is saved and
 * restored around the whole pass.
 */
#include "views/ui/display_painters.h"

namespace vx {

QColor DisplayColour(std::int32_t c) {
    return QColor(c & 0xFF, (c >> 8) & 0xFF, (c >> 16) & 0xFF);
}

void PaintDisplayLayer(QPainter& p, const DisplayLayer& layer, const PlotArea& plot) {
    if (layer.empty()) return;
    p.save();
    for (const DisplayRect& r : layer.rects)
        p.fillRect(r.x, r.y, r.width, r.height, DisplayColour(r.colour));
    for (const DisplayLine& l : layer.lines) {
        p.setPen(QPen(DisplayColour(l.colour), l.width));
        p.drawLine(l.x0, l.y0, l.x1, l.y1);
    }
    p.setPen(Qt::NoPen);
    for (const DisplayEllipse& e : layer.ellipses) {
        p.setBrush(DisplayColour(e.colour));
        // The item's width and height are diameters, while drawEllipse takes radii around the
        // centre.
        p.drawEllipse(QPoint(e.cx, e.cy), e.width / 2, e.height / 2);
    }
    p.setBrush(Qt::NoBrush);
    // curves stay inside the plot; marks and texts may stand beside it
    p.setClipRect(PlotArea::kLeft, PlotArea::kTop, plot.width + 1, plot.height + 1);
    std::vector<QPoint> points;
    for (const DisplayCurve& c : layer.curves) {
        points.resize(c.points.size());
        for (std::size_t i = 0; i < c.points.size(); ++i)
            points[i] = QPoint(c.points[i].x, c.points[i].y);
        p.setPen(QPen(DisplayColour(c.colour), c.pen_width,
                      c.dotted ? Qt::DotLine : Qt::SolidLine));
        p.drawPolyline(points.data(), static_cast<int>(points.size()));
    }
    p.setClipping(false);
    const QFontMetrics fm(p.font());
    for (const DisplayText& t : layer.texts) {
        const QString text = QString::fromStdString(t.text);
        const int w = fm.horizontalAdvance(text);
        int x = t.centred ? t.x - w / 2 : t.x;
        // A text that would pass fit_right is right-aligned at alt_x instead; a fit_right of 0 or
        // less turns this off.
        if (t.fit_right > 0 && x + w > t.fit_right) x = t.alt_x - w;
        p.setPen(DisplayColour(t.colour));
        // t.y is the text's top, and adding the ascent moves it to the baseline.
        p.drawText(x, t.y + fm.ascent(), text);
    }
    p.restore();
}

}  // namespace vx
