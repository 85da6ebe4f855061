#include <gtest/gtest.h>

#include <filesystem>

#include "diary/analysis_buttons.h"
#include "diary/block_selection.h"
#include "diary/csv_conversion.h"
#include "diary/diary_model.h"
#include "diary/selected_trips.h"
#include "diary_fixture.h"
#include "trip/attachment_paths.h"
#include "trip/file_io.h"

namespace vx {
namespace {

// The lines the export commands work on: the marked entries in table order, lines too short
// to name a trip left out.
TEST(MarkedEntries, TableOrderAndShortLinesLeftOut) {
    test::DiaryFixture f;
    f.SetLines({"20140301_080000_0_ANNA;001;", "20140302_080000_0_ANNA;002;", "short;004;",
                "20140303_080000_0_ANNA;003;"});
    DiaryModel m;
    m.Activate(f.trips, f.settings, *f.trip, true);
    m.Sort(SortKey::Date, false, f.trips, f.settings);  // sorted descending
    m.SetMarks({true, false, true, true});
    EXPECT_EQ(m.MarkedLines(f.trips.list).size(), 3u);
    EXPECT_EQ(
        SelectedTripLines(m.MarkedLines(f.trips.list)),
        (std::vector<std::string>{"20140303_080000_0_ANNA;003;", "20140301_080000_0_ANNA;001;"}));
}

TEST(AnalysisButtons, RightClicksStepByTheSportFilter) {
    using B = AnalysisButton;
    struct Case {
        B shown;
        int filter;
        B next;
    } cases[] = {{B::PowerScan, 0, B::Scatter},        {B::Scatter, 0, B::GradeScan},
                 {B::GradeScan, 0, B::PowerHeartRate}, {B::PowerHeartRate, 0, B::PowerScan},
                 {B::Scatter, 1, B::GradeScan},        {B::GradeScan, 2, B::Scatter},
                 {B::PowerScan, 1, B::Scatter},        {B::PowerHeartRate, 2, B::Scatter}};
    for (const Case& c : cases)
        EXPECT_EQ(NextAnalysisButton(c.shown, c.filter), c.next)
            << static_cast<int>(c.shown) << " filter " << c.filter;
}

TEST(BlockSelection, AnEmptySecondBlockStillOpensTheScan) {
    BlockSelection b;
    EXPECT_EQ(b.Press({}, false, true).prompt, BlockPrompt::SelectBlock1);
    const BlockStep first = b.Press({"a", "b"}, false, false);
    EXPECT_EQ(first.prompt, BlockPrompt::SelectBlock2);
    EXPECT_TRUE(first.clear_marks);
    const BlockStep s = b.Press({}, false, false);
    EXPECT_TRUE(s.open);
    EXPECT_TRUE(s.clear_marks);
    EXPECT_EQ(s.block1_count, 2);
    EXPECT_EQ(b.list(), (std::vector<std::string>{"a", "b", kBlockSeparator}));
}

TEST(AttachmentPaths, OnlyExistingTripFilesOfTheRiderFolder) {
    test::DiaryFixture f;
    f.Store("20140301_080000__ANNA");
    f.Store("20140302_080000__ANNA");
    const std::string folder = f.trips.paths.rider_folder;
    std::vector<std::string> lines(f.trips.list.lines.begin(), f.trips.list.lines.end() - 1);
    lines.push_back("20140303_0800NR3_ANNA;009;*run");
    lines.push_back("20140304_0800000_ANNA;010;");  // no file
    lines.push_back("../ANNA/20140301_0800000_ANNA;011;");
    lines.push_back("no separator");
    EXPECT_EQ(AttachmentPaths(folder, lines),
              (std::vector<std::string>{f.DeoPath("20140301_0800000_ANNA"),
                                        f.DeoPath("20140302_0800000_ANNA")}));
}

TEST(CsvConversion, EachLoadableTripGetsItsFileBesideTheDeo) {
    test::DiaryFixture f;
    for (const char* b :
         {"20140301_080000__ANNA", "20140302_080000__ANNA", "20140303_080000__ANNA"})
        ASSERT_GT(f.Store(b, 120), 0);
    const char* bases[] = {"20140301_0800000_ANNA", "20140302_0800000_ANNA",
                           "20140303_0800000_ANNA"};
    std::vector<std::string> lines(f.trips.list.lines.begin(), f.trips.list.lines.end() - 1);
    lines.push_back("20140304_0800NR3_ANNA;009;*run");
    lines.push_back("20140305_0800000_ANNA;010;");  // its file is missing
    std::vector<std::size_t> steps;
    const CsvConversion r =
        ConvertTripsToCsv(f.trips.paths.rider_folder, lines, CsvLayout::Wko,
                          f.settings.current_zones(), [&](std::size_t done, std::size_t total) {
                              EXPECT_EQ(total, 5u);
                              steps.push_back(done);
                          });
    ASSERT_EQ(r.written.size(), 3u);
    for (const char* b : bases) {
        const std::string csv = f.trips.paths.rider_folder + "/" + b + "_WKO.CSV";
        EXPECT_TRUE(FileExists(csv)) << csv;
        EXPECT_GT(std::filesystem::file_size(csv), 120u * 30);
    }
    EXPECT_EQ(r.skipped.size(), 1u);
    EXPECT_EQ(steps, (std::vector<std::size_t>{1, 2, 3, 4, 5}));

    std::atomic<bool> stop{true};
    EXPECT_TRUE(ConvertTripsToCsv(f.trips.paths.rider_folder, lines, CsvLayout::Plain,
                                  f.settings.current_zones(), {}, &stop)
                    .written.empty());
}

}  // namespace
}  // namespace vx
