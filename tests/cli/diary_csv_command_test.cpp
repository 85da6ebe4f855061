#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/temp_dir.h"
#include "trip/file_io.h"
#include "trip/trip_store.h"

namespace vx {
namespace {

TEST(CliDiaryCsv, WritesTheDiaryTableWithPeaks) {
    test::TempDir root;
    RiderTrips trips;
    trips.paths = BuildPaths(root.path(), "ANNA", nullptr);
    LoadTripList(trips, false, nullptr);
    AddListLine(trips.list, "20140317_0930000_ANNA;001;*Tempo");
    AddListLine(trips.list, "20140318_0900NR3_ANNA;002;*gym");
    ParseTripList(trips.list, false);
    trips.store.summaries[1].distance_km = 40.5f;
    trips.store.summaries[1].intensity_factor = 0.8f;
    trips.store.zone_times[1].marker = kSummaryRecordMarker;
    trips.store.distributions[1].marker = kSummaryRecordMarker;
    trips.store.distributions[1].peak_5 = 900;
    trips.store.distributions[1].peak_1200 = 250;
    trips.store.highest = 2;
    trips.list.modified = true;
    std::string error;
    ASSERT_TRUE(SaveTripList(trips, &error)) << error;

    const std::string out = root.path() + "/diary.csv";
    test::CliResult r = test::RunCli(root.path(), {"diary-csv", "--rider", "ANNA", "-o", out});
    ASSERT_EQ(r.code, 0) << r.err;
    EXPECT_EQ(test::Value(r.out, "written"), out);
    EXPECT_EQ(test::Value(r.out, "entries"), "2");
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadFileBytes(out, bytes), ReadFileStatus::Ok);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_EQ(text.rfind("Trip;Date / Time;Comment;", 0), 0u);
    EXPECT_NE(text.find("\r\n20140317-0930;17.03.2014 - 09:30;Tempo;  00:00:00   ;   40,50 ;"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find(";   0,800 ;"), std::string::npos);
    EXPECT_NE(text.find(";900;0;0;250;\r\n20140318-0900;"), std::string::npos);
    EXPECT_EQ(text.substr(text.size() - 6), ";;;;\r\n") << text;  // no peaks without recording

    r = test::RunCli(root.path(), {"diary-csv", "--rider", "ANNA", "-o", root.path() + "/no/x"});
    EXPECT_EQ(r.code, cli::kExitFailure);
    EXPECT_NE(r.err.find("Cannot open output file."), std::string::npos);
}

}  // namespace
}  // namespace vx
