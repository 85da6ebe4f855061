// The measuring tools: gradient tool, loupe, threshold values, force search, longest stretch
// and the model's line.
#include "views/view_tools.h"

#include <gtest/gtest.h>

#include "views/curve_fixture.h"
#include "views/curve_force_zones.h"

namespace vx {
namespace {

TEST(GradientTool, NeverReadsTheHeader) {
    auto trip = test::CurveTrip(40, [](int i, TripRecord& r) {
        r.altitude_m = 100 + i;
        r.distance_km = 0.01f * i;
    });
    trip->sample_interval_s = 2;
    // a header whose altitude and distance would give a huge gradient if read as a sample
    trip->records[0].altitude_m = 1e6f;
    trip->records[0].distance_km = 0;
    const CurveSource src = CurveSourceOf(*trip);
    for (int s = 1; s <= 10; ++s) {
        for (int w : {15, 30, 60}) {
            const GradientToolReading r = GradientToolAt(src, s, w);
            EXPECT_GE(r.b, 1) << s << " " << w;
            EXPECT_GE(r.a, 1);
            EXPECT_LT(std::abs(r.value), 10.001) << s << " " << w;
        }
    }
    const GradientToolReading r = GradientToolAt(src, 20, 30);  // t = 40, t' = 10
    EXPECT_EQ(r.a, 20);
    EXPECT_EQ(r.b, 5);
    EXPECT_NEAR(r.value, 10.0, 1e-3);  // 1 m per 10 m: 10 %
    EXPECT_EQ(GradientToolLine("Gradient", 1.0), "  Gradient    [%] =   1.000");
    // standing still: no distance difference gives 0
    auto still = test::CurveTrip(40, [](int i, TripRecord& r) {
        r.distance_km = 1;
        r.altitude_m = static_cast<float>(i);
    });
    EXPECT_EQ(GradientToolAt(CurveSourceOf(*still), 30, 15).value, 0);
}

TEST(Loupe, LinesOfTheVisibleCurvesAndTheGradient) {
    auto trip = test::CurveTrip(100, [](int i, TripRecord& r) {
        r.distance_km = 0.01f * i;
        r.altitude_m = 100 + 0.5f * i;
    });
    const CurveSource src = CurveSourceOf(*trip);
    CurveChannels ch = PrepareChannels(src, SmoothingLevels{}, 1.0);
    CurveVisibility v{};
    Shown(v, TripCurve::Power) = true;
    Shown(v, TripCurve::Speed) = true;
    LoupeNames names{"Power", "RPM", "Speed", "HR", "Altitude", "Temperature", "Gradient", "Rate"};
    LoupeInput in{&src, &ch, &v, DisplayFactors{}, 30};
    const std::vector<std::string> lines = LoupeLines(in, names, 50);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0], "Power              [W] =   200.0");
    EXPECT_EQ(lines[1], "Speed           [km/h] =    28.8");
    EXPECT_EQ(lines[2], "Gradient           [%] =     5.0");
    EXPECT_EQ(LoupeGradient(src, ch.altitude, 1, 60), LoupeGradient(src, ch.altitude, 1, 60));
}

TEST(ThresholdValue, ByCurveType) {
    const PlotArea plot = PlotAreaOf(1065, 475);  // W = 1000, H = 400
    CurveScale scale = kInitialCurveScale;
    scale[1] = 400;
    scale[4] = 200;
    scale[6] = 20;
    CurveMinima minima{};
    minima[4] = 100;
    EXPECT_DOUBLE_EQ(*ThresholdValueAt(1, plot, scale, minima, 150), 300);
    EXPECT_DOUBLE_EQ(*ThresholdValueAt(4, plot, scale, minima, 250), 150);
    EXPECT_DOUBLE_EQ(*ThresholdValueAt(6, plot, scale, minima, 50), 20);
    minima[0] = -100;
    scale[0] = 100;
    EXPECT_FALSE(ThresholdValueAt(0, plot, scale, minima, 400));  // below 0: not shown
    EXPECT_FALSE(ThresholdValueAt(7, plot, scale, minima, 100));
    EXPECT_FALSE(ThresholdValueAt(1, PlotAreaOf(10, 10), scale, minima, 100));
    EXPECT_EQ(ThresholdValueText(300), " 300.0 ");
}

// Two stretches of 150 s at low cadence inside 70 .. 90 % of 250 W.
std::unique_ptr<Trip> ForceTrip(bool with_stretches) {
    auto trip = test::CurveTrip(1000, [&](int i, TripRecord& r) {
        const bool in = with_stretches && ((i >= 100 && i < 300) || (i >= 500 && i < 700));
        r.power_w = in ? 200 : 120;
        r.cadence_rpm = in ? 55 : 90;
    });
    trip->records[0].power_w = 250;
    return trip;
}

TEST(ForceSearch, FindsOneStretchAfterTheOtherThenNoMore) {
    auto trip = ForceTrip(true);
    const CurveSource src = CurveSourceOf(*trip);
    RiderZones zones{};
    zones[0][8] = 70;
    zones[0][9] = 90;
    CurveChannels ch;
    ForceSearch search;
    ChosenStretch a, b;
    ASSERT_EQ(search.Next(src, zones, ch, &a), ForceSearchResult::Found);
    EXPECT_GT(a.first, 100);
    EXPECT_LT(a.last, 300);
    EXPECT_EQ(a.range_first, a.first / 60 * 60);
    EXPECT_EQ(a.range_end, a.last + 30);
    ASSERT_EQ(search.Next(src, zones, ch, &b), ForceSearchResult::Found);
    EXPECT_GT(b.first, 500);
    EXPECT_EQ(search.Next(src, zones, ch, nullptr), ForceSearchResult::NoMoreIntervals);
    // the marks of the preparation are the same stretches
    MarkForceZones(src, zones, ch);
    EXPECT_EQ(ch.force_zone[static_cast<std::size_t>(a.first)], 1);
    EXPECT_EQ(ch.force_zone[static_cast<std::size_t>(a.first - 1)], 0);
    EXPECT_EQ(ch.force_zone[static_cast<std::size_t>(b.last)], 1);

    auto none = ForceTrip(false);
    ForceSearch fresh;
    CurveChannels ch2;
    EXPECT_EQ(fresh.Next(CurveSourceOf(*none), zones, ch2, nullptr), ForceSearchResult::NoInterval);
}

TEST(LongestPedallingStretch, TenSamplesAreEnoughNineAreNot) {
    auto make = [](int length) {
        return test::CurveTrip(200, [=](int i, TripRecord& r) {
            r.cadence_rpm = (i >= 70 && i < 70 + length) ? 90 : 2;
        });
    };
    EXPECT_FALSE(LongestPedallingStretch(CurveSourceOf(*make(9))));
    const auto ten = LongestPedallingStretch(CurveSourceOf(*make(10)));
    ASSERT_TRUE(ten);
    EXPECT_EQ(ten->first, 70);
    EXPECT_EQ(ten->last, 80);
    EXPECT_EQ(ten->range_first, 60);
    EXPECT_EQ(ten->range_end, 110);
    // a run to the end of the trip ends at the last sample
    auto to_end =
        test::CurveTrip(200, [](int i, TripRecord& r) { r.cadence_rpm = i < 150 ? 0 : 90; });
    const auto last = LongestPedallingStretch(CurveSourceOf(*to_end));
    ASSERT_TRUE(last);
    EXPECT_EQ(last->first, 150);
    EXPECT_EQ(last->last, 199);
    EXPECT_EQ(last->range_end, 199);
    // runs beginning in the last ten samples do not count
    auto late =
        test::CurveTrip(200, [](int i, TripRecord& r) { r.cadence_rpm = i < 191 ? 0 : 90; });
    EXPECT_FALSE(LongestPedallingStretch(CurveSourceOf(*late)));
}

TEST(ModelLine, IndexIsChecked) {
    const std::vector<std::string> lines = {"h", "a", "b"};
    EXPECT_EQ(ModelLineAt(lines, 10), "h");
    EXPECT_EQ(ModelLineAt(lines, 12), "b");
    EXPECT_FALSE(ModelLineAt(lines, 13));
    EXPECT_FALSE(ModelLineAt(lines, 9));
    EXPECT_FALSE(ModelLineAt({}, 10));
}

TEST(GradientWindow, CyclesFifteenThirtySixty) {
    EXPECT_EQ(NextGradientWindow(15), 30);
    EXPECT_EQ(NextGradientWindow(30), 60);
    EXPECT_EQ(NextGradientWindow(60), 15);
    EXPECT_EQ(GradientWindow(7), 15);
}

}  // namespace
}  // namespace vx
