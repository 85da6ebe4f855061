// TCX files beyond one plain ride: multisport legs and laps whose distance starts again, files
// with several workouts, and indoor rides without distance or positions.
#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "import/tcx_import.h"
#include "storing/store_new_trip.h"
#include "tests/import/import_fixtures.h"

namespace vx {
namespace {

const UtcOffsetFn kUtc = [](std::int64_t) { return 0; };
constexpr std::int64_t kStart = 1404554400;  // 2014-07-05 10:00:00 UTC

std::span<const std::uint8_t> Bytes(const std::string& s) {
    return {reinterpret_cast<const std::uint8_t*>(s.data()), s.size()};
}

std::string TimeText(std::int64_t at) {
    const CivilTime t = CivilFromUnixSeconds(kStart + at);
    char buf[64];
    std::snprintf(buf, sizeof buf, "%04i-%02i-%02iT%02i:%02i:%02iZ", t.year, t.month, t.day, t.hour,
                  t.minute, t.second);
    return buf;
}

// A lap of trackpoints every `every` seconds from `from` (seconds after kStart) for `seconds`,
// the distance from `first_m` at `m_per_s`; `values` goes into each trackpoint as it stands
// and `distance` false leaves the distance out.
struct LapPlan {
    std::int64_t from = 0;
    int seconds = 600;
    double first_m = 0;
    double m_per_s = 8;
    std::string values = "<HeartRateBpm><Value>140</Value></HeartRateBpm>";
    bool distance = true;
    int every = 1;
    bool stray_zero = false;  // the first trackpoint's distance is 0
};

std::string Lap(const LapPlan& l) {
    std::string s = "<Lap StartTime=\"" + TimeText(l.from) + "\"><Track>\n";
    for (int i = 0; i <= l.seconds; i += l.every) {
        s += "<Trackpoint><Time>" + TimeText(l.from + i) + "</Time>";
        if (l.distance) {
            char d[64];
            std::snprintf(d, sizeof d, "%.2f",
                          l.stray_zero && i == 0 ? 0.0 : l.first_m + i * l.m_per_s);
            s += std::string("<DistanceMeters>") + d + "</DistanceMeters>";
        }
        s += l.values + "</Trackpoint>\n";
    }
    return s + "</Track></Lap>\n";
}

std::string Activity(const char* sport, const std::vector<LapPlan>& laps) {
    std::string s = std::string("<Activity Sport=\"") + sport + "\"><Id>" +
                    TimeText(laps.empty() ? 0 : laps[0].from) + "</Id>\n";
    for (const LapPlan& l : laps) s += Lap(l);
    return s + "</Activity>\n";
}

std::string Tcx(const std::string& activities) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<TrainingCenterDatabase "
           "xmlns=\"http://www.garmin.com/xmlschemas/TrainingCenterDatabase/v2\">"
           "<Activities>\n" +
           activities + "</Activities></TrainingCenterDatabase>\n";
}

// A triathlon-like file: a run, a transition and a ride, each leg's distance from 0.
std::string Multisport() {
    return Tcx("<MultiSportSession><Id>" + TimeText(0) + "</Id><FirstSport>" +
               Activity("Running", {{.from = 0, .seconds = 600, .m_per_s = 3}}) +
               "</FirstSport><NextSport>" +
               Activity("Other", {{.from = 620, .seconds = 60, .m_per_s = 1}}) +
               "</NextSport><NextSport>" +
               Activity("Biking", {{.from = 700, .seconds = 1200, .m_per_s = 8}}) +
               "</NextSport></MultiSportSession>\n");
}

TEST(TcxWorkouts, TheLegsOfAMultisportFileContinueTheDistance) {
    auto trip = std::make_unique<Trip>();
    const TcxImport r = ImportTcx(Bytes(Multisport()), "ANNA", *trip, kUtc);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.parts, 1);
    EXPECT_EQ(trip->count, 1901);
    const auto& rec = trip->records;
    EXPECT_NEAR(rec[601].distance_km, 1.8, 1e-4);
    EXPECT_NEAR(rec[681].distance_km, 1.86, 1e-4);
    // the ride goes on from there at 28.8 km/h instead of standing until it passes 1.86 km
    EXPECT_NEAR(rec[1301].distance_km, 1.86 + 4.8, 1e-3);
    EXPECT_NEAR(rec[1301].speed_kmh, 28.8, 1e-2);
    EXPECT_NEAR(rec[1901].distance_km, 1.86 + 9.6, 1e-3);
    EXPECT_FALSE(r.indoor);
}

TEST(TcxWorkouts, LapsWhoseDistanceStartsAgainAreJoined) {
    struct Case {
        const char* name;
        std::vector<LapPlan> laps;
        double km;    // at the end
        bool steady;  // riding on at the lap change
    };
    const std::vector<Case> cases = {
        // each lap's first trackpoint a second and 8 m into the lap
        {"each lap from 0",
         {{.from = 0, .seconds = 300},
          {.from = 301, .seconds = 300, .first_m = 8},
          {.from = 602, .seconds = 300, .first_m = 8}},
         2.4 + 2 * 2.408,
         true},
        // a device that corrects its distance a little at a new lap did not start again
        {"a small step back",
         {{.from = 0, .seconds = 300}, {.from = 301, .seconds = 300, .first_m = 2398}},
         4.798,
         false},
        // a stray 0 on a lap's first trackpoint, the distance going on after it
        {"a stray 0",
         {{.from = 0, .seconds = 300},
          {.from = 301, .seconds = 299, .first_m = 2408, .stray_zero = true}},
         4.8,
         false},
        {"going on",
         {{.from = 0, .seconds = 300}, {.from = 301, .seconds = 300, .first_m = 2408}},
         4.808,
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto trip = std::make_unique<Trip>();
        const TcxImport r = ImportTcx(Bytes(Tcx(Activity("Biking", c.laps))), "ANNA", *trip, kUtc);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_NEAR(trip->records[trip->count].distance_km, c.km, 1e-3);
        if (!c.steady) continue;
        for (std::int32_t i = 280; i < 320; ++i)
            EXPECT_NEAR(trip->records[i].speed_kmh, 28.8, 1e-2) << i;
    }
}

TEST(TcxWorkouts, WorkoutsApartAreTripsOfTheirOwn) {
    struct Case {
        const char* name;
        std::int64_t second_from;  // the second activity's start after the first one's
        int parts;
    };
    const std::vector<Case> cases = {
        {"the next day", 86400, 2},
        {"the afternoon", 6 * 3600, 2},
        {"after a short break", 900, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string text =
            Tcx(Activity("Biking", {{.from = 0, .seconds = 600}}) +
                Activity("Running", {{.from = c.second_from, .seconds = 900, .m_per_s = 3}}));
        auto trip = std::make_unique<Trip>();
        const TcxImport first = ImportTcx(Bytes(text), "ANNA", *trip, kUtc);
        ASSERT_TRUE(first.ok) << first.message;
        EXPECT_EQ(first.parts, c.parts);
        EXPECT_EQ(first.part, 0);
        EXPECT_EQ(first.base_name, "20140705_100000__ANNA");
        if (c.parts == 1) {
            // one trip with the break in it, the distance going on
            EXPECT_EQ(trip->count, c.second_from + 901);
            EXPECT_NEAR(trip->records[trip->count].distance_km, 4.8 + 2.7, 1e-3);
            continue;
        }
        EXPECT_EQ(trip->count, 601);
        EXPECT_NEAR(trip->records[601].distance_km, 4.8, 1e-3);
        const TcxImport second = ImportTcx(Bytes(text), "ANNA", *trip, kUtc, 1);
        ASSERT_TRUE(second.ok) << second.message;
        EXPECT_EQ(second.part, 1);
        const CivilTime t = CivilFromUnixSeconds(kStart + c.second_from);
        char base[64];
        std::snprintf(base, sizeof base, "%04i%02i%02i_%02i%02i%02i__ANNA", t.year, t.month, t.day,
                      t.hour, t.minute, t.second);
        EXPECT_EQ(second.base_name, base);
        EXPECT_EQ(trip->count, 901);
        EXPECT_NEAR(trip->records[901].distance_km, 2.7, 1e-3);
        const TcxImport none = ImportTcx(Bytes(text), "ANNA", *trip, kUtc, 2);
        EXPECT_FALSE(none.ok);
        EXPECT_EQ(trip->count, 901);  // left as it was
    }
}

TEST(TcxWorkouts, IndoorRidesAreStoredWithEverySample) {
    const std::string hr = "<HeartRateBpm><Value>140</Value></HeartRateBpm>";
    const std::string power =
        "<Cadence>90</Cadence><Extensions><TPX><Watts>200</Watts></TPX></Extensions>";
    struct Case {
        const char* name;
        LapPlan lap;
        bool power;
    };
    const std::vector<Case> cases = {
        {"heart rate and power, no distance",
         {.seconds = 900, .values = hr + power, .distance = false, .every = 3},
         true},
        {"heart rate only, no distance", {.seconds = 900, .values = hr, .distance = false}, false},
        {"a distance that stays 0", {.seconds = 900, .m_per_s = 0, .values = hr}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        test::RiderFolder rider;
        auto trip = std::make_unique<Trip>();
        const TcxImport r = ImportTcx(Bytes(Tcx(Activity("Biking", {c.lap}))), "ANNA", *trip, kUtc);
        ASSERT_TRUE(r.ok) << r.message;
        EXPECT_TRUE(r.indoor);
        EXPECT_EQ(trip->count, 901);
        EXPECT_EQ(trip->records[901].distance_km, 0);
        EXPECT_NEAR(trip->records[450].heart_rate_bpm, 140, 1e-3);
        EXPECT_NEAR(trip->records[450].power_w, c.power ? 200 : 0, 1e-3);
        // by power when there is power, else by heart rate; no modelled power from speed 0
        EXPECT_EQ(r.buttons().bike_power, c.power);
        EXPECT_TRUE(r.buttons().bike_heart_rate);
        const int sport = c.power ? 0 : 1;
        const StoreResult s = StoreTcxTrip(rider.trips, rider.settings, *trip, r, sport, {});
        ASSERT_TRUE(s.ok) << s.message;
        EXPECT_EQ(s.base_name, std::string("20140705_100000") + char('0' + sport) + "_ANNA");
        EXPECT_EQ(trip->count, 901);  // no standstill removed
        EXPECT_NEAR(trip->records[900].power_w, c.power ? 200 : 0, 1e-3);
    }
}

// A watch that wrote its first trackpoint before its clock was set (1989 for Garmin): the ride
// starts with the trackpoints that have the right time.
TEST(TcxWorkouts, AFirstTimeFromAnUnsetClockIsLeftOut) {
    std::string text = Tcx(Activity("Biking", {{.from = 0, .seconds = 600}}));
    const std::string first = "<Time>" + TimeText(0) + "</Time>";
    text.replace(text.find(first), first.size(), "<Time>1989-12-31T00:00:00Z</Time>");
    auto trip = std::make_unique<Trip>();
    const TcxImport r = ImportTcx(Bytes(text), "ANNA", *trip, kUtc);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.base_name, "20140705_100001__ANNA");
    EXPECT_EQ(trip->count, 600);
    ASSERT_EQ(r.warnings.size(), 1u);
    EXPECT_EQ(r.warnings[0], "1 trackpoint outside 1 .. 199999 s from the first one left out");
    EXPECT_NEAR(trip->records[600].distance_km, 4.8, 1e-3);
}

// Trackpoints with nothing but their time are no ride, indoor or out.
TEST(TcxWorkouts, TimesAloneAreRefused) {
    auto trip = std::make_unique<Trip>();
    const TcxImport r = ImportTcx(
        Bytes(Tcx(Activity("Biking", {{.seconds = 600, .values = "", .distance = false}}))), "ANNA",
        *trip, kUtc);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("no trackpoint carries a distance"), std::string::npos);
}

}  // namespace
}  // namespace vx
