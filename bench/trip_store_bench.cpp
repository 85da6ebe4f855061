// CSV export and import of the longest trip, and loading a full trip list with its store.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <memory>

#include "bench/bench_rides.h"
#include "trip/csv_file.h"
#include "trip/file_io.h"
#include "trip/trip_store.h"

namespace {

namespace fs = std::filesystem;

// The longest trip at 21.5 degrees.
std::unique_ptr<vx::Trip> LongTrip() {
    // The callback receives each record index and record. The index is ignored and only the
    // temperature is set.
    return vx::bench::SteadyLongTrip(
        [](std::int32_t, vx::TripRecord& r) { r.temperature_c = 21.5f; });
}

// All benchmarks in this file share one per-process folder. Each creates it on entry and removes
// it when done.
fs::path BenchDir() {
    fs::path d = fs::temp_directory_path() / ("velomatix-bench-" + std::to_string(getpid()));
    fs::create_directories(d);
    return d;
}

void BM_ExportCsvLongTrip(benchmark::State& state) {
    auto trip = LongTrip();
    const fs::path dir = BenchDir();
    for (auto _ : state)
        if (!vx::ExportCsv(*trip, (dir / "T").string(), vx::CsvLayout::Plain)) state.SkipWithError("export");
    fs::remove_all(dir);
}
BENCHMARK(BM_ExportCsvLongTrip)->Unit(benchmark::kMillisecond);

// The text alone, without the file: both layouts.
void BM_FormatCsvLongTrip(benchmark::State& state) {
    auto trip = LongTrip();
    // Argument 0 formats the Plain layout and argument 1 the Wko layout. These are registered as
    // two separate runs.
    const auto layout = state.range(0) ? vx::CsvLayout::Wko : vx::CsvLayout::Plain;
    for (auto _ : state) benchmark::DoNotOptimize(vx::FormatCsv(*trip, layout));
}
BENCHMARK(BM_FormatCsvLongTrip)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ImportCsv199998Lines(benchmark::State& state) {
    auto trip = LongTrip();
    std::string text;
    // The input text is built once, with one line per sample up to kMaxCsvSamples. For i = 1234
    // the line is "1234,9.872,234,90,30.0,140,323.4,21.5,0,0".
    for (std::int32_t i = 1; i <= vx::kMaxCsvSamples; ++i) {
        char line[96];
        std::snprintf(line, sizeof line, "%d,%.3f,%d,90,30.0,140,%.1f,21.5,0,0\n", i, i * 0.008, 200 + i % 50,
                      300 + (i % 1000) * 0.1);
        text += line;
    }
    for (auto _ : state) {
        // Each pass parses the same text into the reused long trip, so the parse result overwrites
        // the trip's records.
        vx::CsvRead r = vx::ParseCsvSamples(text, vx::CsvDialect::Comma, *trip);
        if (!r.ok) state.SkipWithError("import");
    }
    // Reporting the text length per iteration lets the output show parse throughput in bytes per
    // second.
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}
BENCHMARK(BM_ImportCsv199998Lines)->Unit(benchmark::kMillisecond);

void BM_LoadFullTripList(benchmark::State& state) {
    const fs::path dir = BenchDir();
    vx::RiderTrips trips;
    trips.paths = vx::BuildPaths(dir.string(), "ANNA", nullptr);
    // The list is loaded once from the empty folder before being filled, so the fill starts from
    // that freshly loaded state.
    vx::LoadTripList(trips, false, nullptr);
    for (int n = 1; n <= vx::kMaxTripNumber; ++n) {
        char line[64];
        // Each line holds a date derived from n (month 1 + n % 12, day 1 + n % 28) and the
        // three-digit trip number n.
        std::snprintf(line, sizeof line, "2014%02d%02d_0930150_ANNA;%03d;*BIKE POWER", 1 + n % 12, 1 + n % 28, n);
        vx::AddListLine(trips.list, line);
        trips.store.zone_times[n].marker = vx::kSummaryRecordMarker;
    }
    trips.store.highest = vx::kMaxTripNumber;
    // The full list and store are written to disk once. The timed loop then only measures
    // reloading them.
    vx::SaveTripList(trips, nullptr);
    for (auto _ : state) {
        vx::LoadTripList(trips, false, nullptr);
        benchmark::DoNotOptimize(trips.list.table.size());
    }
    fs::remove_all(dir);
}
BENCHMARK(BM_LoadFullTripList)->Unit(benchmark::kMillisecond);

}  // namespace
