// Choosing sections: the two picks, the metre panel's searches by distance, stepping through
// intervals and numbering a section as an interval.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "views/curve_fixture.h"
#include "views/trip_sections.h"

namespace vx {
namespace {

TEST(TripSections, PicksAreHeldInsideTheTripAndAnEndBeforeTheStartIsRefused) {
    struct Case {
        std::int32_t n, first, last;
        std::optional<TripSection> want;
    };
    const Case cases[] = {
        {100, 0, 50, TripSection{1, 50}},  // a start of 0 means the first sample
        {100, -5, -1, TripSection{1, 1}},  //
        {100, 50, 500, TripSection{50, 99}}, {100, 40, 40, TripSection{40, 40}},
        {100, 10, 5, std::nullopt},          {1, 0, 0, std::nullopt},  // no samples
    };
    for (const Case& c : cases)
        EXPECT_EQ(MakeSection(c.n, c.first, c.last), c.want) << c.first << ".." << c.last;
}

// Twenty kilometres in 1 m steps, each sample half a metre before its whole metre, so that no
// search target falls on a sample; the last sample stands at exactly 20 km.
std::unique_ptr<Trip> TwentyKm() {
    const std::int32_t n = 20001;
    auto trip = test::CurveTrip(
        n, [](int i, TripRecord& r) { r.distance_km = static_cast<float>((i - 0.5) * 0.001); });
    trip->records[n - 1].distance_km = 20.0f;
    return trip;
}

TEST(TripSections, MetrePanelFindsTheFirstPartAndTheLastMetres) {
    const auto trip = TwentyKm();
    const CurveSource src = CurveSourceOf(*trip);
    struct Case {
        MetreChoice choice;
        double metres;
        std::int32_t part_start;
        std::int32_t first, last, range_first, range_end;
    };
    const Case cases[] = {
        // the last 500 m: the samples from 19.497 km on, to the end of the trip
        {MetreChoice::TripEnd, 500, 1, 19498, 20000, 19440, 20001},
        // the first 500 m: from the first sample to the one at 0.497 km
        {MetreChoice::TripStart, 500, 1, 1, 498, 1, 508},
        // 500 m on from the start pick, and 500 m back to it
        {MetreChoice::TripPart, 500, 1000, 1000, 1503, 960, 1513},
        {MetreChoice::TripPart, -500, 1000, 497, 1000, 480, 1010},
    };
    for (const Case& c : cases) {
        const auto s = MetreSection(src, c.choice, c.metres, c.part_start);
        ASSERT_TRUE(s) << c.metres;
        EXPECT_EQ(s->first, c.first) << c.metres;
        EXPECT_EQ(s->last, c.last) << c.metres;
        EXPECT_EQ(s->range_first, c.range_first) << c.metres;
        EXPECT_EQ(s->range_end, c.range_end) << c.metres;
    }
    const auto end = MetreSection(src, MetreChoice::TripEnd, 500);
    EXPECT_LT(trip->records[static_cast<std::size_t>(end->first - 1)].distance_km, 19.497f);
    EXPECT_GE(trip->records[static_cast<std::size_t>(end->first)].distance_km, 19.497f);
}

TEST(TripSections, MetresBeyondTheTripChooseNothing) {
    const auto trip = TwentyKm();
    const CurveSource src = CurveSourceOf(*trip);
    EXPECT_FALSE(MetreSection(src, MetreChoice::TripStart, 20000));
    EXPECT_FALSE(MetreSection(src, MetreChoice::TripEnd, 19996));  // 1 m would be left
    EXPECT_FALSE(MetreSection(src, MetreChoice::TripPart, 19500, 1000));
    EXPECT_FALSE(MetreSection(src, MetreChoice::TripPart, -2000, 1000));
    // a trip without distance, or with broken distances, has no metres to search
    auto still = test::CurveTrip(500, [](int, TripRecord& r) { r.distance_km = 0; });
    EXPECT_FALSE(MetreSection(CurveSourceOf(*still), MetreChoice::TripEnd, 100));
    auto broken = test::CurveTrip(500, [](int i, TripRecord& r) {
        r.distance_km = i > 250 ? std::numeric_limits<float>::quiet_NaN() : i * 0.01f;
    });
    for (MetreChoice c : {MetreChoice::TripStart, MetreChoice::TripPart, MetreChoice::TripEnd})
        EXPECT_FALSE(MetreSection(CurveSourceOf(*broken), c, 100, 10));
}

TEST(TripSections, IntervalStepsGoInTripOrderAndStartAgain) {
    // intervals 1, 2 (right behind 1), 1, and one of number 7 running to the last sample
    const std::int32_t n = 1201;
    auto trip = test::CurveTrip(n, [](int i, TripRecord& r) {
        r.interval_no = (i >= 100 && i < 200)   ? 1
                        : (i >= 200 && i < 250) ? 2
                        : (i >= 500 && i < 600) ? 1
                        : i >= 1150             ? 7
                                                : 0;
    });
    IntervalSteps steps;
    const std::pair<std::int32_t, std::int32_t> want[] = {{100, 199},   {200, 249}, {500, 599},
                                                          {1150, 1200}, {100, 199}, {200, 249}};
    for (const auto& [first, last] : want) {
        const auto s = steps.Next(CurveSourceOf(*trip));
        ASSERT_TRUE(s);
        EXPECT_EQ(std::make_pair(s->first, s->last), std::make_pair(first, last));
        EXPECT_EQ(s->range_first, first / 60 * 60);
        EXPECT_EQ(s->range_end, std::min(last + 20, n));
    }
    // the trip itself is left as it was
    EXPECT_EQ(trip->records[n - 1].interval_no, 7);
}

TEST(TripSections, IntervalStepsWithoutIntervalsStop) {
    auto trip = test::CurveTrip(1201, [](int, TripRecord&) {});
    IntervalSteps steps;
    for (int i = 0; i < 3; ++i) EXPECT_FALSE(steps.Next(CurveSourceOf(*trip)));
    EXPECT_EQ(steps.position(), 1);
    // the last interval was erased behind the search position: it starts again at the first
    trip->records[300].interval_no = 4;
    trip->records[900].interval_no = 5;
    EXPECT_EQ(steps.Next(CurveSourceOf(*trip))->first, 300);
    EXPECT_EQ(steps.Next(CurveSourceOf(*trip))->first, 900);
    trip->records[900].interval_no = 0;
    EXPECT_EQ(steps.Next(CurveSourceOf(*trip))->first, 300);
}

TEST(TripSections, NumberingASectionMarksItAndClearsItsNeighbours) {
    auto trip = test::CurveTrip(1201, [](int, TripRecord& r) { r.interval_no = 5; });
    ASSERT_TRUE(NumberAsInterval(*trip, 200, 260, 3));
    int threes = 0;
    for (int i = 1; i < trip->count; ++i)
        threes += trip->records[static_cast<std::size_t>(i)].interval_no == 3;
    EXPECT_EQ(threes, 61);
    EXPECT_EQ(trip->records[199].interval_no, 0);
    EXPECT_EQ(trip->records[261].interval_no, 0);
    EXPECT_EQ(trip->records[198].interval_no, 5);
    EXPECT_EQ(trip->records[262].interval_no, 5);
    // at the trip's end nothing behind the last sample is touched
    ASSERT_TRUE(NumberAsInterval(*trip, 1100, 1200, 9));
    EXPECT_EQ(trip->records[1201].interval_no, 0);
    EXPECT_EQ(trip->records[1200].interval_no, 9);

    const std::pair<std::int32_t, std::int32_t> refused[] = {
        {1, 50}, {0, 50}, {50, 50}, {60, 50}, {50, 1201}};
    for (const auto& [first, last] : refused) {
        auto same = test::CurveTrip(1201, [](int, TripRecord& r) { r.interval_no = 5; });
        const std::vector<TripRecord> before = same->records;
        EXPECT_FALSE(NumberAsInterval(*same, first, last, 3)) << first << ".." << last;
        EXPECT_TRUE(same->records == before);
    }
    EXPECT_EQ(NextIntervalNumber(3), 4);
    EXPECT_EQ(NextIntervalNumber(31), 1);

    // the bits above the number are the record's own and stay; stepping reads the number only
    auto flagged = test::CurveTrip(1201, [](int, TripRecord& r) { r.interval_no = 0x40; });
    ASSERT_TRUE(NumberAsInterval(*flagged, 200, 260, 3));
    EXPECT_EQ(flagged->records[230].interval_no, 0x43);
    EXPECT_EQ(flagged->records[199].interval_no, 0x40);
    IntervalSteps steps;
    const auto found = steps.Next(CurveSourceOf(*flagged));
    ASSERT_TRUE(found);
    EXPECT_EQ(std::make_pair(found->first, found->last), std::make_pair(200, 260));
}

}  // namespace
}  // namespace vx
