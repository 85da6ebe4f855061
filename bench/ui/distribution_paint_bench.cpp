// The first paint of the scatter and distribution charts on a trip of 199999 records (target:
// no visible wait, well under 100 ms): the scatter window opened on the trip and grabbed, and
// the chart canvas with the profile's three lines and a cloud of points coloured per point.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "analysis/ui/plot_canvas.h"
#include "analysis/ui/tform52.h"
#include "app/app_state.h"
#include "bench/bench_rides.h"

namespace {

std::unique_ptr<vx::Trip> LongTrip() {
    // Every record gets time i and distance i * 0.008. The signals are sines of different periods,
    // and power also adds the term i * 7919 % 61, which lies between 0 and 60.
    auto t = vx::bench::FilledTrip(vx::kMaxTripCount, [](std::int32_t i, vx::TripRecord& r) {
        r.time_s = i;
        r.distance_km = i * 0.008f;
        r.power_w = static_cast<float>(220 + 120 * std::sin(i / 97.0) + (i * 7919 % 61));
        r.cadence_rpm = static_cast<float>(85 + 20 * std::sin(i / 53.0));
        r.speed_kmh = static_cast<float>(30 + 8 * std::cos(i / 300.0));
        r.altitude_m = static_cast<float>(400 + 150 * std::sin(i / 2000.0));
    });
    t->zone_bounds = {5555, 137, 187, 225, 262, 300, 375};
    return t;
}

void BM_ScatterFirstPaint(benchmark::State& state) {
    vx::AppState app;
    const auto trip = LongTrip();
    vx::TForm52 scatter(app);
    scatter.resize(1200, 700);
    // Argument 1 also clicks SB_PR after every open, so the grab paints the view that click
    // selects. Argument 0 paints the view as opened.
    const bool torque = state.range(0) == 1;
    for (auto _ : state) {
        // Open is called inside the timed loop, so each iteration measures opening plus the first
        // paint.
        scatter.Open(*trip, QStringLiteral("bench"));
        if (torque) scatter.SB_PRClick();
        benchmark::DoNotOptimize(scatter.grab().size());
    }
}
BENCHMARK(BM_ScatterFirstPaint)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_CanvasProfileAndCloud(benchmark::State& state) {
    vx::PlotCanvas canvas;
    canvas.resize(1200, 700);
    // With n = 200000 and 0.008 per point, the x axis runs from 0 to 1600 km.
    const int n = 200000;
    // The three series are rebuilt inside the timed loop, so the time includes generating 600000
    // points and 200000 colours as well as painting.
    for (auto _ : state) {
        canvas.clear();
        canvas.x = {0, n * 0.008, QStringLiteral("km"), {}, 0, {}};
        // The y range of -16 to 16 holds all three series. Their largest values are 10 for
        // terrain, 8 + 1.2 for gradient and 12 for the cloud.
        canvas.y = {-16, 16, QStringLiteral("%"), {}, 0, {}};
        vx::PlotSeries terrain{
            QStringLiteral("terrain"), Qt::darkYellow, vx::PlotKind::Line, {}, {}, 2};
        vx::PlotSeries gradient{
            QStringLiteral("gradient"), Qt::blue, vx::PlotKind::Line, {}, {}, 1};
        vx::PlotSeries cloud{QStringLiteral("cloud"), Qt::green, vx::PlotKind::Points, {}, {}, 2};
        for (int i = 0; i < n; ++i) {
            terrain.points.push_back({i * 0.008, 10 * std::sin(i / 2000.0)});
            gradient.points.push_back({i * 0.008, 8 * std::sin(i / 300.0) + (i % 13) * 0.1});
            cloud.points.push_back({i * 0.008, 12 * std::cos(i / 150.0)});
            // The green channel cycles through 55 to 254 with i % 200, giving each cloud point its
            // own colour.
            cloud.colours.push_back(qRgb(0, 55 + i % 200, 0));
        }
        canvas.series = {std::move(terrain), std::move(gradient), std::move(cloud)};
        benchmark::DoNotOptimize(canvas.grab().size());
    }
}
BENCHMARK(BM_CanvasProfileAndCloud)->Unit(benchmark::kMillisecond);

}  // namespace
