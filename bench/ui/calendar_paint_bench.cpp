// The calendar window at 1920 x 1080 on 999 trips: a full repaint of the grid (every visible
// day cell drawn into its image, pictures stamped, copied to the grid; target: under 16 ms).
#include <benchmark/benchmark.h>

#include <QAbstractScrollArea>
#include <cstdio>

#include "app/app_state.h"
#include "bench/bench_rides.h"
#include "diary/ui/tform33.h"
#include "trip/trip_list.h"

namespace {

void FillTrips(vx::AppState& app) {
    vx::bench::ListDailyTrips(app, [&app](int n, vx::CivilDate d) {
        char line[64];
        std::snprintf(line, sizeof line, "%04d%02d%02d_093015%d_ANNA;%03d;", d.year, d.month, d.day,
                      n % 5 == 0 ? 2 : 0, n);
        vx::TripSummary& s = app.trips.store.summaries[n];
        s.total_time_s = 3600;
        s.distance_km = 30;
        s.np_w = 200;
        s.tss = 50;
        vx::ZoneTimes& z = app.trips.store.zone_times[n];
        z.seconds = {0, 1200, 1200, 1200};
        z.marker = vx::kSummaryRecordMarker;
        return std::string(line);
    });
    app.settings.calendar_profiles[0] = 3;  // five lines
    for (int k = 1; k <= 5; ++k) app.settings.calendar_profiles[static_cast<std::size_t>(k)] = k;
}

void BM_CalendarFullRepaint1920(benchmark::State& state) {
    vx::AppState app;
    FillTrips(app);
    vx::TForm33 calendar(app);
    calendar.resize(1920, 1080);
    calendar.openFromMainWindow();
    for (auto _ : state) benchmark::DoNotOptimize(calendar.CalGrid->viewport()->grab().size());
}
BENCHMARK(BM_CalendarFullRepaint1920)->Unit(benchmark::kMillisecond);

}  // namespace
