// The scans of marked trips. Targets: the power profile of a 199999-record trip under 100 ms;
// time above power for 6 curves in one pass each; a block comparison of 200 two-hour trips
// (load, profile, envelope) under 2 s; totals and zone chart of 999 marked trips.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <random>

#include "analysis/block_envelope.h"
#include "analysis/marked_totals.h"
#include "analysis/power_profile.h"
#include "analysis/time_above_power.h"
#include "analysis/zone_bars.h"
#include "trip/deo_file.h"
#include "trip/listed_trip.h"

namespace {

namespace fs = std::filesystem;

// Builds a synthetic trip of count records, one per second, from a fixed seed, so every run gets
// the same data. Record 0 is left as constructed and the loop fills from index 1.
std::unique_ptr<vx::Trip> Ride(int count, unsigned seed) {
    auto trip = std::make_unique<vx::Trip>();
    trip->count = count;
    trip->sample_interval_s = 1;
    vx::TripHeader h = trip->header();
    h.zone_threshold() = 250;
    // The seed selects the noise sequence, so the benchmarks that pass different seeds get
    // different but repeatable rides.
    std::mt19937 random(seed);
    std::normal_distribution<float> noise(0, 40);
    for (int i = 1; i < count; ++i) {
        vx::TripRecord& r = trip->records[i];
        // Times start at 0 on record 1, so record i sits at i - 1 seconds.
        r.time_s = i - 1;
        // Power is a slow sine around 200 W with amplitude 80, plus Gaussian noise of spread 40,
        // clamped at 0. For example, at i = 785, sin(1.57) is about 1, giving about 280 W plus
        // noise.
        r.power_w = std::max(0.0f, 200 + 80 * std::sin(i * 0.002f) + noise(random));
        // Cadence is 0 for the first 20 records of every 900 and 90 otherwise. So i = 905 gives 0
        // and i = 920 gives 90.
        r.cadence_rpm = i % 900 < 20 ? 0 : 90;
        r.heart_rate_bpm = 140;
        r.speed_kmh = 30;
    }
    trip->zone_bounds = {5555, 137.5f, 187.5f, 225, 262.5f, 300, 375};
    return trip;
}

// Rider zones for the loaders and the zone chart, filling entries 0 and 1. Every call builds a
// fresh copy.
vx::RiderZones Zones() {
    vx::RiderZones z{};
    z[0] = {250, 55, 75, 90, 105, 120, 150, 2500, 0, 0};
    z[1] = {150, 55, 75, 90, 105, 120, 150, 2500, 0, 0};
    return z;
}

// A rider folder with n trips of count records each; returns their list lines.
std::vector<std::string> Folder(const fs::path& dir, int n, int count) {
    // The trip is generated once and then rewritten under each name. Names come from k: k = 13
    // gives month 2, day 14, hour 13, so "20140214_1330150_ANNA".
    fs::create_directories(dir);
    auto trip = Ride(count, 1);
    std::vector<std::string> lines;
    for (int k = 1; k <= n; ++k) {
        char base[64];
        std::snprintf(base, sizeof base, "2014%02d%02d_%02d30150_ANNA", 1 + k % 12, 1 + k % 28,
                      k % 24);
        // The same trip object is reused, so the edits made for earlier k stay in the files
        // written for later k.
        trip->records[1 + k % 100].power_w = 300 + k;  // trips differ a little
        vx::WriteTripPath((dir / (std::string(base) + ".DEO")).string(), *trip);
        char line[96];
        // The list line is the base name, the three-digit trip number and a marker, for example
        // "20140214_1330150_ANNA;013;*".
        std::snprintf(line, sizeof line, "%s;%03d;*", base, k);
        lines.push_back(line);
    }
    return lines;
}

// The process id plus a per-benchmark name keeps concurrent runs and the two folder benchmarks
// from sharing or deleting each other's files.
fs::path BenchDir(const char* name) {
    return fs::temp_directory_path() /
           ("velomatix-scan-bench-" + std::to_string(getpid()) + "-" + name);
}

void BM_PowerProfile199999(benchmark::State& state) {
    // The trip is built outside the timed loop, so only the profile computation is measured.
    auto trip = Ride(vx::kMaxTripCount, 3);
    for (auto _ : state) {
        auto profile = vx::PowerProfile(*trip, vx::ProfileRange(*trip));
        benchmark::DoNotOptimize(profile.data());
    }
}
BENCHMARK(BM_PowerProfile199999)->Unit(benchmark::kMillisecond);

void BM_TimeAbovePowerSixCurves199999(benchmark::State& state) {
    // Each timed iteration scans the trip six times, once per smoothing level, and turns each scan
    // into a time-above-power curve.
    auto trip = Ride(vx::kMaxTripCount, 4);
    for (auto _ : state)
        for (int smoothing : {0, 2, 4, 6, 7, 8}) {
            auto curve = vx::TimeAbovePower(
                vx::ScanSmoothedPower(*trip, vx::AboveRange(*trip), smoothing), 1);
            benchmark::DoNotOptimize(curve.points.data());
        }
}
BENCHMARK(BM_TimeAbovePowerSixCurves199999)->Unit(benchmark::kMillisecond);

void BM_BlockComparison200TwoHourTrips(benchmark::State& state) {
    // All 200 files are written once before timing, so each iteration measures loading, profiling
    // and the envelope, not the writing.
    const fs::path dir = BenchDir("block");
    const std::vector<std::string> lines = Folder(dir, 200, 7201);
    // The one scratch trip is reused by this thread in every iteration.
    auto scratch = std::make_unique<vx::Trip>();
    for (auto _ : state) {
        // the worker takes the first block while this thread takes the second
        const std::vector<std::string> first(lines.begin(), lines.begin() + 100);
        const std::vector<std::string> second(lines.begin() + 100, lines.end());
        vx::BlockEnvelopeWorker worker(dir.string(), first, Zones());
        auto b2 = vx::ComputeBlockEnvelope(dir.string(), second, Zones(), *scratch);
        const vx::BlockEnvelope& b1 = worker.Wait();
        // Both halves together must account for all 200 trips; otherwise the run is reported as an
        // error.
        if (b1.trips + b2.trips != 200) state.SkipWithError("trips left out");
    }
    // The folder is deleted only after all iterations finish.
    fs::remove_all(dir);
}
BENCHMARK(BM_BlockComparison200TwoHourTrips)->Unit(benchmark::kMillisecond);

void BM_MarkedTotals999(benchmark::State& state) {
    // Summaries live only in memory, indexed by trip number 1 to 999. No files are involved.
    vx::SummaryStore store;
    std::vector<std::string> lines;
    for (int k = 1; k <= 999; ++k) {
        store.summaries[k].total_time_s = 3600 + k;
        store.summaries[k].np_w = 200 + k % 50;
        char line[64];
        // All lines share the same date and time and differ only in the three-digit number that
        // selects the summary.
        std::snprintf(line, sizeof line, "20140316_0930150_ANNA;%03d;*", k);
        lines.push_back(line);
    }
    for (auto _ : state) benchmark::DoNotOptimize(vx::ComputeMarkedTotals(lines, store).np_w);
}
BENCHMARK(BM_MarkedTotals999)->Unit(benchmark::kMicrosecond);

void BM_ZoneChart999OneHourTrips(benchmark::State& state) {
    const fs::path dir = BenchDir("zones");
    const std::vector<std::string> lines = Folder(dir, 999, 3601);
    // One trip buffer receives every file in turn. A file that fails to load is skipped without
    // charting.
    auto trip = std::make_unique<vx::Trip>();
    for (auto _ : state)
        for (const std::string& line : lines)
            if (vx::LoadListedTrip(dir.string(), line, *trip, Zones()))
                benchmark::DoNotOptimize(vx::ChartZoneTimes(*trip, 1, Zones()).seconds[0]);
    fs::remove_all(dir);
}
// The iteration count is fixed at two because each iteration loads and charts 999 files.
BENCHMARK(BM_ZoneChart999OneHourTrips)->Unit(benchmark::kMillisecond)->Iterations(2);

}  // namespace
