#include <gtest/gtest.h>

#include <limits>

#include "analysis/evaluation_fixture.h"
#include "analysis/temperature.h"

namespace vx {
namespace {

TEST(Temperature, TripWithoutTemperatureReadsZeroInEverySample) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Trip trip = test::MakeTrip(101, 1, [&](int k, TripRecord& r) {
        r.temperature_c = 0;
        if (k == 40) r.temperature_c = nan;
        if (k == 60) r.temperature_c = -0.5f;
    });
    trip.records[0].temperature_c = 3;    // the header's k factor, not a sample
    trip.records[101].temperature_c = 7;  // past the last sample
    struct Case {
        int first, last;
        bool expected;
    };
    const Case cases[] = {{1, 100, true},  {1, 59, false},  {60, 60, true}, {61, 500, false},
                          {-5, 10, false}, {40, 40, false}, {80, 20, false}};
    for (const Case& c : cases)
        EXPECT_EQ(HasTemperature(trip, c.first, c.last), c.expected) << c.first << ".." << c.last;
    EXPECT_TRUE(HasTemperature(trip));
    trip.records[60].temperature_c = 0;
    EXPECT_FALSE(HasTemperature(trip));

    EXPECT_FALSE(HasTemperatureAverage(0.0f));
    EXPECT_FALSE(HasTemperatureAverage(nan));
    EXPECT_TRUE(HasTemperatureAverage(-0.1f));
    EXPECT_TRUE(HasTemperatureAverage(21.5f));
}

}  // namespace
}  // namespace vx
