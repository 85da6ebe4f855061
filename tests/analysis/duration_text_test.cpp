// Durations: one text rule for every table and summary, and one riding time for a whole trip,
// so the diary's time column and the trip's summary line show the same figure.
#include <gtest/gtest.h>

#include "analysis/evaluation_format.h"
#include "analysis/evaluation_range.h"
#include "analysis/evaluation_summary.h"
#include "diary/diary_cells.h"
#include "evaluation_fixture.h"

namespace vx {
namespace {

TEST(FormatDuration, HoursMinutesSecondsByWholeSeconds) {
    const struct {
        std::int64_t seconds;
        const char* text;
    } cases[] = {
        {0, "00:00:00"},    {59, "00:00:59"},    {60, "00:01:00"},      {3537, "00:58:57"},
        {3538, "00:58:58"}, {86399, "23:59:59"}, {360061, "100:01:01"}, {-5, "00:00:00"},
    };
    for (const auto& c : cases) EXPECT_EQ(FormatDuration(c.seconds), c.text) << c.seconds;
}

// The time a trip's L0 shows, as "hh:mm:ss".
std::string SummaryTime(const Trip& trip) {
    RangeEvaluation e;
    EXPECT_TRUE(EvaluateRange(trip, test::EvaluationSettings(), SummaryLabels{},
                              DistanceLabel::Total, 0, trip.count - 1, e));
    return e.lines[0].substr(e.lines[0].rfind(' ') + 1);
}

// The time the diary's time column shows for the trip's stored summary.
std::string DiaryTime(Trip trip) {
    TripSummary summary;
    ZoneTimes zones;
    TripDistribution distribution;
    DistributionDisplay display;
    SummarizeTrip(trip, test::EvaluationSettings(), 1, summary, zones, distribution, display);
    std::string cell = ValueCellText(DiaryColumn::Time, summary, 0, false);
    return cell.substr(cell.find_first_not_of(' '));
}

TEST(TripSeconds, DiaryAndSummaryShowTheSameTimeOfARide) {
    // time stamps from 0 and from the interval on (the importers differ), 1 s and 5 s samples
    const struct {
        int samples, interval, first_time;
        const char* shown;
    } cases[] = {
        {3538, 1, 0, "00:58:58"},
        {3538, 1, 1, "00:58:58"},
        {708, 5, 1, "00:59:00"},
        {708, 5, 5, "00:59:00"},
    };
    for (const auto& c : cases) {
        Trip trip = test::MakeTrip(c.samples + 1, c.interval);
        for (int k = 1; k <= c.samples; ++k)
            trip.records[k].time_s = c.first_time + (k - 1) * c.interval;
        EXPECT_EQ(DiaryTime(trip), c.shown) << c.samples << " x " << c.interval;
        EXPECT_EQ(SummaryTime(trip), c.shown) << c.samples << " x " << c.interval;
    }
}

}  // namespace
}  // namespace vx
