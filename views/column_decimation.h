// Thinning a long polyline for drawing: the points that fall into one pixel column are
// replaced by the first, the lowest, the highest and the last of them, which with a 1-pixel pen
// draws the same picture.
#pragma once

#include <span>
#include <vector>

namespace vx {

struct PixelPointF {
    double x = 0;
    double y = 0;
    bool operator==(const PixelPointF&) const = default;
};

// Runs of consecutive points with the same whole x (pixels) keep their first, lowest, highest
// and last point, in their order, without repeats. out is replaced.
void DecimateColumns(std::span<const PixelPointF> in, std::vector<PixelPointF>& out);

}  // namespace vx
