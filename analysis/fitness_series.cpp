/*
 * Turns each trip's training stress into a day-by-day fitness series. TripLoads takes one dated
 * load per trip-list entry from the summary store. FitnessSeries drops loads with a non-finite
 * date or TSS, sorts the rest by date and walks every whole day from the first load's day on,
 * updating both averages once per day.
 */
#include "analysis/fitness_series.h"

#include <algorithm>
#include <cmath>

namespace vx {

namespace {

// A stored NP above this marks the record's power figures as invalid, so its TSS enters the series
// as 0 while its date still counts.
constexpr float kInvalidNp = 2000.0f;

}  // namespace

std::vector<FitnessDay> FitnessSeries(std::vector<DatedLoad> loads, double last_date) {
    std::vector<FitnessDay> days;
    loads.erase(std::remove_if(loads.begin(), loads.end(),
                               [](const DatedLoad& l) {
                                   return !std::isfinite(l.date) || !std::isfinite(l.tss);
                               }),
                loads.end());
    if (loads.empty()) return days;
    std::sort(loads.begin(), loads.end(),
              [](const DatedLoad& a, const DatedLoad& b) { return a.date < b.date; });
    const double first = std::floor(loads.front().date);
    // The series runs to the later of the last load's day and last_date; a non-finite last_date
    // falls back to first and so cannot shorten it.
    const double last = std::max(std::floor(loads.back().date),
                                 std::isfinite(last_date) ? std::floor(last_date) : first);
    days.reserve(static_cast<std::size_t>(last - first) + 1);
    double ctl = 0, atl = 0;
    std::size_t k = 0;
    for (double d = first; d <= last; d += 1) {
        FitnessDay day;
        day.date = d;
        // The loads are sorted, so k only moves forward: loads of one day are summed, and a day
        // without loads gets TSS 0, so both averages decay (ctl 42 with TSS 0 becomes 41).
        for (; k < loads.size() && std::floor(loads[k].date) <= d; ++k) day.tss += loads[k].tss;
        // Form is taken before today's update, from yesterday's ctl and atl.
        day.tsb = ctl - atl;
        ctl += (day.tss - ctl) / kFitnessDays;
        atl += (day.tss - atl) / kFatigueDays;
        day.ctl = ctl;
        day.atl = atl;
        days.push_back(day);
    }
    return days;
}

std::vector<DatedLoad> TripLoads(const TripList& list, const SummaryStore& store) {
    std::vector<DatedLoad> loads;
    loads.reserve(list.table.size());
    for (const TripTableEntry& e : list.table) {
        const int n = e.trip_number;
        if (n < 1 || n > kMaxTripNumber || !store.valid(n)) continue;
        const TripSummary& s = store.summaries[static_cast<std::size_t>(n)];
        loads.push_back({e.date, s.np_w > kInvalidNp ? 0.0 : static_cast<double>(s.tss)});
    }
    return loads;
}

}  // namespace vx
