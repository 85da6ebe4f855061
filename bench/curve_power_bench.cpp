// Curve preparation and the power model on the longest trip (199999 records).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>

#include "analysis/curve_channels.h"
#include "analysis/power_model.h"
#include "bench/bench_rides.h"
#include "views/curve_climb_rate.h"
#include "views/curve_force_zones.h"

namespace {

// Times one full preparation of the curve channels on the hilly longest trip: force zones,
// smoothing and climb rate, reusing the same CurveChannels on each iteration.
void BM_PrepareAllChannels(benchmark::State& state) {
    auto trip = vx::bench::HillyLongTrip();
    const vx::CurveSource source = vx::CurveSourceOf(*trip);
    vx::SmoothingLevels levels{};
    // Every smoothing level is set to 6.
    levels.fill(6);
    vx::RiderZones zones{};
    // Only entries 8 and 9 of sport 0 are set, to 70 and 90; all other zone values stay zero.
    zones[0][8] = 70;
    zones[0][9] = 90;
    vx::CurveChannels channels;
    for (auto _ : state) {
        vx::MarkForceZones(source, zones, channels);
        vx::PrepareChannels(source, levels, 1.0, channels);
        // Climb rate over the whole trip, from record 0 to count.
        vx::ComputeClimbRate(source, 0, trip->count, channels);
        benchmark::DoNotOptimize(channels.gradient.data());
    }
}
BENCHMARK(BM_PrepareAllChannels)->Unit(benchmark::kMillisecond);

void BM_ModelPowerApplyWithCsv(benchmark::State& state) {
    auto trip = vx::bench::HillyLongTrip();
    // The altitude mean is derived once before the loop, so only the power model is timed.
    const std::vector<float> a = vx::AltitudeMean(vx::CurveSourceOf(*trip));
    // The process id in the name keeps concurrent runs from sharing the CSV; the file is removed
    // after the loop.
    const std::string csv = (std::filesystem::temp_directory_path() /
                             ("velomatix-bench-" + std::to_string(getpid()) + ".CSV"))
                                .string();
    vx::PowerModelParams params;
    for (auto _ : state) {
        vx::PowerModelRun run = vx::ComputeModelPower(*trip, a, params, true, csv);
        if (!run.csv_written) state.SkipWithError("CSV not written");
        benchmark::DoNotOptimize(run.power.data());
    }
    std::filesystem::remove(csv);
}
BENCHMARK(BM_ModelPowerApplyWithCsv)->Unit(benchmark::kMillisecond);

}  // namespace
