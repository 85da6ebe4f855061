// Time in training zones for the zone bars and the zone charts of several trips.
#pragma once

#include <array>
#include <cstdint>

#include "analysis/power_profile.h"
#include "trip/summary_records.h"
#include "trip/trip.h"
#include "trip/zone_table.h"

namespace vx {

constexpr int kZoneBarBins = 9;  // "NULL", "Zone1".."Zone7", and bin 8 above the last bound

// The bin of a value in the zone bars, with zones_shown bins drawn: 0 or below is bin 0;
// otherwise the first k in 1..7 with value <= c_k, where c_k = bounds[k] below zones_shown - 1
// and bounds[zones_shown - 1] from there on; else bin 8. A value equal to a bound stays in the
// lower zone.
int ZoneBarBin(float value, const ZoneBlock& bounds, int zones_shown);

// Heart-rate bike bounds for a trip recorded with power: the rider's heart-rate bike
// percentages of the trip's bike threshold heart rate, or of the rider's when the trip's is
// below 30.
ZoneBlock HeartRateBikeBounds(const Trip& trip, const RiderZones& rider_zones);

struct ZoneBarTimes {
    std::array<std::int64_t, kZoneBarBins> seconds{};
    std::int64_t total_s = 0;  // records x interval
};

// The bin times of records first..last, counting the heart rate or the power.
ZoneBarTimes CountZoneBars(const Trip& trip, RecordRange range, bool heart_rate,
                           const ZoneBlock& bounds, int zones_shown);

// The zone times of a trip as the zone charts count them, into a record of the caller's (the
// stored record is never touched): under the heart-rate bike filter (1) a trip recorded with
// power is counted by heart rate against HeartRateBikeBounds; otherwise the trip's own bounds
// and the value of its sport type.
ZoneTimes ChartZoneTimes(const Trip& trip, int sport_filter, const RiderZones& rider_zones);

}  // namespace vx
