#include "analysis/zone_bars.h"

#include <algorithm>
#include <cmath>

#include "analysis/evaluation_passes.h"
#include "analysis/evaluation_zones.h"
#include "trip/zone_bounds.h"

namespace vx {

int ZoneBarBin(float value, const ZoneBlock& bounds, int zones_shown) {
    if (!(value > 0)) return 0;
    const int n = std::clamp(zones_shown, 1, 8);
    for (int k = 1; k <= 7; ++k) {
        const float c = k < n - 1 ? bounds[k] : bounds[std::max(n - 1, 1)];
        if (value <= c) return k;
    }
    return 8;
}

ZoneBlock HeartRateBikeBounds(const Trip& trip, const RiderZones& rider_zones) {
    ZoneBlock bounds = trip.zone_bounds;
    float t = trip.records[0].heart_rate_bpm;  // the header's bike threshold heart rate
    if (!std::isfinite(t) || t < 30) t = rider_zones[1][0];
    ApplyZoneBounds(bounds, rider_zones[1], t);
    return bounds;
}

ZoneBarTimes CountZoneBars(const Trip& trip, RecordRange range, bool heart_rate,
                           const ZoneBlock& bounds, int zones_shown) {
    ZoneBarTimes times;
    range.first = std::max(range.first, 1);
    range.last = std::min(range.last, LastSample(trip));
    const std::int64_t dt = SampleInterval(trip);
    std::array<std::int64_t, kZoneBarBins> counts{};
    for (int i = range.first; i <= range.last; ++i) {
        const TripRecord& r = trip.records[i];
        ++counts[ZoneBarBin(Sample(heart_rate ? r.heart_rate_bpm : r.power_w), bounds,
                            zones_shown)];
    }
    for (int k = 0; k < kZoneBarBins; ++k) times.seconds[k] = counts[k] * dt;
    times.total_s = static_cast<std::int64_t>(range.size()) * dt;
    return times;
}

ZoneTimes ChartZoneTimes(const Trip& trip, int sport_filter, const RiderZones& rider_zones) {
    const std::uint8_t sport = NormalizeSportType(RecordedSportType(trip));
    const bool as_heart_rate_bike = sport_filter == 1 && sport == 0;
    const ZoneBlock bounds =
        as_heart_rate_bike ? HeartRateBikeBounds(trip, rider_zones) : trip.zone_bounds;
    const bool heart_rate = as_heart_rate_bike || sport != 0;
    ZoneTimes z;
    const int last = LastSample(trip);
    const std::int32_t dt = SampleInterval(trip);
    for (int k = 1; k <= last; ++k) {
        const TripRecord& r = trip.records[k];
        z.seconds[ZoneBin(Sample(heart_rate ? r.heart_rate_bpm : r.power_w), bounds)] += dt;
    }
    z.mode = as_heart_rate_bike ? kZoneModeHeartRateBike : sport;
    z.sample_interval_s = dt;
    z.count = last + 1;
    z.marker = kSummaryRecordMarker;
    return z;
}

}  // namespace vx
