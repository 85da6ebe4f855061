// Reading and writing the longest trip a DEO file can hold (199999 records, about 8 MB).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/bench_rides.h"
#include "trip/deo_file.h"

namespace {

// The longest trip with its zone bounds.
std::unique_ptr<vx::Trip> LongTrip() {
    auto trip = vx::bench::SteadyLongTrip();
    // The bounds begin with the block marker, followed by six ascending values from 150 to 400.
    trip->zone_bounds = {vx::kZoneBlockMarker, 150, 200, 250, 300, 350, 400};
    return trip;
}

// The process id in the name gives each process its own temporary file, so parallel runs do not
// overwrite each other.
std::string BenchFile() {
    return (std::filesystem::temp_directory_path() / ("velomatix-bench-" + std::to_string(getpid()) + ".DEO")).string();
}

// Each iteration writes the trip and reads the same file back into a separate Trip object, so both
// directions are timed together.
void BM_WriteReadLongTrip(benchmark::State& state) {
    auto trip = LongTrip();
    auto loaded = std::make_unique<vx::Trip>();
    vx::RiderZones zones{};
    const std::string path = BenchFile();
    for (auto _ : state) {
        if (!vx::WriteTripPath(path, *trip)) state.SkipWithError("write failed");
        if (!vx::ReadTripPath(path, *loaded, zones)) state.SkipWithError("read failed");
        // count - 1 indexes the last record; reading its time keeps the loaded trip observable.
        benchmark::DoNotOptimize(loaded->records[loaded->count - 1].time_s);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_WriteReadLongTrip)->Unit(benchmark::kMillisecond);

void BM_ReadLongTrip(benchmark::State& state) {
    auto trip = LongTrip();
    auto loaded = std::make_unique<vx::Trip>();
    vx::RiderZones zones{};
    const std::string path = BenchFile();
    // Written once before the loop, so only reading is timed; a failed write would show up as a
    // read error.
    vx::WriteTripPath(path, *trip);
    for (auto _ : state) {
        if (!vx::ReadTripPath(path, *loaded, zones)) state.SkipWithError("read failed");
        benchmark::DoNotOptimize(loaded->records[loaded->count - 1].time_s);
    }
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadLongTrip)->Unit(benchmark::kMillisecond);

void BM_EncodeLongTrip(benchmark::State& state) {
    auto trip = LongTrip();
    // Encodes to bytes in memory only, without touching the disk; the size keeps the result live.
    for (auto _ : state) benchmark::DoNotOptimize(vx::EncodeTripFile(*trip).size());
}
BENCHMARK(BM_EncodeLongTrip)->Unit(benchmark::kMillisecond);

}  // namespace
