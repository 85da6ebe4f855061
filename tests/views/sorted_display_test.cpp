// The sorted display: histograms, duration lines and the time-in-zone bars.
#include "views/sorted_display.h"

#include <gtest/gtest.h>

#include <cmath>

#include "views/curve_fixture.h"

namespace vx {
namespace {

TEST(SortedDisplay, TwoPowerLevelsGiveTheirDurationLine) {
    auto trip = test::CurveTrip(1202, [](int i, TripRecord& r) {
        r.power_w = i <= 600 ? 250 : 150;
        if (i == 1201) r.power_w = -50;  // ignored
    });
    const SortedHistograms h = ComputeSortedHistograms(CurveSourceOf(*trip));
    EXPECT_EQ(h.power[25], 600);
    EXPECT_EQ(h.power[15], 600);
    const double p = 0.5;
    const std::vector<DurationVertex> line = DurationLine(h.power, p, 10);
    const std::vector<DurationVertex> expected = {{35, 2500}, {35, 260},  {335, 250},
                                                  {335, 160}, {635, 150}, {635, 10}};
    EXPECT_EQ(line, expected);
}

TEST(SortedDisplay, ClassesOutsideZeroTo249AreDropped) {
    const float values[] = {-50, NAN, INFINITY, 2490, 2500, 1e9f, 0, 9.9f};
    auto trip = test::CurveTrip(9, [&](int i, TripRecord& r) { r.power_w = values[i - 1]; });
    const SortedHistogram h = SortedClasses(CurveSourceOf(*trip), &TripRecord::power_w, 0.1);
    std::int32_t total = 0;
    for (std::int32_t c : h) total += c;
    EXPECT_EQ(total, 3);
    EXPECT_EQ(h[249], 1);
    EXPECT_EQ(h[0], 2);
}

TEST(SortedDisplay, ZoneTimesBarsAndLabels) {
    ZoneBlock b{};
    b[1] = 100;
    b[2] = 200;
    b[3] = 300;
    b[4] = 999;  // at or beyond the zone count: repeats bound 3
    const std::vector<float> v = {0, 0.5f, 100.9f, 101, 200, 250, 301, 5000};
    const ZoneCounts c = ZoneTimeCounts(v, 1, 7, b, 4);
    EXPECT_EQ(c[0], 1);  // 0.5
    EXPECT_EQ(c[1], 1);  // 100.9 truncates to 100
    EXPECT_EQ(c[2], 2);  // 101 and 200
    EXPECT_EQ(c[3], 1);
    EXPECT_EQ(c[8], 2);  // above the last bound

    EXPECT_EQ(ZoneTimeLabel(3723, 1, 7446), "01:02:03 / 50.00%");
    EXPECT_EQ(ZoneTimeLabel(5, 2, 0), "00:00:10 /  0.00%");
    const std::vector<ZoneBar> bars = ZoneBars(c, 4, 600, 2.0, 1, 7);
    ASSERT_EQ(bars.size(), 5u);
    EXPECT_EQ(bars[0].zone, 8);
    EXPECT_EQ(bars[0].bottom, 600 - 48);
    EXPECT_EQ(bars[0].x, 35);
    EXPECT_EQ(bars[0].length, 4);
    EXPECT_EQ(bars[1].zone, 3);
    EXPECT_EQ(bars[1].x, 39);
    EXPECT_EQ(bars[1].bottom, 600 - 34);
    EXPECT_EQ(ZoneLabelX(bars[1], 100, 1000), 42);
    EXPECT_EQ(ZoneLabelX(bars[1], 100, 120), 39 - 103);
}

}  // namespace
}  // namespace vx
