#include "import/clear_channels.h"

#include <cstddef>
#include <cstdint>

namespace vx {

void ClearChannel(Trip& trip, float TripRecord::*field) {
    for (std::int32_t i = 1; i <= trip.count && std::size_t(i) < trip.records.size(); ++i)
        trip.records[i].*field = 0;
}

void ClearRunChannels(Trip& trip) {
    ClearChannel(trip, &TripRecord::power_w);
    ClearChannel(trip, &TripRecord::cadence_rpm);
}

}  // namespace vx
