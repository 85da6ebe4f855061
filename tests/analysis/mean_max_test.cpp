#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <random>

#include "analysis/evaluation_fixture.h"
#include "analysis/mean_max.h"

namespace vx {
namespace {

// The best mean of w consecutive values: a window slid along one value at a time.
double BruteBest(const std::vector<float>& v, std::size_t w) {
    auto value = [&](std::size_t k) { return std::isfinite(v[k]) ? double{v[k]} : 0.0; };
    double sum = 0;
    for (std::size_t k = 0; k < w; ++k) sum += value(k);
    double best = sum;
    for (std::size_t k = w; k < v.size(); ++k) {
        sum += value(k) - value(k - w);
        best = std::max(best, sum);
    }
    return best / static_cast<double>(w);
}

TEST(MeanMaxTest, DurationsDenseThenGrowingByHalfAPercent) {
    struct Case {
        std::int32_t dt;
        std::int64_t length;
        std::vector<std::int64_t> head, tail;
        std::size_t size;
    };
    const std::vector<Case> cases = {
        {1, 5, {1, 2, 3, 4, 5}, {5}, 5},
        {1, 1230, {1, 2}, {1200, 1206, 1212, 1218, 1224, 1230}, 1205},
        {2, 1219, {2, 4}, {1198, 1200, 1206, 1212, 1218}, 603},
        // 1200 x 1.005 rounds back to 1200 at a minute's interval: one interval on
        {60, 1500, {60, 120}, {1140, 1200, 1260, 1320, 1380, 1440, 1500}, 25},
        // half a percent is less than an interval of 7 s until about 1400 s
        {7, 1300, {7, 14}, {1281, 1288, 1295}, 185},
        {3600, 7200, {3600, 7200}, {3600, 7200}, 2},
        {10, 5, {}, {}, 0},
    };
    for (const Case& c : cases) {
        const std::vector<std::int64_t> d = MeanMaxDurations(c.dt, c.length);
        SCOPED_TRACE(testing::Message() << "dt " << c.dt << " length " << c.length);
        ASSERT_EQ(d.size(), c.size);
        for (std::size_t i = 0; i < c.head.size(); ++i) EXPECT_EQ(d[i], c.head[i]);
        for (std::size_t i = 0; i < c.tail.size(); ++i)
            EXPECT_EQ(d[d.size() - c.tail.size() + i], c.tail[i]);
        for (std::size_t i = 1; i < d.size(); ++i) {
            EXPECT_GT(d[i], d[i - 1]);
            EXPECT_EQ(d[i] % c.dt, 0);
        }
    }
}

TEST(MeanMaxTest, CurveEqualsEveryWindowSummedOnItsOwn) {
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> watts(0.0f, 900.0f);
    for (std::int32_t dt : {1, 2, 5}) {
        // long enough to reach the growing durations at dt 2 and 5
        std::vector<float> power(1500);
        for (float& p : power) p = std::floor(watts(rng) * 10) / 10;
        power[17] = std::numeric_limits<float>::quiet_NaN();
        power[400] = 3000;  // a spike: the short durations centre on it
        const std::vector<MeanMaxPoint> curve = MeanMaxCurve(power, dt);
        ASSERT_EQ(curve.size(), MeanMaxDurations(dt, 1500 * dt).size());
        for (const MeanMaxPoint& p : curve)
            EXPECT_NEAR(p.best_w, BruteBest(power, static_cast<std::size_t>(p.duration_s / dt)),
                        1e-6)
                << "dt " << dt << " duration " << p.duration_s;
    }
}

TEST(MeanMaxTest, TripCurveReadsRecordsOneToCountMinusOne) {
    // the header's zone threshold sits where record 0's power would be: it must not count
    Trip trip =
        test::MakeTrip(50, 2, [](int k, TripRecord& r) { r.power_w = k == 49 ? 1000.0f : 100.0f; });
    const std::vector<MeanMaxPoint> curve = TripMeanMaxCurve(trip);
    ASSERT_EQ(curve.size(), 49u);
    EXPECT_EQ(curve.front().duration_s, 2);
    EXPECT_DOUBLE_EQ(curve.front().best_w, 1000.0);
    EXPECT_EQ(curve.back().duration_s, 98);
    EXPECT_DOUBLE_EQ(curve.back().best_w, (48 * 100.0 + 1000.0) / 49);
}

TEST(MeanMaxTest, SeasonTakesTheBestAndTheTripThatSetIt) {
    const std::vector<std::vector<MeanMaxPoint>> curves = {
        {{1, 500}, {2, 400}, {3, 300}},
        {{1, 600}, {2, 400}},
        {{2, 350}, {3, 320}, {4, 310}},
    };
    const std::vector<SeasonPoint> season = SeasonCurve(curves, {"A", "B", "C"});
    ASSERT_EQ(season.size(), 4u);
    const std::vector<std::pair<double, std::string>> expected = {
        {600, "B"}, {400, "A"}, {320, "C"}, {310, "C"}};
    for (std::size_t i = 0; i < season.size(); ++i) {
        EXPECT_EQ(season[i].duration_s, static_cast<std::int64_t>(i + 1));
        EXPECT_EQ(season[i].best_w, expected[i].first);
        EXPECT_EQ(season[i].trip, expected[i].second);
    }
    EXPECT_TRUE(SeasonCurve({}, {}).empty());
}

}  // namespace
}  // namespace vx
