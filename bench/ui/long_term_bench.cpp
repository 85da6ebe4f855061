// The long-term graphs window at 1600 x 1000 on 999 trips: opening it for the whole trip list
// (entries collected, six charts filled and painted; target: under 200 ms), and the fitness
// chart over the same list.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "app/app_state.h"
#include "bench/bench_rides.h"
#include "diary/calendar_origin.h"
#include "trip/trip_list.h"
#include "views/ui/tform35.h"

namespace {

void FillTrips(vx::AppState& app) {
    vx::bench::ListDailyTrips(app, [&app](int n, vx::CivilDate d) {
        char line[64];
        std::snprintf(line, sizeof line, "%04d%02d%02d_0930150_ANNA;%03d;*ride", d.year, d.month,
                      d.day, n);
        vx::TripSummary& s = app.trips.store.summaries[n];
        s.total_time_s = 1800 + 7 * n;
        s.distance_km = 20 + n % 60;
        s.avg_power_nonzero_w = 150 + n % 90;
        s.avg_speed_kmh = 25 + n % 10;
        s.ascent_m = 100 + n % 700;
        s.avg_cadence = 85;
        s.avg_hr = 140;
        s.np_w = 200;
        s.tss = 40 + n % 70;
        app.trips.store.zone_times[n].marker = vx::kSummaryRecordMarker;
        return std::string(line);
    });
}

void BM_LongTermOpen999Trips(benchmark::State& state) {
    vx::AppState app;
    FillTrips(app);
    vx::TForm35 window(app);
    window.resize(1600, 1000);
    const std::vector<std::string> lines(app.trips.list.lines.begin(),
                                         app.trips.list.lines.end() - 1);
    for (auto _ : state) {
        window.OpenTripList(lines);
        benchmark::DoNotOptimize(window.grab().size());
    }
    state.counters["bars"] = static_cast<double>(window.entries().size());
    // VELOMATIX_BENCH_SHOT=FILE.png keeps a picture of the window for a look
    if (qEnvironmentVariableIsSet("VELOMATIX_BENCH_SHOT"))
        window.grab().save(qEnvironmentVariable("VELOMATIX_BENCH_SHOT"));
}
BENCHMARK(BM_LongTermOpen999Trips)->Unit(benchmark::kMillisecond);

void BM_LongTermFitnessChart(benchmark::State& state) {
    vx::AppState app;
    FillTrips(app);
    vx::TForm35 window(app);
    window.resize(1600, 1000);
    window.OpenPlain(0, 999);
    for (auto _ : state) {
        window.OpenFitness();
        benchmark::DoNotOptimize(window.grab().size());
    }
}
BENCHMARK(BM_LongTermFitnessChart)->Unit(benchmark::kMillisecond);

}  // namespace
