#include "analysis/temperature.h"

#include <algorithm>
#include <cmath>

namespace vx {

bool HasTemperature(const Trip& trip, int first, int last) {
    first = std::max(first, 1);
    last = std::min({last, trip.count - 1, static_cast<int>(trip.records.size()) - 1});
    for (int i = first; i <= last; ++i) {
        const float t = trip.records[static_cast<std::size_t>(i)].temperature_c;
        if (std::isfinite(t) && t != 0) return true;
    }
    return false;
}

bool HasTemperatureAverage(float average_c) {
    return std::isfinite(average_c) && average_c != 0;
}

}  // namespace vx
