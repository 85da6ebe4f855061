// The power/heart-rate regression on the longest trip (199999 records) at 1920 x 1080: opening
// it in the phase view (smoothing, scan, first paint) and a repaint of each view (the curves
// of a pixel column drawn as one stroke; target: under 50 ms).
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "analysis/ui/tform16.h"
#include "app/app_state.h"

namespace {

std::unique_ptr<vx::Trip> LongTrip() {
    auto trip = std::make_unique<vx::Trip>();
    trip->count = vx::kMaxTripCount;
    for (int k = 1; k < trip->count; ++k) {
        vx::TripRecord& r = trip->records[static_cast<std::size_t>(k)];
        r.time_s = k;
        r.power_w = 200 + 80 * std::sin(k / 90.0f) + static_cast<float>(k % 13);
        r.heart_rate_bpm = 140 + 20 * std::sin((k - 30) / 90.0f);
        r.altitude_m = 300 + 100 * std::sin(k / 5000.0f);
    }
    return trip;
}

void BM_RegressionOpenAndFirstPaint(benchmark::State& state) {
    vx::AppState app;
    vx::TForm16 window(app);
    window.resize(1920, 1080);
    for (auto _ : state) {
        window.Open(LongTrip(), QStringLiteral("bench"), 0);
        benchmark::DoNotOptimize(window.Chart->grab().size());
    }
}
BENCHMARK(BM_RegressionOpenAndFirstPaint)->Unit(benchmark::kMillisecond);

void BM_RegressionRepaint(benchmark::State& state) {
    vx::AppState app;
    vx::TForm16 window(app);
    window.resize(1920, 1080);
    window.Open(LongTrip(), QStringLiteral("bench"), 0);
    vx::CommandButton* views[] = {window.SB_03, window.SB_01, window.SB_04, window.SB_02};
    views[state.range(0)]->click();
    for (auto _ : state) benchmark::DoNotOptimize(window.Chart->grab().size());
}
BENCHMARK(BM_RegressionRepaint)->DenseRange(0, 3)->Unit(benchmark::kMillisecond);

}  // namespace
