#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/listed_trips.h"
#include "support/temp_dir.h"

namespace vx {
namespace {

// A rider folder whose list and store are written the way the program writes them: two rides
// on Monday 17 March 2014, one on Sunday the 23rd, a run on the 25th.
void WriteRider(const std::string& root) {
    RiderTrips trips =
        test::ListedTrips(root, {"20140317_0900000_ANNA;001;", "20140317_1800000_ANNA;002;",
                                 "20140323_0900000_ANNA;003;", "20140325_0900002_ANNA;004;"});
    const int seconds[] = {0, 3600, 1800, 600, 2400};
    const float np[] = {0, 200, 260, 2500, 0};
    const float tss[] = {0, 40.5f, 20.25f, 500, 30};
    for (int n = 1; n <= 4; ++n) {
        TripSummary& s = trips.store.summaries[n];
        s.total_time_s = seconds[n];
        s.distance_km = seconds[n] / 120.0f;
        s.np_w = np[n];
        s.tss = tss[n];
        trips.store.zone_times[n].marker = kSummaryRecordMarker;
    }
    test::SaveListed(trips, 4);
}

TEST(CliCalendar, DayAndWeekLines) {
    test::TempDir root;
    WriteRider(root.path());

    test::CliResult r = test::RunCli(root.path(), {"calendar", "--rider", "ANNA"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Value(r.out, "weeks"), "2");
    EXPECT_EQ(test::Values(r.out, "day"),
              (std::vector<std::string>{"2014-03-17 5400 45 220 60.75", "2014-03-23 600 5 0 0"}));
    // TSS 40.5 + 20.25 rounds to 61 on the Monday; the broken NP's TSS counts as 0.
    EXPECT_EQ(test::Values(r.out, "week"),
              (std::vector<std::string>{"12 2014-03-17 6000 50 61", "13 2014-03-24 0 0 0"}));

    r = test::RunCli(root.path(), {"calendar", "--rider", "ANNA", "--sport", "2"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Values(r.out, "day"), (std::vector<std::string>{"2014-03-25 2400 20 0 30"}));

    r = test::RunCli(root.path(),
                     {"calendar", "--rider", "ANNA", "--from", "2014-03-20", "--to", "2014-03-23"});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Values(r.out, "day"), (std::vector<std::string>{"2014-03-23 600 5 0 0"}));
    EXPECT_EQ(test::Values(r.out, "week").size(), 1u);

    for (const std::vector<std::string>& bad :
         {std::vector<std::string>{"calendar", "--rider", "ANNA", "--from", "2014-04-31"},
          std::vector<std::string>{"calendar", "--rider", "ANNA", "--to"},
          std::vector<std::string>{"calendar", "--rider", "ANNA", "--sport", "3"},
          std::vector<std::string>{"calendar", "--rider", "ANNA", "extra"}}) {
        r = test::RunCli(root.path(), bad);
        EXPECT_EQ(r.code, 2) << bad.back();
        EXPECT_TRUE(r.out.empty());
        EXPECT_NE(r.err.find("velomatix-cli: "), std::string::npos);
    }
}

// Trips that span more than the calendar's 999 days: refused with the reason the window gives,
// naming the first and last date and where older seasons belong; 999 days are shown.
TEST(CliCalendar, ASpanOverNineHundredNinetyNineDaysIsRefusedWithItsReason) {
    for (const auto& [last, refused] : {std::pair{"20161012", false}, {"20161013", true}}) {
        test::TempDir root;
        const std::string second = std::string(last) + "_0900000_ANNA;002;";
        RiderTrips trips = test::ListedTrips(root.path(), {"20140117_0900000_ANNA;001;"});
        AddListLine(trips.list, second);
        ParseTripList(trips.list, false);
        for (int n = 1; n <= 2; ++n) {
            trips.store.summaries[n].total_time_s = 3600;
            trips.store.zone_times[n].marker = kSummaryRecordMarker;
        }
        test::SaveListed(trips, 2);
        const test::CliResult r = test::RunCli(root.path(), {"calendar", "--rider", "ANNA"});
        if (!refused) {
            EXPECT_EQ(r.code, 0) << r.err;  // 17.01.2014 to 12.10.2016: 999 days
            continue;
        }
        EXPECT_EQ(r.code, 2);
        EXPECT_TRUE(r.out.empty());
        EXPECT_EQ(
            r.err,
            "velomatix-cli: The calendar covers at most 999 days, but the trips of ANNA span "
            "1000 days, from 17.01.2014 to 13.10.2016. Older seasons belong in a rider folder "
            "of their own beside ANNA (for example ANNA_2014), where the import of a whole "
            "history puts them; the rider panel attaches such a folder as a temporary "
            "rider.\n");
    }
}

}  // namespace
}  // namespace vx
