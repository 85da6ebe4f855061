/*
 * Turns a mouse x into the loupe's marker and lines, or into the gradient tool's line and
 * rectangle, using the sample under the mouse and the view's prepared channels. Anything but the
 * time axis with a valid mapping, scale and minima gives an empty overlay.
 */
#include "views/view_tool_overlay.h"

#include <algorithm>

namespace vx {

ToolOverlay ToolOverlayAt(const TripViewModel& view, ToolMode mode, const ToolContext& c,
                          int mouse_x) {
    ToolOverlay o;
    const PlotArea& plot = view.plot();
    const XMapping& mapping = view.mapping();
    if (mode == ToolMode::None || plot.empty() || !mapping.valid ||
        view.axis_mode() != AxisMode::Time || !c.scale || !c.minima)
        return o;
    const CurveSource src = view.CurrentSource();
    const std::int32_t s = SampleAtX(plot, mapping, src, mouse_x);
    o.sample = s;
    int x = std::max(mouse_x, PlotArea::kLeft);
    // Near the right edge x is pulled inward: with image width 800, x 790 becomes 787.
    if (x > plot.image_width - 15) x = plot.image_width - 13;
    if (mode == ToolMode::Loupe) {
        o.marker_x = std::max(x, 36);
        const LoupeInput in{&src, &view.channels(), &view.visibility(), c.factors, c.window_s};
        o.lines = LoupeLines(in, c.names, s);
        return o;
    }
    const int w = GradientWindow(c.window_s);
    const GradientToolReading g = GradientToolAt(src, s, w);
    o.lines.push_back(GradientToolLine(c.names.gradient, g.value));
    const CurveAxis axis = AxisOf(TripCurve::Altitude, *c.scale, *c.minima, c.factors);
    const std::vector<float>& alt = view.channels().altitude;
    int top = PlotArea::kTop;
    // The rectangle's top sits 20 pixels above the higher of the altitude points a and b; without
    // a valid axis or altitude data it stays at the plot top.
    if (axis.valid() && static_cast<std::size_t>(std::max(g.a, g.b)) < alt.size())
        top = std::min(CurveY(plot, axis, alt[static_cast<std::size_t>(g.a)]),
                       CurveY(plot, axis, alt[static_cast<std::size_t>(g.b)])) -
              20;
    const int width = std::max(1, ToPixel(w * mapping.pixels_per_second));
    o.rect = ToolRect{x - width, top, width, std::max(plot.bottom() - top, 1)};
    return o;
}

}  // namespace vx
