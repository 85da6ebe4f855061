// The optional displays as data: stops, intervals, running and cumulative series, the
// relative display and zone limits.
#include "views/view_displays.h"

#include <gtest/gtest.h>

#include <cmath>

#include "views/curve_fixture.h"

namespace vx {
namespace {

TEST(StopMarks, UseTheLowTwentyFourBitsOfThePauseField) {
    auto trip = test::CurveTrip(10, [](int i, TripRecord& r) {
        if (i == 3) r.pause_s = (1 << 24) | 3600;
        if (i == 5) r.pause_s = 75;
    });
    const std::vector<StopMark> stops = StopMarks(CurveSourceOf(*trip));
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0].sample, 3);
    EXPECT_EQ(stops[0].label, "1:00:00");
    EXPECT_EQ(stops[1].label, "0:01:15");
    EXPECT_EQ(PauseSeconds(-1), 0xFFFFFF);
}

TEST(IntervalRuns, RunsOfOneNumberWithLabelsAndEnds) {
    const int numbers[] = {1, 1, 1, 0, 2, 2};
    auto trip = test::CurveTrip(7, [&](int i, TripRecord& r) { r.interval_no = numbers[i - 1]; });
    const CurveSource src = CurveSourceOf(*trip);
    const std::vector<IntervalRun> runs = IntervalRuns(src, 1, 6);
    ASSERT_EQ(runs.size(), 2u);
    EXPECT_EQ(runs[0].first, 1);
    EXPECT_EQ(runs[0].last, 3);
    EXPECT_EQ(runs[0].label, "  INTERVAL 1");
    EXPECT_EQ(runs[1].first, 5);
    EXPECT_EQ(runs[1].last, 6);
    EXPECT_EQ(runs[1].label, "  INTERVAL 2");
    // a run cut by the shown range begins at its first shown sample; record 0 is never read
    const std::vector<IntervalRun> cut = IntervalRuns(src, 0, 2);
    ASSERT_EQ(cut.size(), 1u);
    EXPECT_EQ(cut[0].first, 1);
    EXPECT_EQ(cut[0].last, 2);
}

TEST(DisplaySeries, RunningMeansWorkAndGear) {
    auto trip = test::CurveTrip(6, [](int i, TripRecord& r) {
        r.power_w = static_cast<float>(100 * i);
        r.cadence_rpm = i == 2 ? 0 : 90;
        r.speed_kmh = 36;
        r.distance_km = 0.01f * i;
    });
    const DisplaySeries s = ComputeDisplaySeries(CurveSourceOf(*trip));
    EXPECT_FLOAT_EQ(s.mean_power[3], 200);
    EXPECT_FLOAT_EQ(s.work[4], 1000);
    EXPECT_DOUBLE_EQ(s.total_work, 1500);
    EXPECT_FLOAT_EQ(s.mean_cadence[2], 90);  // the sample without cadence does not count
    EXPECT_DOUBLE_EQ(s.power_mean, 300);
    EXPECT_NEAR(s.total_distance, 0.05, 1e-6);
    EXPECT_FLOAT_EQ(s.gear[1], 0.4f);
    EXPECT_FLOAT_EQ(s.gear[2], 0.4f);  // cadence 0 keeps the previous gear
}

TEST(DisplaySeries, NoPowerAndNoDistanceGiveNoCurveAndNoNaN) {
    auto trip = test::CurveTrip(20, [](int, TripRecord& r) {
        r.power_w = 0;
        r.heart_rate_bpm = 0;
        r.distance_km = 0;
    });
    const DisplaySeries s = ComputeDisplaySeries(CurveSourceOf(*trip));
    EXPECT_EQ(s.total_work, 0);
    EXPECT_EQ(CumulativeFraction(s.work[10], s.total_work), 0);
    EXPECT_EQ(CumulativeFraction(0, s.total_distance), 0);
    EXPECT_EQ(RelativePowerFraction(200, s.power_mean), 0);
    EXPECT_EQ(RelativeHeartRateFraction(140, s.heart_rate_mean), 0);
    EXPECT_EQ(CumulativeFraction(1, NAN), 0);
    EXPECT_DOUBLE_EQ(RelativePowerFraction(200, 200), 0.5);      // the mean at mid height
    EXPECT_DOUBLE_EQ(RelativeHeartRateFraction(210, 140), 1.0);  // +50 % at the top
}

TEST(ZoneLimits, OnlyBoundsAboveZeroAndTheColouringBetweenThem) {
    ZoneBlock none{};
    none[0] = kZoneBlockMarker;
    EXPECT_TRUE(ZoneLimits(none).empty());
    ZoneBlock b{};
    b[1] = 100;
    b[2] = 200;
    b[4] = 300;
    b[5] = NAN;
    const std::vector<ZoneLimit> l = ZoneLimits(b);
    ASSERT_EQ(l.size(), 3u);
    EXPECT_EQ(l[2].zone, 4);
    EXPECT_EQ(l[2].lower, 200);
    EXPECT_EQ(ColouringZone(l, 150), 2);
    EXPECT_EQ(ColouringZone(l, 200), 0);  // on a bound: neither zone
    EXPECT_EQ(ColouringZone(l, 350), 0);
}

TEST(Stretches, OnlyRunsOfMoreThanOneSample) {
    auto trip = test::CurveTrip(12, [](int i, TripRecord& r) {
        if (i == 2 || i == 5 || i == 6 || i == 7) r.cadence_rpm = 0;
        if (i == 11) r.power_w = 0.1f;
    });
    const auto s = NotPedallingStretches(CurveSourceOf(*trip), 0, 11);
    ASSERT_EQ(s.size(), 1u);
    EXPECT_EQ(s[0], std::make_pair(5, 7));
    const std::vector<std::uint8_t> marks = {0, 1, 1, 0, 1, 0, 1, 1, 1};
    const auto f = ForceZoneStretches(marks, 1, 100);
    ASSERT_EQ(f.size(), 2u);
    EXPECT_EQ(f[1], std::make_pair(6, 8));
}

}  // namespace
}  // namespace vx
