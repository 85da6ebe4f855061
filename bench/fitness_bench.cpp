// Fitness, fatigue and form over ten years of trips (target: under 10 ms).
#include <benchmark/benchmark.h>

#include <cstdio>

#include "analysis/fitness_series.h"
#include "diary/calendar_origin.h"
#include "trip/trip_list.h"

namespace {

constexpr int kDays = 3653;  // ten years

// Ten years of daily loads: a ride on four days of five, two on every seventh day.
std::vector<vx::DatedLoad> TenYears() {
    std::vector<vx::DatedLoad> loads;
    const double first = vx::SerialDate(2015, 1, 1);
    for (int d = 0; d < kDays; ++d) {
        if (d % 5 == 4) continue;
        loads.push_back({first + d + 0.4, 40.0 + d % 90});
        if (d % 7 == 6) loads.push_back({first + d + 0.7, 30});
    }
    return loads;
}

void BM_FitnessSeriesTenYears(benchmark::State& state) {
    const std::vector<vx::DatedLoad> loads = TenYears();
    const double today = vx::SerialDate(2025, 1, 1);
    for (auto _ : state) benchmark::DoNotOptimize(vx::FitnessSeries(loads, today).size());
    state.counters["loads"] = static_cast<double>(loads.size());
}
BENCHMARK(BM_FitnessSeriesTenYears)->Unit(benchmark::kMillisecond);

// The same from a full trip list (999 trips spread over ten years) and its summary store.
void BM_FitnessSeriesFromTheStore(benchmark::State& state) {
    vx::TripList list;
    vx::SummaryStore store;
    const double first = vx::SerialDate(2015, 1, 1);
    for (int n = 1; n <= vx::kMaxTripNumber; ++n) {
        const vx::CivilDate c = vx::CivilDateOf(first + (n - 1) * 3.65);
        char line[64];
        std::snprintf(line, sizeof line, "%04d%02d%02d_0930150_ANNA;%03d;", c.year, c.month, c.day,
                      n);
        list.lines.push_back(line);
        store.summaries[n].tss = 60;
        store.zone_times[n].marker = vx::kSummaryRecordMarker;
    }
    list.lines.push_back("ERASED :");
    vx::ParseTripList(list, false);
    const double today = vx::SerialDate(2025, 1, 1);
    for (auto _ : state)
        benchmark::DoNotOptimize(vx::FitnessSeries(vx::TripLoads(list, store), today).size());
}
BENCHMARK(BM_FitnessSeriesFromTheStore)->Unit(benchmark::kMillisecond);

}  // namespace
