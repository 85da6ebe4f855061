#include <gtest/gtest.h>

#include "cli_run.h"
#include "support/listed_trips.h"
#include "support/temp_dir.h"
#include "trip/file_io.h"

namespace vx {
namespace {

TEST(CliDiaryCsv, WritesTheDiaryTableWithPeaks) {
    test::TempDir root;
    RiderTrips trips = test::ListedTrips(
        root.path(), {"20140317_0930000_ANNA;001;*Tempo", "20140318_0900NR3_ANNA;002;*gym"});
    trips.store.summaries[1].distance_km = 40.5f;
    trips.store.summaries[1].intensity_factor = 0.8f;
    trips.store.zone_times[1].marker = kSummaryRecordMarker;
    trips.store.distributions[1].marker = kSummaryRecordMarker;
    trips.store.distributions[1].peak_5 = 900;
    trips.store.distributions[1].peak_1200 = 250;
    ASSERT_NO_FATAL_FAILURE(test::SaveListed(trips, 2));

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
