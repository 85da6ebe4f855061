#include "views/column_decimation.h"

#include <array>
#include <cmath>

namespace vx {

void DecimateColumns(std::span<const PixelPointF> in, std::vector<PixelPointF>& out) {
    out.clear();
    std::size_t i = 0;
    while (i < in.size()) {
        const double column = std::floor(in[i].x);
        std::size_t lo = i, hi = i, end = i + 1;
        while (end < in.size() && std::floor(in[end].x) == column) {
            if (in[end].y < in[lo].y) lo = end;
            if (in[end].y > in[hi].y) hi = end;
            ++end;
        }
        std::array<std::size_t, 4> keep = {i, std::min(lo, hi), std::max(lo, hi), end - 1};
        std::size_t last = in.size();
        for (std::size_t k : keep)
            if (k != last) {
                out.push_back(in[k]);
                last = k;
            }
        i = end;
    }
}

}  // namespace vx
