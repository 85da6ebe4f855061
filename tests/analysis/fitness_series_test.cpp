// Fitness, fatigue and form from the daily training stress.
#include <gtest/gtest.h>

#include "analysis/fitness_series.h"

using namespace vx;

TEST(FitnessSeries, OneDayOfLoadRisesAndDecays) {
    const double day = SerialDate(2014, 3, 16);
    const auto s = FitnessSeries({{day + 0.4, 60}, {day + 0.7, 40}}, day + 3);
    ASSERT_EQ(s.size(), 4u);
    EXPECT_EQ(s[0].date, day);
    EXPECT_DOUBLE_EQ(s[0].tss, 100);
    EXPECT_DOUBLE_EQ(s[0].ctl, 100.0 / 42);
    EXPECT_DOUBLE_EQ(s[0].atl, 100.0 / 7);
    EXPECT_DOUBLE_EQ(s[0].tsb, 0);
    EXPECT_DOUBLE_EQ(s[1].tss, 0);
    EXPECT_DOUBLE_EQ(s[1].tsb, -(100.0 / 7 - 100.0 / 42));
    EXPECT_DOUBLE_EQ(s[1].ctl, 100.0 / 42 * 41 / 42);
    EXPECT_DOUBLE_EQ(s[1].atl, 100.0 / 7 * 6 / 7);
    EXPECT_NEAR(s[3].atl, 100.0 / 7 * 6 / 7 * 6 / 7 * 6 / 7, 1e-12);
}

TEST(FitnessSeries, RangeOrderAndGaps) {
    const double d = SerialDate(2020, 1, 1);
    EXPECT_TRUE(FitnessSeries({}, d).empty());
    // loads in any order; "today" before the last load still reaches the last load
    const auto s = FitnessSeries({{d + 2, 50}, {d, 50}}, d - 10);
    ASSERT_EQ(s.size(), 3u);
    EXPECT_DOUBLE_EQ(s[1].tss, 0);
    EXPECT_DOUBLE_EQ(s[2].tss, 50);
    // a constant load approaches it
    std::vector<DatedLoad> daily;
    for (int i = 0; i < 400; ++i) daily.push_back({d + i, 80});
    const auto steady = FitnessSeries(daily, d + 399);
    EXPECT_NEAR(steady.back().ctl, 80, 0.1);
    EXPECT_NEAR(steady.back().atl, 80, 1e-6);
    EXPECT_NEAR(steady.back().tsb, 0, 0.1);
}

TEST(FitnessSeries, LoadsComeFromTheStoreOnly) {
    TripList list;
    list.lines = {"20140316_0930150_ANNA;001;*a", "20140316_1200NR3_ANNA;002;*gym",
                  "20140317_0930150_ANNA;003;*b", "20140318_0930150_ANNA;004;*c", "ERASED :"};
    ParseTripList(list, false);
    SummaryStore store;
    for (int n : {1, 2, 3}) {
        store.summaries[n].tss = 70;
        store.zone_times[n].marker = kSummaryRecordMarker;
    }
    store.summaries[3].np_w = 2500;  // invalid NP: no load
    store.summaries[4].tss = 90;     // no valid record: left out
    const auto loads = TripLoads(list, store);
    ASSERT_EQ(loads.size(), 2u);
    EXPECT_DOUBLE_EQ(loads[0].tss, 70);
    EXPECT_DOUBLE_EQ(loads[1].tss, 0);
    EXPECT_DOUBLE_EQ(loads[1].date, SerialDate(2014, 3, 17));
}
