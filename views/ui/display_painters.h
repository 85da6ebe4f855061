// Paints the display items of the single-trip view into its cached image.
#pragma once

#include <QPainter>

#include "views/view_display_scene.h"

namespace vx {

QColor DisplayColour(std::int32_t c);
// Rects, lines and ellipses first, then the curves (clipped to the plot), then the texts.
void PaintDisplayLayer(QPainter& p, const DisplayLayer& layer, const PlotArea& plot);

}  // namespace vx
