#include "app/current_trip.h"

#include <gtest/gtest.h>

#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "trip/settings.h"

namespace vx {
namespace {

void FillTrip(Trip& t, std::int32_t count) {
    t.count = count;
    t.zone_bounds[0] = kZoneBlockMarker;  // a valid block: reading sets nothing pending
    t.zone_bounds[1] = 100;
    for (std::int32_t i = 1; i < count; ++i) {
        t.records[static_cast<std::size_t>(i)].time_s = i;
        t.records[static_cast<std::size_t>(i)].power_w = 200;
    }
}

// A reader for Load that fills the trip with `count` samples instead of reading a file.
std::function<bool(Trip&)> Filled(std::int32_t count) {
    return [count](Trip& t) {
        FillTrip(t, count);
        return true;
    };
}

struct Files {
    test::TempDir dir;
    Settings settings = DefaultSettings();
    std::string a = dir.file("A.DEO"), b = dir.file("B.DEO");
    Files() {
        Trip t;
        FillTrip(t, 100);
        EXPECT_TRUE(WriteTripPath(a, t));
        FillTrip(t, 200);
        EXPECT_TRUE(WriteTripPath(b, t));
    }
    std::function<bool(Trip&)> Reader(const std::string& path) const {
        return [this, path](Trip& t) {
            return ReadTripPath(path, t, settings.current_zones()).loaded;
        };
    }
    Trip OnDisk(const std::string& path) const {
        Trip t;
        EXPECT_TRUE(ReadTripPath(path, t, settings.current_zones()).loaded) << path;
        return t;
    }
};

TEST(CurrentTrip, AChangeGoesBackToItsOwnFileBeforeAnotherTripComes) {
    Files f;
    CurrentTrip current;
    Trip* const object = &current.trip();
    ASSERT_TRUE(current.Load(f.a, f.Reader(f.a)).loaded);
    current.trip().curve_scale[1] = 800;
    current.MarkChanged();

    float scale_seen = 0;
    const TripSwitch s = current.Load(f.b, [&](Trip& t) {
        scale_seen = t.curve_scale[1];  // the scale in use carries over to the next trip
        return f.Reader(f.b)(t);
    });
    EXPECT_TRUE(s.loaded);
    EXPECT_TRUE(s.write_error.empty());
    EXPECT_EQ(scale_seen, 800.0f);
    EXPECT_EQ(&current.trip(), object);  // views bound to the trip see the new one
    EXPECT_EQ(current.path(), f.b);
    EXPECT_EQ(current.trip().count, 200);
    EXPECT_FALSE(current.trip().rewrite_pending);
    EXPECT_EQ(f.OnDisk(f.a).count, 100);
    EXPECT_EQ(f.OnDisk(f.a).curve_scale[1], 800.0f);
    EXPECT_EQ(f.OnDisk(f.b).count, 200);

    // a trip that does not load leaves trip and file as they were
    EXPECT_FALSE(
        current.Load(f.dir.file("missing.DEO"), f.Reader(f.dir.file("missing.DEO"))).loaded);
    EXPECT_EQ(current.path(), f.b);
    EXPECT_EQ(current.trip().count, 200);
}

TEST(CurrentTrip, WriteBackOnlyWhenChangedAndOnlyIntoItsFile) {
    test::TempDir dir;
    CurrentTrip current;
    const std::string path = dir.file("T.DEO");
    ASSERT_TRUE(current.Load(path, Filled(100)).loaded);
    EXPECT_TRUE(current.WriteBack());  // nothing pending: nothing written
    EXPECT_TRUE(test::ReadBytes(path).empty());
    current.MarkChanged();
    EXPECT_TRUE(current.WriteBack());
    EXPECT_FALSE(current.trip().rewrite_pending);
    EXPECT_EQ(test::ReadBytes(path).size(), 40u * 100 + 454);

    // a trip from no file is never written
    ASSERT_TRUE(current.Load("", Filled(60)).loaded);
    current.MarkChanged();
    EXPECT_TRUE(current.WriteBack());
    EXPECT_EQ(test::ReadBytes(path).size(), 40u * 100 + 454);

    // a file that cannot be written: the change stays, until the window lets the trip go
    const std::string lost = dir.file("gone/T.DEO");
    ASSERT_TRUE(current.Load(lost, Filled(60)).loaded);
    current.MarkChanged();
    std::string error;
    EXPECT_FALSE(current.WriteBack(&error));
    EXPECT_EQ(error.rfind("Cannot open output file.", 0), 0u) << error;
    EXPECT_TRUE(current.trip().rewrite_pending);
    EXPECT_FALSE(current.Release(&error));
    EXPECT_FALSE(current.trip().rewrite_pending);
    EXPECT_TRUE(current.Release());
}

TEST(CurrentTrip, TheFileOfTheCurrentTripIsChangedThroughIt) {
    Files f;
    CurrentTrip current;
    ASSERT_TRUE(current.Load(f.a, f.Reader(f.a)).loaded);
    current.trip().curve_scale[1] = 700;
    current.MarkChanged();
    // the same file under another spelling is the current trip's; its change is on disk first
    const Trip* used = current.WithTripOf(f.dir.path() + "/./A.DEO", [&](Trip& t) {
        EXPECT_EQ(f.OnDisk(f.a).curve_scale[1], 700.0f);
        return &t;
    });
    EXPECT_EQ(used, &current.trip());
    EXPECT_FALSE(current.trip().rewrite_pending);
    // any other file gets a trip of its own
    const std::int32_t count = current.WithTripOf(f.b, [&](Trip& t) {
        EXPECT_NE(&t, &current.trip());
        EXPECT_TRUE(f.Reader(f.b)(t));
        return t.count;
    });
    EXPECT_EQ(count, 200);
    EXPECT_EQ(current.trip().count, 100);
    EXPECT_EQ(current.path(), f.a);
    EXPECT_FALSE(current.HoldsFile(""));
}

}  // namespace
}  // namespace vx
