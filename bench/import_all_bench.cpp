// A whole history in one step: 1,000 one-hour FIT rides written by the FIT SDK's encoder
// (tools/fit-fixtures/rides.mjs, two rides a day) imported into an empty rider with 2 decoding
// threads, as `velomatix-cli import-all --jobs 2` does. Target: under 20 s on 2 cores. The
// counters say where the time went: decode (reading, decoding, preparing and summarizing, on
// the workers), store (in date order) with add (trip files written unsynced, numbers, lines),
// sync (the trip files made durable per group) and list (lists and stores written per group).
//
// The rides are written once into $TMPDIR/velomatix-bench-rides-1000 with node; where node
// cannot be run they are derived from the one SDK-written ride tests/import/fixtures/
// hour_ride.fit by moving its start (timestamps shifted, check sum made right again).
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

#include "import/import_all.h"
#include "import/ride_file.h"
#include "tests/support/fit_shift.h"
#include "trip/file_io.h"
#include "trip/paths.h"
#include "trip/trip_store.h"

namespace {

namespace fs = std::filesystem;

constexpr int kRides = 1000;

std::vector<std::uint8_t> ReadAll(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

std::size_t FitFiles(const fs::path& dir) {
    std::size_t n = 0;
    std::error_code ec;
    for (const auto& e : fs::directory_iterator(dir, ec))
        if (e.path().extension() == ".fit") ++n;
    return n;
}

// The folder of the rides, written on first use.
const fs::path& Rides() {
    static const fs::path dir = [] {
        const fs::path d = fs::temp_directory_path() / "velomatix-bench-rides-1000";
        if (FitFiles(d) == kRides) return d;
        fs::remove_all(d);
        const std::string script =
            std::string(VELOMATIX_SOURCE_DIR) + "/tools/fit-fixtures/rides.mjs";
        const std::string command = "cd " + std::string(VELOMATIX_SOURCE_DIR) +
                                    "/tools/fit-fixtures && node rides.mjs " + d.string() + " " +
                                    std::to_string(kRides) + " >/dev/null 2>&1";
        if (std::system(command.c_str()) == 0 && FitFiles(d) == kRides) return d;
        std::fprintf(stderr,
                     "node could not write the rides: they are derived from hour_ride.fit\n");
        fs::remove_all(d);
        fs::create_directories(d);
        const std::vector<std::uint8_t> hour =
            ReadAll(std::string(VELOMATIX_SOURCE_DIR) + "/tests/import/fixtures/hour_ride.fit");
        for (int k = 0; k < kRides; ++k) {
            char name[32];
            std::snprintf(name, sizeof name, "ride_%04d.fit", k);
            const std::vector<std::uint8_t> ride =
                vx::test::ShiftFitStart(hour, std::int64_t{k / 2} * 86400 + (k % 2) * 6 * 3600);
            vx::WriteFileAtomically((d / name).string(), ride);
        }
        return d;
    }();
    return dir;
}

// A fresh data root for each run, the rider ANNA (72 kg) with an empty trip list in it.
fs::path EmptyRiderRoot(const char* what, int run) {
    const fs::path root =
        fs::temp_directory_path() / ("velomatix-bench-" + std::string(what) + "-" +
                                     std::to_string(getpid()) + "-" + std::to_string(run));
    fs::remove_all(root);
    return root;
}

vx::Settings AnnaSettings() {
    vx::Settings settings = vx::DefaultSettings();
    settings.riders[0].SetName("ANNA");
    settings.riders[0].weight_kg = 72;
    settings.rider_folder = "ANNA";
    return settings;
}

vx::RiderTrips EmptyRider(const fs::path& root) {
    vx::RiderTrips trips;
    trips.paths = vx::BuildPaths(root.string(), "ANNA", nullptr);
    vx::LoadTripList(trips, false, nullptr);
    return trips;
}

void BM_ImportAll1000Rides(benchmark::State& state) {
    const fs::path rides = Rides();
    const int jobs = static_cast<int>(state.range(0));
    vx::ImportAllResult last;
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path root = EmptyRiderRoot("import-all", run++);
        vx::Settings settings = AnnaSettings();
        vx::RiderTrips trips = EmptyRider(root);
        state.ResumeTiming();

        last = vx::ImportAll(trips, settings, {rides.string()}, vx::ImportAllOptions{.jobs = jobs});

        state.PauseTiming();
        if (last.stored != kRides) state.SkipWithError("not every ride was stored");
        fs::remove_all(root);
        state.ResumeTiming();
    }
    state.counters["stored"] = static_cast<double>(last.stored);
    state.counters["decode_s"] = last.times.decode_s;
    state.counters["store_s"] = last.times.store_s;
    state.counters["add_s"] = last.times.add_s;
    state.counters["sync_s"] = last.times.sync_s;
    state.counters["list_s"] = last.times.list_s;
    state.counters["commits"] = last.times.commits;
    state.counters["ms_per_ride"] = 1000 * last.times.total_s / kRides;
}
BENCHMARK(BM_ImportAll1000Rides)->Arg(2)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

// For comparison: the first 200 of the rides imported one by one as `velomatix-cli import`
// does (decoded on one thread, each stored with its own syncs and list write).
void BM_ImportOneByOne200Rides(benchmark::State& state) {
    const fs::path rides = Rides();
    std::vector<std::string> files;
    for (const auto& e : fs::directory_iterator(rides)) files.push_back(e.path().string());
    std::sort(files.begin(), files.end());
    files.resize(200);
    int run = 0;
    for (auto _ : state) {
        state.PauseTiming();
        const fs::path root = EmptyRiderRoot("one-by-one", run++);
        vx::Settings settings = AnnaSettings();
        vx::RiderTrips trips = EmptyRider(root);
        auto trip = std::make_unique<vx::Trip>();
        state.ResumeTiming();
        for (const std::string& f : files)
            vx::ForEachRide(
                vx::ReadRideSources(f), "ANNA", *trip,
                [&](const vx::RideSource&, const vx::DecodedRide& d) {
                    if (!d.ok || !d.store(trips, settings, *trip, d.default_sport_type, {}).ok)
                        state.SkipWithError("a ride was not stored");
                });
        state.PauseTiming();
        fs::remove_all(root);
        state.ResumeTiming();
    }
    state.counters["s_per_ride"] =
        benchmark::Counter(200.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_ImportOneByOne200Rides)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
