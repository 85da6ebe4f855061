// The data table's heavy edits on a trip of 199999 samples: deleting 100000 rows, and Save
// (zone bounds, the whole file through a temporary file).
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <cmath>
#include <filesystem>
#include <memory>

#include "trip/settings.h"
#include "views/table_save.h"
#include "views/trip_editor.h"

namespace fs = std::filesystem;

namespace {

std::unique_ptr<vx::Trip> LongTrip() {
    auto t = std::make_unique<vx::Trip>();
    t->count = vx::kMaxTripCount;
    for (int i = 1; i < t->count; ++i) {
        vx::TripRecord& r = t->records[static_cast<std::size_t>(i)];
        r.time_s = i;
        r.distance_km = i * 0.008f;
        r.power_w = 200 + 50 * std::sin(i / 30.0f);
        r.heart_rate_bpm = 140;
    }
    return t;
}

void BM_DataTableDelete100000Rows(benchmark::State& state) {
    const auto original = LongTrip();
    auto t = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        state.PauseTiming();
        *t = *original;
        state.ResumeTiming();
        benchmark::DoNotOptimize(vx::DeleteSamples(*t, 1, 100000).ok);
    }
}
BENCHMARK(BM_DataTableDelete100000Rows)->Unit(benchmark::kMillisecond);

void BM_DataTableSave(benchmark::State& state) {
    const fs::path dir = fs::temp_directory_path() / ("velomatix-save-" + std::to_string(getpid()));
    fs::create_directories(dir);
    const auto t = LongTrip();
    const vx::Settings settings = vx::DefaultSettings();
    for (auto _ : state)
        benchmark::DoNotOptimize(
            vx::SaveEditedTrip(*t, (dir / "T.DEO").string(), settings.current_zones()).ok);
    fs::remove_all(dir);
}
BENCHMARK(BM_DataTableSave)->Unit(benchmark::kMillisecond);

}  // namespace
