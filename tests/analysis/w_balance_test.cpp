#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "analysis/decoupling.h"
#include "analysis/evaluation_fixture.h"
#include "analysis/w_balance.h"

namespace vx {
namespace {

TEST(WBalanceTest, HandWorkedRides) {
    // CP 200 W, W' 1000 J; the header's zone threshold (250) must not count as a sample
    const std::vector<float> power = {300, 300, 100, 200, 1400, 0};
    struct Case {
        int dt;
        std::vector<double> joules;
        double min_j;
        std::int64_t below_zero_s;
    };
    const std::vector<Case> cases = {
        // 1000 - 100 - 100; + 100 x 200 / 1000; + 0; - 1200; + 200 x 1380 / 1000
        {1, {900, 800, 820, 820, -380, -104}, -380, 2},
        // 1000 - 200 - 200; + 200 x 400 / 1000; + 0; - 2400; + 400 x 2720 / 1000
        {2, {800, 600, 680, 680, -1720, -632}, -1720, 4},
    };
    for (const Case& c : cases) {
        const Trip trip =
            test::MakeTrip(7, c.dt, [&](int k, TripRecord& r) { r.power_w = power[k - 1]; });
        const WBalance w = WPrimeBalance(trip, 200, 1000);
        ASSERT_EQ(w.joules.size(), c.joules.size());
        for (std::size_t i = 0; i < c.joules.size(); ++i)
            EXPECT_NEAR(w.joules[i], c.joules[i], 1e-9) << "dt " << c.dt << " sample " << i + 1;
        EXPECT_NEAR(w.min_j, c.min_j, 1e-9);
        EXPECT_EQ(w.below_zero_s, c.below_zero_s);
    }
    // never above CP: the balance stays full
    const WBalance easy = WPrimeBalance(test::MakeTrip(100), 250, 20000);
    EXPECT_EQ(easy.min_j, 20000);
    EXPECT_EQ(easy.below_zero_s, 0);
}

TEST(DecouplingTest, HalvesByCountOfSamplesWithPowerAndHeartRate) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // power, heart rate; samples with either at 0 (or not a number) are left out
    const std::vector<std::pair<float, float>> samples = {{200, 100}, {0, 120},   {220, 110},
                                                          {180, 0},   {nan, 130}, {150, 100},
                                                          {160, nan}, {160, 80},  {100, 100}};
    const Trip trip =
        test::MakeTrip(static_cast<int>(samples.size()) + 1, 1, [&](int k, TripRecord& r) {
            r.power_w = samples[k - 1].first;
            r.heart_rate_bpm = samples[k - 1].second;
        });
    const Decoupling d = TripDecoupling(trip);
    ASSERT_TRUE(d.valid);
    EXPECT_EQ(d.samples, 5);
    // first half: two samples (420 / 210); second: three (410 / 280)
    EXPECT_NEAR(d.ef_first, 2.0, 1e-12);
    EXPECT_NEAR(d.ef_second, 410.0 / 280.0, 1e-12);
    EXPECT_NEAR(d.percent, (2.0 - 410.0 / 280.0) / 2.0 * 100.0, 1e-9);

    const Trip one =
        test::MakeTrip(6, 1, [](int k, TripRecord& r) { r.heart_rate_bpm = k == 3 ? 140 : 0; });
    EXPECT_FALSE(TripDecoupling(one).valid);
}

}  // namespace
}  // namespace vx
