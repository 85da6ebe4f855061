#include "analysis/line_fit.h"

#include <cmath>

namespace vx {

void LineSums::Add(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return;
    ++n_;
    const double dx = x - mean_x_;
    mean_x_ += dx / static_cast<double>(n_);
    mean_y_ += (y - mean_y_) / static_cast<double>(n_);
    sxx_ += dx * (x - mean_x_);
    sxy_ += dx * (y - mean_y_);
}

std::optional<LineFit> LineSums::Fit() const {
    if (n_ < 2 || !(sxx_ > 0)) return std::nullopt;
    // x values that differ only by rounding carry no slope
    if (sxx_ <= 1e-12 * mean_x_ * mean_x_ * static_cast<double>(n_)) return std::nullopt;
    LineFit f;
    f.b = sxy_ / sxx_;
    f.a = mean_y_ - f.b * mean_x_;
    if (!std::isfinite(f.a) || !std::isfinite(f.b)) return std::nullopt;
    return f;
}

}  // namespace vx
