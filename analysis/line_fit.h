// Ordinary least squares of y on x: the straight line y = a + b x through a cloud of pairs.
#pragma once

#include <cstdint>
#include <optional>

namespace vx {

struct LineFit {
    double a = 0;  // y at x = 0
    double b = 0;  // slope
    double At(double x) const { return a + b * x; }
};

// Collects pairs with running means and co-moments (in double, so long series and equal
// values lose nothing to cancellation).
class LineSums {
  public:
    void Add(double x, double y);
    std::int64_t count() const { return n_; }
    // The fitted line; none with fewer than two pairs, with all x equal, or when the result
    // is not finite.
    std::optional<LineFit> Fit() const;

  private:
    std::int64_t n_ = 0;
    double mean_x_ = 0, mean_y_ = 0;
    double sxx_ = 0, sxy_ = 0;
};

}  // namespace vx
