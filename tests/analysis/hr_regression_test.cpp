#include "analysis/hr_regression.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>

namespace vx {
namespace {

TEST(LineFit, ExactLineAndCasesWithoutOne) {
    LineSums s;
    for (int x = 0; x <= 400; x += 7) s.Add(x, 100 + 0.3 * x);
    ASSERT_TRUE(s.Fit());
    EXPECT_NEAR(s.Fit()->a, 100, 1e-9);
    EXPECT_NEAR(s.Fit()->b, 0.3, 1e-12);

    LineSums one;
    one.Add(150, 120);
    EXPECT_FALSE(one.Fit());
    EXPECT_FALSE(LineSums().Fit());
    LineSums same_x;  // a value that binary floating point cannot hold exactly
    for (int i = 0; i < 1000; ++i) same_x.Add(0.1f * 3, 100 + i);
    EXPECT_FALSE(same_x.Fit());
    LineSums flat;  // a flat line is a line
    for (int x = 0; x < 10; ++x) flat.Add(x, 140);
    ASSERT_TRUE(flat.Fit());
    EXPECT_EQ(flat.Fit()->b, 0);
    EXPECT_EQ(flat.Fit()->a, 140);
}

// The reference: the mean of 2a + 1 records, positions outside the samples taking the
// nearest sample.
float Reference(const std::vector<float>& x, int k, int a) {
    const int last = static_cast<int>(x.size()) - 1;
    double s = 0;
    for (int i = k - a; i <= k + a; ++i) s += x[static_cast<std::size_t>(std::clamp(i, 1, last))];
    return static_cast<float>(s / (2 * a + 1));
}

TEST(RegressionSmoothing, ClampedEdgesAtEveryIndex) {
    std::vector<float> x(1500);
    for (std::size_t k = 1; k < x.size(); ++k)
        x[k] = 150 + 40 * std::sin(k * 0.05f) + static_cast<float>(k % 7);
    for (int a : {1, 2, 120}) {
        const std::vector<float> y = SmoothRegressionChannel(x, a);
        ASSERT_EQ(y.size(), x.size());
        for (int k = 1; k < static_cast<int>(x.size()); ++k)
            ASSERT_NEAR(y[static_cast<std::size_t>(k)], Reference(x, k, a), 2e-3)
                << "a " << a << " k " << k;
    }
    // a trip shorter than the window
    const std::vector<float> short_trip = {0, 100, 110, 120};
    EXPECT_NEAR(SmoothRegressionChannel(short_trip, 120)[1], Reference(short_trip, 1, 120), 1e-3);
}

// A trip of n records: a power/heart-rate pattern of blocks with heart rate following power.
std::unique_ptr<Trip> PatternTrip(int n) {
    auto trip = std::make_unique<Trip>();
    trip->count = n;
    for (int k = 1; k < n; ++k) {
        TripRecord& r = trip->records[static_cast<std::size_t>(k)];
        r.time_s = k;
        r.power_w = (k / 120) % 2 ? 280.0f : 140.0f;
        const int since = k % 120;
        const float target = r.power_w == 280 ? 165.0f : 125.0f;
        const float from = r.power_w == 280 ? 125.0f : 165.0f;
        r.heart_rate_bpm = target + (from - target) * std::exp(-since / 25.0f);
        r.altitude_m = 300;
    }
    return trip;
}

TEST(RegressionScans, ScatterPairsHeartRateLagRecordsLater) {
    auto trip = PatternTrip(2000);
    const RegressionChannels c = RegressionChannelsOf(trip->records, trip->count);
    const std::vector<float> p = SmoothRegressionChannel(c.power, 2);
    const std::vector<float> h = SmoothRegressionChannel(c.hr, 2);
    const std::int32_t margin = RegressionMargin(2, 2, 10, false);
    EXPECT_EQ(margin, 10);
    const ScatterScan s = ScanScatter(p, h, c.count, margin, 10);
    EXPECT_EQ(s.span.first, 11);
    EXPECT_EQ(s.span.last, 2000 - 10 - 10 - 1);
    ASSERT_EQ(s.points.size(), static_cast<std::size_t>(s.span.last - s.span.first + 1));
    const ScatterPoint& first = s.points.front();
    EXPECT_EQ(first.power_w, p[11]);
    EXPECT_EQ(first.hr_bpm, h[21]);
    ASSERT_TRUE(s.all && s.rising && s.falling);
    EXPECT_GT(s.all->b, 0.1);  // harder riding, higher heart rate
    EXPECT_NEAR(s.power_max, 280, 1e-3);
    ASSERT_TRUE(s.hr_min);
    EXPECT_GT(*s.hr_min, 60);
}

TEST(RegressionScans, PhasesUseRawPowerLagRecordsEarlier) {
    auto trip = PatternTrip(3000);
    const RegressionChannels c = RegressionChannelsOf(trip->records, trip->count);
    const std::vector<float> p = SmoothRegressionChannel(c.power, 30);
    const std::vector<float> h = SmoothRegressionChannel(c.hr, 15);
    const PhaseScan s = ScanPhases(c.power, p, h, c.count, RegressionMargin(30, 15, 0, true), 0);
    ASSERT_GE(s.points.size(), 10u);
    ASSERT_TRUE(s.fit);
    EXPECT_GT(s.fit->b, 0.1);
    for (const PhaseStep& st : s.steps) EXPECT_LE(st.first, st.last);
    // a flat trip has phases of one power only: no line
    auto flat = std::make_unique<Trip>(*trip);
    for (int k = 1; k < 3000; ++k) flat->records[static_cast<std::size_t>(k)].power_w = 200;
    const RegressionChannels f = RegressionChannelsOf(flat->records, flat->count);
    const PhaseScan fs = ScanPhases(f.power, SmoothRegressionChannel(f.power, 30), h, f.count,
                                    RegressionMargin(30, 15, 0, true), 0);
    EXPECT_FALSE(fs.fit);
    // without power nothing is scanned
    std::vector<float> zero(3000, 0.0f);
    EXPECT_TRUE(ScanPhases(zero, zero, h, 3000, 30, 0).points.empty());
}

TEST(RegressionScans, DriftCountsRisingPhasesOfMoreThanTwentyRecords) {
    // heart rate rising in a saw tooth: phases of `rise` records, then 10 falling records
    for (int rise : {22, 23}) {
        const int n = 2000;
        std::vector<float> power(n, 200.0f), hr(n, 0.0f), alt(n, 300.0f);
        power[0] = 0;
        int k = 1;
        while (k < n) {
            for (int i = 0; i < rise && k < n; ++i, ++k)
                hr[static_cast<std::size_t>(k)] = 120.0f + i;
            for (int i = 0; i < 10 && k < n; ++i, ++k)
                hr[static_cast<std::size_t>(k)] = 120.0f + rise - 2 * i;
        }
        const DriftScan s = ScanDrift(power, hr, power, hr, alt, n, 10, 0);
        ASSERT_TRUE(s.has_heart_rate());
        // a phase counts the records from the second rising one up to the top: rise - 2
        if (rise == 22)
            EXPECT_TRUE(s.points.empty());
        else
            EXPECT_GT(s.points.size(), 30u);
        for (const DriftPoint& pt : s.points)
            EXPECT_NEAR(pt.ratio, (122 + 120 + rise - 1) / 2.0 / 200, 1e-4);
    }
    // no heart rate: nothing, and the caller can say so
    std::vector<float> power(500, 200.0f), none(500, 0.0f), alt(500, 0.0f);
    const DriftScan empty = ScanDrift(power, none, power, none, alt, 500, 10, 0);
    EXPECT_FALSE(empty.has_heart_rate());
    EXPECT_TRUE(empty.points.empty());
    EXPECT_FALSE(empty.fit);
    // the slope per hour follows the sample interval
    EXPECT_DOUBLE_EQ(DriftPerHour(LineFit{1, 0.001}, 1), 3.6);
    EXPECT_DOUBLE_EQ(DriftPerHour(LineFit{1, 0.001}, 5), 0.72);
}

TEST(RegressionScans, HeartRateChangesPerMinute) {
    std::vector<float> hr(200);
    for (std::size_t k = 1; k < hr.size(); ++k) hr[k] = 100.0f + static_cast<float>(k);
    const HeartRateChanges c1 = ScanHeartRateChanges(hr, 200, 15, 1);
    EXPECT_FLOAT_EQ(c1.per_minute[50], 60);  // one beat per second
    EXPECT_EQ(c1.falling[50], 0);
    const HeartRateChanges c5 = ScanHeartRateChanges(hr, 200, 15, 5);
    EXPECT_FLOAT_EQ(c5.per_minute[50], 12);
}

TEST(RegressionAxes, TimeLabelsAndZoom) {
    // never 0 and never a division by zero
    struct Case {
        std::int32_t records;
        int width;
        std::int32_t interval;
        std::int32_t step;
    };
    for (const Case& c :
         {Case{3600, 1250, 1, 90}, Case{72000, 1250, 1, 1800}, Case{3600, 40, 1, 108000},
          Case{3600, 4000, 1, 60}, Case{3600, 4000, 0, 60}, Case{3600, 4000, 120, 30},
          Case{3600, 4000, 5, 30}})
        EXPECT_EQ(TimeLabelStep(c.records, c.width, c.interval), c.step)
            << c.records << " " << c.width << " " << c.interval;
    EXPECT_EQ(TimeLabel(3600 + 5 * 60 + 30, 1), "1:05");
    EXPECT_EQ(TimeLabel(100, 5), "0:08");

    RecordWindow w{0, 1000};
    w = ZoomIn(w, 1000);
    EXPECT_EQ(w.start, 250);
    EXPECT_EQ(w.width, 500);
    w = PanRight(w, 1000);
    EXPECT_EQ(w.start, 500);  // held at the end
    w = PanLeft(w, 1000);
    EXPECT_EQ(w.start, 167);
    w = ZoomOut(w, 1000);
    EXPECT_EQ(w.width, 1000);
    EXPECT_EQ(w.start, 0);
}

}  // namespace
}  // namespace vx
