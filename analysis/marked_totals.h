// The totals of the marked trips: sums, time-weighted averages and maxima of their summaries.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "trip/summary_store.h"

namespace vx {

// A stored NP above this is not plausible; it is cleared together with IF and TSS.
constexpr float kMaxPlausibleNp = 2000.0f;

struct MarkedTotals {
    int entries = 0;
    double distance_km = 0;
    std::int64_t time_s = 0;
    double avg_hr = 0;
    // recorded trips only
    double climb_distance_km = 0;
    double ascent_m = 0;
    std::int64_t climb_time_s = 0;
    double avg_power_w = 0;          // zero samples included
    double avg_power_nonzero_w = 0;  // zero samples left out
    double avg_power_climb_w = 0;
    double np_w = 0;
    double intensity_factor = 0;
    double avg_cadence = 0;
    double avg_speed_kmh = 0;
    double tss = 0;
    double work_kj = 0;
    double max_power_w = 0, max_hr = 0, max_cadence = 0, max_speed_kmh = 0;

    double kcal() const { return work_kj * 0.2398 * 4.5; }
    // climb distance over climb time (km/h), 0 below one second of climbing
    double climb_speed_kmh() const {
        return climb_time_s >= 1 ? climb_distance_km / climb_time_s * 3600.0 : 0.0;
    }
};

// The totals over the marked list lines (trip-list lines). Every entry with a ";" and a trip
// number adds its distance, time and (time-weighted) heart rate; recorded trips add the rest,
// averages weighted with each trip's time. A stored NP above 2000 W is cleared in the store
// together with IF and TSS first. Values that are not numbers count as 0.
MarkedTotals ComputeMarkedTotals(const std::vector<std::string>& lines, SummaryStore& store);

}  // namespace vx
