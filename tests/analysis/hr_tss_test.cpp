#include <gtest/gtest.h>

#include <limits>

#include "analysis/evaluation_fixture.h"
#include "analysis/hr_tss.h"

namespace vx {
namespace {

TEST(HeartRateTssTest, HandWorkedTripsAndTheirThresholds) {
    RiderZones zones{};
    zones[1][0] = 160;  // bike by heart rate
    zones[2][0] = 170;  // run
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        std::uint8_t sport;
        float header_bike, header_run;
        double threshold;
        double expected;  // 10 samples at 120/min (of 15; the rest without heart rate), dt 2 s
    };
    const std::vector<Case> cases = {
        {0, 150, 160, 150, 10 * 2 / 3600.0 * (120.0 / 150) * (120.0 / 150) * 100},
        {1, 0, 160, 160, 10 * 2 / 3600.0 * (120.0 / 160) * (120.0 / 160) * 100},
        {2, 150, 0, 170, 10 * 2 / 3600.0 * (120.0 / 170) * (120.0 / 170) * 100},
        {2, 150, 180, 180, 10 * 2 / 3600.0 * (120.0 / 180) * (120.0 / 180) * 100},
        {0, nan, 0, 160, 10 * 2 / 3600.0 * (120.0 / 160) * (120.0 / 160) * 100},
    };
    for (const Case& c : cases) {
        Trip trip = test::MakeTrip(
            16, 2, [](int k, TripRecord& r) { r.heart_rate_bpm = k <= 10 ? 120.0f : 0.0f; },
            c.sport);
        trip.records[0].heart_rate_bpm = c.header_bike;
        trip.records[0].altitude_m = c.header_run;
        SCOPED_TRACE(testing::Message()
                     << "sport " << int{c.sport} << " threshold " << c.threshold);
        EXPECT_DOUBLE_EQ(HeartRateThreshold(trip, zones), c.threshold);
        ASSERT_TRUE(HeartRateTss(trip, zones).has_value());
        EXPECT_NEAR(*HeartRateTss(trip, zones), c.expected, 1e-12);
    }
    // none without heart rate, or without any threshold
    EXPECT_FALSE(HeartRateTss(
        test::MakeTrip(16, 1, [](int, TripRecord& r) { r.heart_rate_bpm = 0; }), zones));
    Trip no_threshold = test::MakeTrip(16, 1, {}, 1);
    no_threshold.records[0].heart_rate_bpm = 0;
    EXPECT_FALSE(HeartRateTss(no_threshold, RiderZones{}));
}

}  // namespace
}  // namespace vx
