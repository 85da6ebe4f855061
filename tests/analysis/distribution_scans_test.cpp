// Value-duration curves, the gradient distribution and the torque scatter.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/evaluation_fixture.h"
#include "analysis/gradient_distribution.h"
#include "analysis/torque_scatter.h"
#include "analysis/value_durations.h"

namespace vx {
namespace {

constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();
constexpr double kInf = std::numeric_limits<double>::infinity();

// 10 m per record on a constant grade (percent).
Trip Slope(int count, double grade_pct) {
    return test::MakeTrip(count, 1, [&](int k, TripRecord& r) {
        r.altitude_m = static_cast<float>(100 + k * 10 * grade_pct / 100);
    });
}

TEST(GradientDistribution, FlatTripPutsAllItsDistanceAtZeroPercent) {
    const Trip t = test::MakeTrip(601);
    for (GradientRule rule : {GradientRule::SeveralTrips, GradientRule::OneTrip}) {
        const GradientScan s = ScanGradients(t, rule);
        ASSERT_EQ(s.first, 10);
        ASSERT_EQ(s.last, 590);
        EXPECT_NEAR(s.class_km[150], 581 * 0.01, 1e-6);
        EXPECT_EQ(s.class_records[150], 581);
        const std::vector<ChartPoint> sorted = SortedFromPlus(s);
        ASSERT_EQ(sorted.size(), 1u);
        EXPECT_EQ(sorted[0].y, 0.0);
        EXPECT_NEAR(sorted[0].x, 5.81, 1e-6);
        EXPECT_EQ(SortedFromMinus(s), sorted);
        ASSERT_EQ(OrderedByTime(s).size(), 1u);
        EXPECT_NEAR(OrderedByTime(s)[0].x, 6.0, 1e-5);  // the whole trip's distance
    }
}

TEST(GradientDistribution, GradesGoToTheirClassesAndSteepOnesToTheEnds) {
    const struct {
        double grade;
        int cls;
    } cases[] = {{20, 300}, {-20, 0}, {15, 300}, {5, 200}, {-3, 120}, {0, 150}};
    for (const auto& c : cases) {
        for (GradientRule rule : {GradientRule::SeveralTrips, GradientRule::OneTrip}) {
            const GradientScan s = ScanGradients(Slope(301, c.grade), rule);
            EXPECT_NEAR(s.gradient[150], c.grade, 1e-3) << c.grade;
            // the smoothed altitude flattens the first and last few records
            EXPECT_GT(s.class_km[c.cls], 0.95 * 281 * 0.01) << c.grade;
        }
    }
}

TEST(GradientDistribution, ClassConversionClampsFirst) {
    const struct {
        double g;
        int cls;
    } cases[] = {{kNaN, 0},   {kInf, 300}, {-kInf, 0},   {1e300, 300}, {-1e300, 0},  {0.0, 150},
                 {0.04, 150}, {0.05, 151}, {-0.05, 150}, {-0.06, 149}, {14.96, 300}, {-15.0, 0}};
    for (const auto& c : cases) EXPECT_EQ(GradientClass(c.g), c.cls) << c.g;
}

// A stop (no distance over the 14 records around a sample): one trip keeps the gradient it had,
// several trips take 0 %. A tiny distance change gives a steep gradient in the end class.
TEST(GradientDistribution, StopsAndTinyDistanceSteps) {
    Trip t = Slope(301, 4);
    for (int k = 150; k <= 200; ++k) {
        t.records[k].distance_km = 1.5f;
        t.records[k].altitude_m = t.records[150].altitude_m;
    }
    const GradientScan one = ScanGradients(t, GradientRule::OneTrip);
    EXPECT_EQ(one.gradient[175], one.gradient[165]);
    EXPECT_GT(one.gradient[175], 1.0f);
    EXPECT_EQ(ScanGradients(t, GradientRule::SeveralTrips).gradient[175], 0.0f);

    Trip tiny = test::MakeTrip(101, 1, [](int k, TripRecord& r) {
        r.distance_km = 1 + k * 1e-9f;
        r.altitude_m = k < 50 ? 100 : 300;
    });
    const GradientScan s = ScanGradients(tiny, GradientRule::SeveralTrips);
    EXPECT_GT(s.class_records[300], 0);
    for (float g : s.gradient) EXPECT_TRUE(std::isfinite(g));
}

TEST(GradientDistribution, ProfileTerrainAndScatter) {
    const Trip t = test::MakeTrip(401, 1, [](int k, TripRecord& r) {
        r.altitude_m = k < 200 ? 100 + k * 0.5f : 200 - (k - 200) * 0.5f;  // up and down at 5 %
        r.cadence_rpm = k % 2 ? 100 : 50;
    });
    const GradientScan s = ScanGradients(t, GradientRule::OneTrip);
    const GradientAxis axis = ProfileGradientAxis(s);
    EXPECT_TRUE(axis.lo == -6 || axis.lo == -7) << axis.lo;
    EXPECT_TRUE(axis.hi == 6 || axis.hi == 7) << axis.hi;
    const ScaledCurve terrain = TerrainCurve(s, axis);
    ASSERT_EQ(terrain.points.size(), GradientProfile(s).size());
    EXPECT_NEAR(terrain.max, 199.5, 2);
    double top = -100;
    for (const ChartPoint& p : terrain.points) top = std::max(top, p.y);
    EXPECT_NEAR(top, axis.hi, 0.05);
    EXPECT_NEAR(terrain.ValueAt(axis.hi, axis), terrain.max, 1e-3);
    EXPECT_NEAR(terrain.ValueAt(axis.lo, axis), terrain.min, 1e-3);

    const std::vector<float> flat(401, 7.0f);  // min = max: scale 1
    const ScaledCurve overlay = OverlayCurve(s, flat, axis);
    EXPECT_EQ(overlay.points.front().y, axis.lo);

    std::vector<float> cadence(401);
    for (int k = 0; k < 401; ++k) cadence[k] = t.records[k].cadence_rpm;
    const GradientScatter sc = ScatterAgainstGradient(s, flat, cadence);
    EXPECT_EQ(sc.cadence_max, 100.0f);
    ASSERT_EQ(sc.green.size(), sc.points.size());
    EXPECT_EQ(sc.green[1], 255);  // record 11: cadence 100
    EXPECT_EQ(sc.green[0], 155);  // record 10: cadence 50
}

TEST(GradientDistribution, ZoomAndPanStayInsideTheTrip) {
    const DistanceWindow whole = WholeTrip(40);
    DistanceWindow w = ZoomIn(whole, false, 40);
    EXPECT_DOUBLE_EQ(w.width, 20);
    EXPECT_DOUBLE_EQ(w.start, 10);
    w = ZoomIn(w, true, 40);  // 2.1 km, then halved, around the centre
    EXPECT_DOUBLE_EQ(w.width, 1.05);
    EXPECT_DOUBLE_EQ(w.start + w.width / 2, 20);
    EXPECT_DOUBLE_EQ(ZoomIn(w, false, 40).width, 1.05);  // below 2 km: no further
    w = ZoomOut(w, false, 40);
    EXPECT_DOUBLE_EQ(w.width, 2.1);
    EXPECT_NEAR(w.start, 19.475 - 1.05, 1e-9);
    EXPECT_DOUBLE_EQ(ZoomOut(w, true, 40).width, 40);
    EXPECT_DOUBLE_EQ(ZoomOut({1, 30}, false, 40).width, 40);
    EXPECT_DOUBLE_EQ(ZoomOut({1, 30}, false, 40).start, 0);
    EXPECT_DOUBLE_EQ(Pan({30, 6}, true, 40).start, 34);
    EXPECT_DOUBLE_EQ(Pan({3, 6}, false, 40).start, 0);
    EXPECT_DOUBLE_EQ(Pan({12, 6}, false, 40).start, 8);
}

TEST(ValueDurations, PowerOf2500WAndMoreIsNotCounted) {
    const float powers[] = {2500, 2499, 3000, -1, static_cast<float>(kNaN), 0, 5, 1234};
    const Trip t = test::MakeTrip(9, 1, [&](int k, TripRecord& r) { r.power_w = powers[k - 1]; });
    const ValueClasses c = CountValueClasses(t, ScanQuantity::Power, 1);
    EXPECT_EQ(c.samples, 8);
    EXPECT_EQ(c.count[249], 1);
    EXPECT_EQ(c.count[123], 1);
    EXPECT_EQ(c.count[0], 3);  // a sample that is not a number counts as 0
    std::int64_t counted = 0;
    for (std::int64_t n : c.count) counted += n;
    EXPECT_EQ(counted, 5);
    EXPECT_EQ(c.max_value, 3000.0f);
    EXPECT_EQ(ValueAxisMaximum(c, ScanQuantity::Power, -1), 3010.0);
    EXPECT_EQ(ValueAxisMaximum(c, ScanQuantity::Power, 800), 800.0);
}

// Half the records at 100 W, half at 300 W, every 2 s: at or above 300 W half the time, at or
// above 100 W all of it; class 0 never counts.
TEST(ValueDurations, CumulativeCurvesInTimeAndPercent) {
    const Trip t = test::MakeTrip(201, 2, [](int k, TripRecord& r) {
        r.power_w = k <= 100 ? 100 : 300;
        r.speed_kmh = k <= 50 ? 0 : 40;
    });
    auto at = [](const std::vector<ValueDurationPoint>& curve, double level) {
        for (const ValueDurationPoint& p : curve)
            if (p.level == level) return p.total;
        return -1.0;
    };
    const ValueClasses power = CountValueClasses(t, ScanQuantity::Power, 1);
    const auto percent = ValueDurationCurve(power, ScanQuantity::Power, true);
    ASSERT_EQ(percent.size(), 249u);
    EXPECT_EQ(percent.front().level, 2490);
    EXPECT_EQ(at(percent, 310), 0);
    EXPECT_EQ(at(percent, 300), 50);
    EXPECT_EQ(at(percent, 110), 50);
    EXPECT_EQ(at(percent, 100), 100);
    EXPECT_EQ(at(percent, 10), 100);
    const auto time = ValueDurationCurve(power, ScanQuantity::Power, false);
    EXPECT_EQ(at(time, 300), 200);
    EXPECT_EQ(at(time, 100), 400);
    // speed in miles: 40 km/h is 24.85 mph, class 24; standing still never counts
    const ValueClasses mph = CountValueClasses(t, ScanQuantity::Speed, 0.62137);
    const auto speed = ValueDurationCurve(mph, ScanQuantity::Speed, true);
    EXPECT_EQ(at(speed, 24), 75);
    EXPECT_EQ(at(speed, 25), 0);
    EXPECT_EQ(at(speed, 1), 75);
}

TEST(ValueDurations, TimeLabelStepIsNeverZero) {
    const struct {
        double longest;
        int width;
        int interval;
        std::int64_t step;
    } cases[] = {{3600, 650, 1, 180}, {3600, 50, 1, 108000}, {3600, 0, 1, 108000},
                 {3600, 650, 0, 180}, {3600, 650, 61, 180},  {10, 650, 120, 1},
                 {0, 650, 1, 60},     {kNaN, 650, 1, 60},    {60, 1000, 1, 60}};
    for (const auto& c : cases)
        EXPECT_EQ(TimeLabelStep(c.longest, c.width, c.interval), c.step)
            << c.longest << " " << c.width << " " << c.interval;
    const std::vector<AxisLabel> labels = TimeAxisLabels(7200, 1800);
    ASSERT_EQ(labels.size(), 5u);
    EXPECT_EQ(labels[1].text, "0:30");
    EXPECT_EQ(labels[4].text, "2:00");
    EXPECT_EQ(TimeAxisLabels(100, 0).size(), 101u);
    EXPECT_EQ(ValueReadoutText(false, 3725.4, 250, "[ W ]"), "  1:02:05   >      250  [ W ] ");
    EXPECT_EQ(ValueReadoutText(true, 12.34, 250, "[ W ]"), "  12.3%   >      250  [ W ] ");
}

TEST(TorqueScatter, ThreeHundredWattsAtNinetyIsTorqueAndBack) {
    Trip t = test::MakeTrip(601, 1, [](int k, TripRecord& r) {
        r.power_w = 300;
        r.cadence_rpm = k > 500 ? 0 : 90;
    });
    const TorqueScatter s = ScatterTorqueCadence(t, 0);
    ASSERT_EQ(s.points.size(), 600u);  // records 1..600, not the header
    EXPECT_NEAR(s.points[0].y, 31.85, 0.005);
    EXPECT_EQ(s.points[0].x, 90);
    EXPECT_EQ(s.points[550].y, 0.0);  // no cadence: no torque
    EXPECT_NEAR(s.max_torque, 36.85, 0.005);
    ASSERT_TRUE(s.mean);
    EXPECT_NEAR(s.mean->y, 31.85, 0.005);
    EXPECT_NEAR(PowerAtTorque(31.8, 90), 300, 0.5);
    EXPECT_EQ(TorqueReadoutText(31.8, 90), "   31.8 [Nm] /  90.0 [RMP]   >>>     300[W]  ");

    // the power chart leaves out records without cadence; smoothing 0 where cadence <= 5
    const PowerScatter p = ScatterPowerCadenceSpeed(t, 2, 1);
    EXPECT_EQ(p.cadence.size(), 500u);
    EXPECT_EQ(p.speed.size(), 600u);
    EXPECT_EQ(p.max_vertical, 90);
    EXPECT_EQ(p.max_power, 300);

    // with 10 records or fewer pedalling there is no mean point
    Trip short_ride =
        test::MakeTrip(61, 1, [](int k, TripRecord& r) { r.cadence_rpm = k <= 10 ? 90 : 3; });
    EXPECT_FALSE(ScatterTorqueCadence(short_ride, 0).mean);
}

TEST(TorqueScatter, ConstantPowerLinesOnlyForUsableBounds) {
    for (double b : {0.0, -50.0, 1000.0, 2500.0, kNaN, kInf})
        EXPECT_TRUE(ConstantPowerLine(b).empty()) << b;
    const std::vector<ChartPoint> line = ConstantPowerLine(250);
    ASSERT_EQ(line.size(), 145u);
    EXPECT_EQ(line.front().x, 5);
    EXPECT_EQ(line.back().x, 149);
    EXPECT_NEAR(line[95].y, 250.0 / 100 * 9.55414, 1e-9);
}

}  // namespace
}  // namespace vx
