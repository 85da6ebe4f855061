#include <gtest/gtest.h>

#include <cmath>

#include "curve_fixture.h"
#include "views/axis_entry.h"
#include "views/chart_panel.h"

namespace vx {
namespace {

TEST(ChartPanelShares, PowerClassesAndTheRisingAxis) {
    std::array<std::int32_t, 52> power{};
    // an empty histogram: 51 bars of 0 %, no division by zero
    ShareBars bars = PowerShareBars(power);
    ASSERT_EQ(bars.shares.size(), 51u);
    for (double s : bars.shares) EXPECT_EQ(s, 0.0);
    EXPECT_EQ(bars.axis_max, 3.0);
    EXPECT_EQ(bars.labels.front(), "0 - 25");
    EXPECT_EQ(bars.labels[1], " 30");
    EXPECT_EQ(bars.labels[49], "510");
    EXPECT_EQ(bars.labels[50], ">520");

    // 12 % in class 3; class 51 counts into the total but is not shown
    power[3] = 12;
    power[10] = 80;
    power[51] = 8;
    bars = PowerShareBars(power);
    ASSERT_EQ(bars.shares.size(), 51u);
    EXPECT_DOUBLE_EQ(bars.shares[3], 12.0);
    EXPECT_DOUBLE_EQ(bars.shares[10], 80.0);
    EXPECT_DOUBLE_EQ(bars.axis_max, 84.0);
    power[10] = 0;
    power[51] = 88;
    EXPECT_DOUBLE_EQ(PowerShareBars(power).axis_max, 12.6);
    // a damaged negative count is no time
    power[0] = -1000;
    EXPECT_DOUBLE_EQ(PowerShareBars(power).shares[0], 0.0);
    EXPECT_DOUBLE_EQ(PowerShareBars(power).shares[3], 12.0);
}

TEST(ChartPanelShares, RisingAxisTakesEachNewHighest) {
    const double values[] = {2, 10, 10.4, NAN, 11};
    // 10 raises to 10.5; 10.4 fits; 11 raises to 11.55
    EXPECT_DOUBLE_EQ(RisingAxisMax(values), 1.05 * 11);
    const double small[] = {1, 2.9};
    EXPECT_EQ(RisingAxisMax(small), 3.0);
}

TEST(ChartPanelShares, VisibleRangesAndLabels) {
    std::array<std::int32_t, 40> h{};
    // nothing recorded: no bars and no NaN
    EXPECT_TRUE(HeartRateShareBars(h).shares.empty());
    EXPECT_TRUE(SpeedShareBars(h, false).shares.empty());
    EXPECT_TRUE(CadenceShareBars(h).shares.empty());

    for (int i = 20; i <= 25; ++i) h[static_cast<std::size_t>(i)] = 10;
    const ShareBars hr = HeartRateShareBars(h);
    EXPECT_EQ(hr.first_class, 20);
    ASSERT_EQ(hr.labels.size(), 6u);
    EXPECT_EQ(hr.labels.front(), "160");
    EXPECT_EQ(hr.labels.back(), "185");
    for (double s : hr.shares) EXPECT_NEAR(s, 100.0 / 6, 1e-9);

    // speed and cadence start at class 0
    const ShareBars speed = SpeedShareBars(h, false);
    ASSERT_EQ(speed.labels.size(), 26u);
    EXPECT_EQ(speed.labels[0], "<  3");
    EXPECT_EQ(speed.labels[1], "  5");
    EXPECT_EQ(speed.labels[25], " 53");
    const ShareBars cadence = CadenceShareBars(h);
    ASSERT_EQ(cadence.labels.size(), 26u);
    EXPECT_EQ(cadence.labels[0], "0 - 41.5");
    EXPECT_EQ(cadence.labels[1], " 43");

    h[39] = 1;
    const ShareBars miles = SpeedShareBars(h, true);
    ASSERT_EQ(miles.labels.size(), 40u);
    EXPECT_EQ(miles.labels[0], "<  1.9");
    EXPECT_EQ(miles.labels[1], "  3.1");
    EXPECT_EQ(miles.labels[39], "> 49.7");
    EXPECT_EQ(SpeedShareBars(h, false).labels[39], "> 80");
}

TEST(ChartPanelZones, StripPiecesFollowTheBoundsWithinTheAxis) {
    const std::array<std::int32_t, 10> bounds = {5555, 213, 290, 350, 420, 2000, 0, 0, 0, 0};
    const std::vector<ZoneSpan> spans = PowerZoneSpans(bounds, 7);
    ASSERT_EQ(spans.size(), 6u);
    EXPECT_EQ(spans[0].zone, 1);
    EXPECT_EQ(spans[0].from, 0.0);
    EXPECT_DOUBLE_EQ(spans[0].to, 200.0 / 513);
    EXPECT_DOUBLE_EQ(spans[1].from, 200.0 / 513);
    EXPECT_DOUBLE_EQ(spans[1].to, 277.0 / 513);
    // 2000 W lies beyond the axis; a bound of 0 after it cannot run backwards
    EXPECT_EQ(spans[4].to, 1.0);
    EXPECT_EQ(spans[5].from, 1.0);
    EXPECT_EQ(spans[5].to, 1.0);
    // a bound below the axis start stays at the start
    const std::array<std::int32_t, 10> low = {5555, 5, 100};
    EXPECT_EQ(PowerZoneSpans(low, 3)[0].to, 0.0);
    EXPECT_TRUE(PowerZoneSpans(bounds, 1).empty());
}

TEST(ChartPanelComment, FromTheListLine) {
    EXPECT_EQ(ListLineComment("20140317_0900000_A;001;*Ride; windy|second~x"), "Ride, windy");
    EXPECT_EQ(ListLineComment("20140317_0900000_A;001;*a~b|c"), "a");
    EXPECT_EQ(ListLineComment("20140317_0900000_A;001;"), "");
    EXPECT_EQ(ListLineComment("x;001;*" + std::string(80, 'c')).size(), 60u);
    EXPECT_EQ(ListLineNoteHead("20140317_0900000_A;001;*Ride; windy~x|second"), "Ride; windy~x");
}

TEST(ChartPanelProfile, ScaledOntoTheParameterAxis) {
    // altitude rises from 100 m to 150 m, power alternates 100 / 300 W
    auto trip = test::CurveTrip(200, [](int i, TripRecord& r) {
        r.altitude_m = 100 + 50.0f * static_cast<float>(i) / 199;
        r.power_w = i % 2 ? 100 : 300;
    });
    const CurveSource src = CurveSourceOf(*trip);
    const CurveChannels ch = PrepareChannels(src, ProfileSmoothingLevels(), 1);
    DisplayFactors f;
    TripProfile p = BuildTripProfile(src, ch, ProfileParameter::Power, f);
    ASSERT_EQ(p.value.size(), 199u);
    // smoothed at level 6 (31 samples): close to the 200 W mean, never the raw 300 W
    EXPECT_LT(p.axis_max, 210);
    EXPECT_GT(p.axis_max, 190);
    EXPECT_NEAR(p.distance_max, 198 * 0.008, 1e-4);
    // the altitude spans the axis from its lowest (sample 20 on) to its highest
    double lo = 1e9, hi = -1e9;
    for (std::size_t k = 19; k < p.altitude.size(); ++k) {
        lo = std::min(lo, p.altitude[k].y);
        hi = std::max(hi, p.altitude[k].y);
    }
    EXPECT_NEAR(lo, 0, 1e-6);
    EXPECT_NEAR(hi, p.axis_max, 1e-3);
    EXPECT_GT(p.altitude_high, 145);
    EXPECT_LT(p.altitude_low, 106);

    // a flat trip without power: ranges of at least 1, nothing that is not finite
    auto flat = test::CurveTrip(100, [](int, TripRecord& r) {
        r.power_w = 0;
        r.speed_kmh = 36;
    });
    const CurveSource fsrc = CurveSourceOf(*flat);
    const CurveChannels fch = PrepareChannels(fsrc, ProfileSmoothingLevels(), 1);
    p = BuildTripProfile(fsrc, fch, ProfileParameter::Power, f);
    EXPECT_EQ(p.axis_max, 1.0);
    for (const XY& a : p.altitude) EXPECT_EQ(a.y, 0.0);
    // speed and altitude in display units
    f.distance_factor = kMilesPerKm;
    f.altitude_factor = kFeetPerMetre;
    p = BuildTripProfile(fsrc, fch, ProfileParameter::Speed, f);
    EXPECT_NEAR(p.axis_max, 36 * kMilesPerKm, 1e-4);
    EXPECT_NEAR(p.altitude_high, 300 * kFeetPerMetre, 1e-3);
    // too short for a profile
    auto tiny = test::CurveTrip(15, [](int, TripRecord&) {});
    const CurveSource tsrc = CurveSourceOf(*tiny);
    EXPECT_TRUE(BuildTripProfile(tsrc, PrepareChannels(tsrc, ProfileSmoothingLevels(), 1),
                                 ProfileParameter::HeartRate, f)
                    .empty());
}

TEST(AxisEntry, OnlyPositiveNumbersAreTaken) {
    EXPECT_EQ(ParseAxisMaximum("12"), 12.0);
    EXPECT_EQ(ParseAxisMaximum(" 12,5 "), 12.5);
    for (const char* bad : {"", " ", "0", "-4", "abc", "12x", "nan", "inf", "1e999"})
        EXPECT_FALSE(ParseAxisMaximum(bad).has_value()) << bad;
}

}  // namespace
}  // namespace vx
