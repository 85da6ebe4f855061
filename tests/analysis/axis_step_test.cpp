#include "analysis/axis_step.h"

#include <gtest/gtest.h>

#include <limits>

namespace vx {
namespace {

TEST(AxisStep, RoundStepsForEveryChart) {
    struct Case {
        double span;
        int wanted;
        bool two_and_a_half;
        double step;
    } cases[] = {
        {100, 10, false, 10},
        {130, 10, false, 20},
        {30, 10, false, 5},
        {0.7, 10, false, 0.1},
        {3, 5, false, 1},
        {11, 5, false, 5},
        {20, 8, true, 2.5},
        {20, 8, false, 5},
        {850, 8, true, 200},
        {1, 8, true, 0.2},
        // no span, or none wanted: a step of 1 rather than a division by nothing
        {0, 10, false, 1},
        {-5, 10, false, 1},
        {100, 0, false, 1},
        {std::numeric_limits<double>::infinity(), 10, false, 1},
        {std::numeric_limits<double>::quiet_NaN(), 8, true, 1},
    };
    for (const Case& c : cases)
        EXPECT_DOUBLE_EQ(NiceAxisStep(c.span, c.wanted, c.two_and_a_half), c.step)
            << c.span << " / " << c.wanted;
}

}  // namespace
}  // namespace vx
