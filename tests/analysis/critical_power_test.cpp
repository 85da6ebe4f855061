#include <gtest/gtest.h>

#include <cmath>

#include "analysis/critical_power.h"
#include "analysis/mean_max.h"

namespace vx {
namespace {

// A season of two trips whose curves follow the model (one of them a little below it at every
// other duration), with a wiggle of the given relative size on top.
std::vector<MeanMaxPoint> ModelSeason(double cp, double w_prime, double pmax, double wiggle) {
    CpModel model;
    model.cp_w = cp;
    model.w_prime_j = w_prime;
    model.pmax_w = pmax;
    std::vector<MeanMaxPoint> a, b;
    int k = 0;
    for (std::int64_t d : MeanMaxDurations(1, 3 * 3600)) {
        const double p = model.PowerAt(static_cast<double>(d)) *
                         (1 + wiggle * std::sin(static_cast<double>(d) * 0.7));
        a.push_back({d, k % 2 == 0 ? p : p * 0.9});
        b.push_back({d, k % 2 == 0 ? p * 0.95 : p});
        ++k;
    }
    const std::vector<SeasonPoint> season = SeasonCurve({a, b}, {"A", "B"});
    return CurvePoints(season);
}

TEST(CriticalPowerTest, FitsRecoverTheModelTheCurveWasBuiltFrom) {
    struct Case {
        double cp, w_prime, pmax, wiggle;
    };
    const std::vector<Case> cases = {
        {250, 20000, 0, 0},    {180, 12000, 0, 0.002},    {400, 35000, 0, 0},
        {250, 20000, 1100, 0}, {300, 15000, 1500, 0.002}, {200, 25000, 900, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "cp " << c.cp << " w' " << c.w_prime << " pmax " << c.pmax);
        const std::vector<MeanMaxPoint> curve = ModelSeason(c.cp, c.w_prime, c.pmax, c.wiggle);
        const CpModel m = c.pmax > 0 ? FitCp3(curve) : FitCp2(curve);
        ASSERT_TRUE(m.fitted) << m.refusal;
        EXPECT_NEAR(m.cp_w, c.cp, c.cp * 0.01);
        EXPECT_NEAR(m.w_prime_j, c.w_prime, c.w_prime * 0.01);
        if (c.pmax > 0) {
            EXPECT_NEAR(m.pmax_w, c.pmax, c.pmax * 0.01);
            EXPECT_EQ(m.points, 1200);
        } else {
            EXPECT_EQ(m.points, 18);  // 180, 240, ... 1200 s
        }
        if (c.wiggle == 0)
            EXPECT_LT(m.rmse_w, 1e-3);
        else
            EXPECT_GT(m.rmse_w, 0.0);
    }
}

TEST(CriticalPowerTest, TwoParameterFitIsTheLineOfWorkOverTheRange) {
    // three points of a range of its own: the least-squares line through (t, P t) worked by hand
    const std::vector<MeanMaxPoint> curve = {{60, 400}, {120, 330}, {180, 300}, {240, 280}};
    const CpModel m = FitCp2(curve, {60, 180});
    ASSERT_TRUE(m.fitted);
    // work 24000, 39600, 54000 at 60, 120, 180 s: slope 30000 / 120, intercept 39200 - 250 x 120
    EXPECT_NEAR(m.cp_w, 250.0, 1e-9);
    EXPECT_NEAR(m.w_prime_j, 9200.0, 1e-6);
    EXPECT_EQ(m.points, 3);
    // residuals of power: 400 - (250 + 9200 / 60) ... over the three points
    double sum = 0;
    for (auto [t, p] : std::vector<std::pair<double, double>>{{60, 400}, {120, 330}, {180, 300}})
        sum += std::pow(250 + 9200 / t - p, 2);
    EXPECT_NEAR(m.rmse_w, std::sqrt(sum / 3), 1e-9);
}

TEST(CriticalPowerTest, TooFewPointsAreRefusedWithTheReason) {
    const std::vector<MeanMaxPoint> curve = ModelSeason(250, 20000, 0, 0);
    const CpModel two = FitCp2(curve, {180, 200});
    EXPECT_FALSE(two.fitted);
    EXPECT_EQ(two.refusal, "The range 180-200 s holds 1 points of the curve; the model needs 2.");
    const CpModel three = FitCp3(curve, {11000, 12000});
    EXPECT_FALSE(three.fitted);
    EXPECT_EQ(three.points, 0);
    EXPECT_FALSE(three.refusal.empty());
    EXPECT_FALSE(FitCp2({}).fitted);
}

}  // namespace
}  // namespace vx
