#include "analysis/hr_tss.h"

#include <cmath>

#include "analysis/evaluation_passes.h"

namespace vx {

double HeartRateThreshold(const Trip& trip, const RiderZones& rider_zones) {
    const bool run = NormalizeSportType(RecordedSportType(trip)) == 2;
    // the header is record 0: the bike threshold sits in the heart-rate field, the run
    // threshold in the altitude field
    const double header = Sample(run ? trip.records[0].altitude_m : trip.records[0].heart_rate_bpm);
    if (header > 0) return header;
    return rider_zones[run ? 2 : 1][0];
}

std::optional<double> HeartRateTss(const Trip& trip, const RiderZones& rider_zones) {
    const double threshold = HeartRateThreshold(trip, rider_zones);
    if (!(threshold > 0)) return std::nullopt;
    const double hours = SampleInterval(trip) / 3600.0;
    const int last = LastSample(trip);
    double sum = 0;
    bool any = false;
    for (int i = 1; i <= last; ++i) {
        const double hr = Sample(trip.records[static_cast<std::size_t>(i)].heart_rate_bpm);
        if (hr <= 0) continue;
        any = true;
        sum += hours * (hr / threshold) * (hr / threshold) * 100.0;
    }
    if (!any) return std::nullopt;
    return sum;
}

}  // namespace vx
