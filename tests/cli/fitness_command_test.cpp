#include <gtest/gtest.h>

#include <sstream>

#include "cli_run.h"
#include "support/listed_trips.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

// One ride of TSS 100 on 17 March 2014 and a diary entry without recording the day after:
// the series runs from the ride to today, the ride's day first.
TEST(CliFitness, OneLinePerDayFromTheFirstTrip) {
    test::TempDir root;
    RiderTrips trips = test::ListedTrips(
        root.path(), {"20140317_0900000_ANNA;001;", "20140318_0900NR3_ANNA;002;*gym"});
    trips.store.summaries[1].tss = 100;
    trips.store.zone_times[1].marker = kSummaryRecordMarker;
    ASSERT_NO_FATAL_FAILURE(test::SaveListed(trips, 2));

    test::CliResult r = test::RunCli(root.path(), {"fitness", "--rider", "ANNA"});
    ASSERT_EQ(r.code, 0) << r.err;
    const auto lines = test::Values(r.out, "fitness");
    ASSERT_GT(lines.size(), 365u * 10);
    EXPECT_EQ(test::Value(r.out, "days"), std::to_string(lines.size()));
    std::istringstream first(lines[0]), second(lines[1]);
    std::string date;
    double tss, ctl, atl, tsb;
    first >> date >> tss >> ctl >> atl >> tsb;
    EXPECT_EQ(date, "2014-03-17");
    EXPECT_DOUBLE_EQ(tss, 100);
    EXPECT_DOUBLE_EQ(ctl, 100.0 / 42);
    EXPECT_DOUBLE_EQ(atl, 100.0 / 7);
    EXPECT_DOUBLE_EQ(tsb, 0);
    second >> date >> tss >> ctl >> atl >> tsb;
    EXPECT_EQ(date, "2014-03-18");
    EXPECT_DOUBLE_EQ(tss, 0);
    EXPECT_DOUBLE_EQ(tsb, -(100.0 / 7 - 100.0 / 42));

    EXPECT_EQ(test::RunCli(root.path(), {"fitness", "--rider", "ANNA", "extra"}).code, 2);
}

}  // namespace
}  // namespace vx
