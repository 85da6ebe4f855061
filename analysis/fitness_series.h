// Fitness, fatigue and form over the days: exponentially weighted averages of the daily
// training stress (TSS) over 42 and 7 days.
#pragma once

#include <vector>

#include "trip/summary_store.h"
#include "trip/trip_list.h"

namespace vx {

constexpr double kFitnessDays = 42;  // chronic training load
constexpr double kFatigueDays = 7;   // acute training load

struct DatedLoad {
    double date = 0;  // days since 30 December 1899 (fractions ignored)
    double tss = 0;
};

struct FitnessDay {
    double date = 0;
    double tss = 0;  // sum of the day's trips
    double ctl = 0;  // fitness: ctl(d-1) + (tss(d) - ctl(d-1)) / 42
    double atl = 0;  // fatigue: atl(d-1) + (tss(d) - atl(d-1)) / 7
    double tsb = 0;  // form: ctl(d-1) - atl(d-1)
};

// One day per date from the first load's day to last_date (at least to the last load's day);
// all three are 0 before the first load. Empty without loads.
std::vector<FitnessDay> FitnessSeries(std::vector<DatedLoad> loads, double last_date);

// The loads of the list's recorded entries (trip numbers 1..999 with a valid store record),
// every sport, TSS from the summary store; an NP above 2000 W counts as invalid (TSS 0).
std::vector<DatedLoad> TripLoads(const TripList& list, const SummaryStore& store);

}  // namespace vx
