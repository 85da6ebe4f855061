#include "analysis/axis_step.h"

#include <cmath>
#include <initializer_list>

namespace vx {

double NiceAxisStep(double span, int wanted, bool two_and_a_half) {
    if (!(span > 0) || !std::isfinite(span) || wanted < 1) return 1;
    const double raw = span / wanted;
    const double power = std::pow(10.0, std::floor(std::log10(raw)));
    for (double m : {1.0, 2.0, 2.5, 5.0}) {
        if (m == 2.5 && !two_and_a_half) continue;
        if (raw <= m * power) return m * power;
    }
    return 10 * power;
}

}  // namespace vx
