#include <gtest/gtest.h>
#include <sys/resource.h>

#include <csignal>
#include <filesystem>
#include <memory>

#include "diary/selected_trips.h"
#include "diary_fixture.h"
#include "trip/deo_file.h"
#include "trip/trip_list.h"
#include "views/trip_join.h"

namespace vx {
namespace {

// A trip of count records (header included), step seconds apart, starting at start_km and
// start_m, with a pause of 3 s on every sample.
std::unique_ptr<Trip> MakeTrip(std::int32_t count, std::int32_t step, float start_km = 0,
                               float start_m = 300) {
    auto t = std::make_unique<Trip>();
    t->count = count;
    for (std::int32_t i = 1; i < count; ++i) {
        TripRecord& r = t->records[static_cast<std::size_t>(i)];
        r.time_s = (i - 1) * step;
        r.distance_km = start_km + static_cast<float>(i) * 0.01f;
        r.altitude_m = start_m + static_cast<float>(i % 7);
        r.power_w = 200 + static_cast<float>(i % 5);
        r.heart_rate_bpm = 140;
        r.pause_s = 3;
        r.interval_no = static_cast<std::uint8_t>(i % 3);
    }
    return t;
}

TEST(TripJoin, RecordLimit) {
    struct Case {
        std::int32_t a, b;
        bool joins;
    };
    const Case cases[] = {{30000, 14501, false}, {30000, 14500, true}, {60, 60, true}};
    for (const Case& c : cases) {
        auto a = MakeTrip(c.a, 1);
        auto b = MakeTrip(c.b, 1);
        const JoinCheck r = JoinTrips(*a, *b);
        EXPECT_EQ(r.ok, c.joins) << c.a << " + " << c.b;
        if (c.joins) {
            EXPECT_EQ(a->count, c.a + c.b - 1);
        } else {
            EXPECT_EQ(a->count, c.a);  // a stays as it was
            EXPECT_NE(r.message.find("44501"), std::string::npos) << r.message;
        }
    }
}

// Times from a damaged file are refused before any arithmetic can overflow; a stays untouched.
TEST(TripJoin, ImplausibleTimesAreRefused) {
    auto far_apart = MakeTrip(60, 1);
    far_apart->records[2].time_s = INT32_MAX;  // an interval past any recording rate
    auto late = MakeTrip(60, 1);
    for (int i = 1; i < 60; ++i)
        late->records[static_cast<std::size_t>(i)].time_s = INT32_MAX - 60 + i;
    for (auto* a : {far_apart.get(), late.get()}) {
        auto b = MakeTrip(60, 1);
        const std::int32_t count = a->count;
        EXPECT_FALSE(JoinTrips(*a, *b).ok);
        EXPECT_EQ(a->count, count);
    }
}

TEST(TripJoin, AppendedSamplesGoOnFromTheFirstTrip) {
    // 5 s recording: the appended times step by 5, not by the first sample's time
    auto a = MakeTrip(100, 5, 0, 300);
    auto b = MakeTrip(80, 5, 0, 900);
    const TripRecord last = a->records[99];
    ASSERT_TRUE(JoinTrips(*a, *b).ok);
    ASSERT_EQ(a->count, 179);
    const float shift = last.altitude_m - b->records[1].altitude_m;
    for (std::int32_t j = 1; j < 80; ++j) {
        const TripRecord& r = a->records[static_cast<std::size_t>(99 + j)];
        const TripRecord& from = b->records[static_cast<std::size_t>(j)];
        EXPECT_EQ(r.time_s, last.time_s + 5 * j) << j;
        EXPECT_FLOAT_EQ(r.distance_km, from.distance_km + last.distance_km) << j;
        EXPECT_FLOAT_EQ(r.altitude_m, from.altitude_m + shift) << j;
        EXPECT_EQ(r.power_w, from.power_w);
        EXPECT_EQ(r.interval_no, from.interval_no);
        EXPECT_EQ(r.pause_s, j == 1 ? 55 : 3) << j;
    }
    // the join does not climb: B's first sample sits at A's last altitude
    EXPECT_FLOAT_EQ(a->records[100].altitude_m, last.altitude_m);
    EXPECT_EQ(a->records[179], TripRecord{});  // nothing behind the last sample
}

TEST(TripJoin, DifferentRecordingRatesAreRefused) {
    auto a = MakeTrip(100, 1);
    auto b = MakeTrip(100, 5);
    const auto before = a->records;
    const JoinCheck r = JoinTrips(*a, *b);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.message, "Different recording rate");
    EXPECT_EQ(a->count, 100);
    EXPECT_EQ(a->records, before);
}

struct ListedJoinTest : ::testing::Test {
    test::DiaryFixture f;
    int na = 0, nb = 0;
    std::string line_a, line_b;
    std::unique_ptr<Trip> second = std::make_unique<Trip>();

    void SetUp() override {
        na = f.Store("20140316_093015__ANNA", 600, 200);
        nb = f.Store("20140316_120000__ANNA", 300, 150);
        ASSERT_GT(na, 0);
        ASSERT_GT(nb, 0);
        line_a = f.trips.list.lines[0];
        line_b = f.trips.list.lines[1];
    }
    std::int32_t CountOnDisk(const std::string& base) {
        auto t = std::make_unique<Trip>();
        const TripLoad l = ReadTripPath(f.DeoPath(base), *t, f.settings.current_zones());
        return l ? t->count : -1;
    }
    RiderTrips Reloaded() {
        RiderTrips again;
        again.paths = f.trips.paths;
        LoadTripList(again, false, nullptr);
        return again;
    }
};

TEST_F(ListedJoinTest, SavesTheJoinedTripThenErasesTheSecond) {
    const float summary_before = f.trips.store.summaries[na].distance_km;
    const ListedJoin r = JoinListedTrips(f.trips, f.settings, line_a, line_b, *f.trip, *second);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_TRUE(r.message.empty()) << r.message;
    EXPECT_EQ(r.base_name, "20140316_0930150_ANNA");
    EXPECT_EQ(r.records, 601 + 301 - 1);
    EXPECT_EQ(r.erased_number, nb);
    EXPECT_EQ(CountOnDisk("20140316_0930150_ANNA"), 901);
    EXPECT_EQ(CountOnDisk("20140316_1200000_ANNA"), 301);  // B's file stays
    // on disk: A's line with new figures, B's line gone and its number free again
    RiderTrips again = Reloaded();
    ASSERT_EQ(again.list.entry_count(), 1u);
    EXPECT_EQ(again.list.lines[0], line_a);
    EXPECT_GT(again.store.summaries[na].distance_km, summary_before);
    EXPECT_FALSE(again.store.valid(nb));
    const std::vector<int> freed = FreedTripNumbers(again.list);
    EXPECT_NE(std::find(freed.begin(), freed.end(), nb), freed.end());
    EXPECT_EQ(f.Store("20140317_080000__ANNA", 100), nb);  // handed out again
}

TEST_F(ListedJoinTest, RefusedJoinsChangeNothing) {
    f.Store("20140318_080000__ANNA", 300, 150, 0, 5);  // recorded every 5 s
    const std::string line_5s = f.trips.list.lines[2];
    const std::vector<std::string> list_before = f.trips.list.lines;
    struct Case {
        std::string a, b;
    };
    const Case cases[] = {
        {line_a, line_5s}, {line_a, line_a}, {line_a, "20140319_0800000_ANNA;009;"}};  // no file
    for (const Case& c : cases) {
        const ListedJoin r = JoinListedTrips(f.trips, f.settings, c.a, c.b, *f.trip, *second);
        EXPECT_FALSE(r.ok) << c.b;
        EXPECT_FALSE(r.message.empty()) << c.b;
        EXPECT_EQ(f.trips.list.lines, list_before) << c.b;
        EXPECT_EQ(CountOnDisk("20140316_0930150_ANNA"), 601) << c.b;
    }
}

TEST_F(ListedJoinTest, SaveFailureErasesNothing) {
    // files may grow no larger than A's own: writing the joined trip fails
    const auto size = std::filesystem::file_size(f.DeoPath("20140316_0930150_ANNA"));
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit old{};
    getrlimit(RLIMIT_FSIZE, &old);
    rlimit small = old;
    small.rlim_cur = static_cast<rlim_t>(size + 1000);
    setrlimit(RLIMIT_FSIZE, &small);
    const ListedJoin r = JoinListedTrips(f.trips, f.settings, line_a, line_b, *f.trip, *second);
    setrlimit(RLIMIT_FSIZE, &old);
    std::signal(SIGXFSZ, SIG_DFL);
    EXPECT_FALSE(r.ok);
    EXPECT_NE(r.message.find("Cannot open output file."), std::string::npos) << r.message;
    EXPECT_EQ(f.trips.list.entry_count(), 2u);
    EXPECT_EQ(f.trips.list.lines[1], line_b);
    EXPECT_TRUE(f.trips.store.valid(nb));
    EXPECT_EQ(CountOnDisk("20140316_0930150_ANNA"), 601);
    EXPECT_EQ(Reloaded().list.entry_count(), 2u);
}

TEST(SelectedTrips, ShortLinesAreSkippedAndTheRowStandsIn) {
    const std::string trip = "20140316_0930150_ANNA;001;";
    const std::string row = "20140317_0800000_ANNA;002;";
    const std::string short_line = "20140316_093015";  // 15 characters
    EXPECT_EQ(SelectedTripLines({short_line, trip}, &row), std::vector<std::string>{trip});
    EXPECT_EQ(SelectedTripLines({short_line}, &row), std::vector<std::string>{row});
    EXPECT_EQ(SelectedTripLines({}, nullptr), std::vector<std::string>{});
    EXPECT_EQ(SelectedTripLines({}, &short_line), std::vector<std::string>{});
}

}  // namespace
}  // namespace vx
