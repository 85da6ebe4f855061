// The TCX and SRM files of real devices in the shared sample folder (outside the repository):
// each ride or run is stored with the distance, duration, power and heart rate it recorded.
// Skipped when the folder is not there.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "import/srm_import.h"
#include "import/tcx_import.h"
#include "storing/store_new_trip.h"
#include "tests/import/import_fixtures.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

// The sample folder beside the source tree, or beside the folder of work trees.
std::string RealFiles() {
    for (const char* up : {"/../shared/realfiles", "/../../shared/realfiles"}) {
        const fs::path p = fs::path(VELOMATIX_SOURCE_DIR + std::string(up));
        if (fs::is_directory(p)) return p.lexically_normal().string();
    }
    return {};
}

struct RealRide {
    const char* file;  // below the sample folder
    int sport_type;    // stored as
    double km;         // the distance the file records
    double minutes;    // from the first to the last sample, stops included
    double power_w;    // mean power over the samples, stops included; 0: none recorded
    double hr;         // mean heart rate; 0: none recorded
};

// The figures the files themselves hold (distance, time span, means over their time).
// Runs are stored as runs; rides by power when they have power, else by heart rate. The
// stand-up paddling session (sport "Other") is no run and no ride: it is stored as the default
// bike trip by heart rate, whose standstill removal leaves the paddling (above 1.5 km/h) in.
const RealRide kRides[] = {
    {"tcx/tcxparser__test.tcx", 2, 4.69, 33.2, 0, 160.0},
    {"tcx/tcxparser__no_hr.tcx", 2, 4.69, 33.2, 0, 0},
    {"tcx/tcxparser__sup_activity_1.tcx", 1, 1.16, 18.5, 0, 88},
    {"tcx/joule__2009-11-29-17-29-07.tcx", 0, 20.62, 58.0, 147.1, 0},
    // a Polar run whose device wrote the step rate as cadence
    {"tcx/sweatpy__3173437224.tcx", 2, 4.51, 65.1, 0, 128.9},
    // paused for 32 s in the third lap: the means of the time it recorded
    {"tcx/sweatpy__activity_5039744860.tcx", 0, 0.67, 2.1, 150.0, 149.6},
    {"tcx/activityio__c2eb1b_2.tcx", 2, 10.0, 64.4, 0, 162.2},
    {"tcx/activityio__c2eb1b_3.tcx", 2, 5.78, 35.0, 0, 0},
    {"srm/joule__A050108A.srm", 0, 26.0, 62.0, 158.3, 118.4},
    {"srm/joule__A112008A.srm", 0, 0, 60.65, 205.1, 0},
    {"srm/joule__A122309A.srm", 0, 32.3, 68.5, 218.9, 0},
};

struct Stored {
    StoreResult result;
    std::unique_ptr<Trip> trip = std::make_unique<Trip>();
};

Stored ImportAndStore(test::RiderFolder& rider, const std::string& path, int sport) {
    Stored s;
    const bool srm = path.ends_with(".srm");
    if (srm) {
        const SrmImport r = ImportSrmPath(path, "ANNA", *s.trip);
        s.result = StoreSrmTrip(rider.trips, rider.settings, *s.trip, r, sport, {});
    } else {
        const TcxImport r = ImportTcxPath(path, "ANNA", *s.trip, [](std::int64_t) { return 0; });
        EXPECT_EQ(r.parts, 1);
        s.result = StoreTcxTrip(rider.trips, rider.settings, *s.trip, r, sport, {});
    }
    return s;
}

TEST(RealTcxSrmFiles, EachRideKeepsWhatItRecorded) {
    const std::string root = RealFiles();
    if (root.empty()) GTEST_SKIP() << "no sample folder of real ride files";
    for (const RealRide& ride : kRides) {
        SCOPED_TRACE(ride.file);
        const std::string path = root + "/" + ride.file;
        if (!fs::exists(path)) {
            ADD_FAILURE() << "missing sample file";
            continue;
        }
        test::RiderFolder rider;
        const Stored s = ImportAndStore(rider, path, ride.sport_type);
        ASSERT_TRUE(s.result.ok) << s.result.message;
        const Trip& t = *s.trip;
        const TripSummary& sum = rider.trips.store.summaries[s.result.trip_number];
        // The span from the first to the last sample: an SRM trip keeps the clock's seconds
        // (gaps included); a TCX trip closes up the standstills it removes and notes them as
        // pauses.
        std::int64_t span = t.records[t.count - 1].time_s - t.records[1].time_s;
        if (!path.ends_with(".srm"))
            for (std::int32_t i = 1; i < t.count; ++i) span += t.records[i].pause_s;
        EXPECT_NEAR(sum.distance_km, ride.km, std::max(0.03, ride.km * 0.01));
        EXPECT_NEAR(span / 60.0, ride.minutes, std::max(0.5, ride.minutes * 0.02));
        EXPECT_NEAR(sum.avg_power_w, ride.power_w, std::max(0.15, ride.power_w * 0.03));
        EXPECT_NEAR(sum.avg_hr, ride.hr, std::max(0.5, ride.hr * 0.03));
    }
}

}  // namespace
}  // namespace vx
