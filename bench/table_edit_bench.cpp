// The data table's heavy edits on a trip of 199999 samples: deleting 100000 rows, and Save
// (zone bounds, the whole file through a temporary file).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <memory>

#include "bench/bench_rides.h"
#include "trip/settings.h"
#include "views/table_save.h"
#include "views/trip_editor.h"

namespace fs = std::filesystem;

namespace {

// The original trip is kept unchanged, so every iteration deletes from a full-length copy.
void BM_DataTableDelete100000Rows(benchmark::State& state) {
    const auto original = vx::bench::SwingingLongTrip();
    auto t = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        // The copy is made with the clock paused, so only DeleteSamples is timed.
        state.PauseTiming();
        *t = *original;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vx::DeleteSamples(*t, 1, 100000).ok);
    }
}
BENCHMARK(BM_DataTableDelete100000Rows)->Unit(benchmark::kMillisecond);

void BM_DataTableSave(benchmark::State& state) {
    // Every iteration saves to the same T.DEO in a per-process folder, so each save replaces the
    // previous file.
    const fs::path dir = fs::temp_directory_path() / ("velomatix-save-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto t = vx::bench::SwingingLongTrip();
    // Default settings supply the current zones that the save writes with the trip.
    const vx::Settings settings = vx::DefaultSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vx::SaveEditedTrip(*t, (dir / "T.DEO").string(), settings.current_zones()).ok);
    fs::remove_all(dir);
}
BENCHMARK(BM_DataTableSave)->Unit(benchmark::kMillisecond);

}  // namespace
