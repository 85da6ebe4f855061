#include "diary/diary_csv.h"

#include <gtest/gtest.h>

#include <numeric>

#include "diary_fixture.h"
#include "trip/file_io.h"

namespace vx {
namespace {

// Two recorded trips (the second without a distribution record) and an entry without
// recording, with figures set by hand.
struct CsvFixture : test::DiaryFixture {
    CsvFixture() {
        SetLines({"20140316_143015_0_ANNA;001;*Hill; repeats|~second line|~§(null)",
                  "20140320_091500_0_ANNA;002;", "20140322_0700NR3_ANNA;003;*Swim 2.5 km"});
        TripSummary& a = trips.store.summaries[1];
        a.total_time_s = 3725;
        a.distance_km = 42.125f;
        a.avg_power_nonzero_w = 212.4f;
        a.avg_power_w = 190.6f;
        a.avg_hr = 141;
        a.avg_cadence = 88;
        a.avg_speed_kmh = 27.35f;
        a.avg_temperature_c = 18.5f;
        a.np_w = 230;
        a.tss = 80;
        a.intensity_factor = 0.85f;
        a.ascent_m = 512;
        a.work_kj = 700;
        a.weight_kg = 70;
        trips.store.summaries[2] = a;
        trips.store.summaries[2].distance_km = 10.5f;
        trips.store.summaries[3].total_time_s = 1800;
        trips.store.summaries[3].distance_km = 2.5f;
        for (int n : {1, 2, 3}) trips.store.zone_times[n].marker = kSummaryRecordMarker;
        TripDistribution& d = trips.store.distributions[1];
        d.marker = kSummaryRecordMarker;
        d.peak_5 = 780;
        d.peak_60 = 450;
        d.peak_300 = 320;
        d.peak_1200 = 260;
    }
    std::string Csv() {
        std::vector<int> order(trips.list.entry_count());
        std::iota(order.begin(), order.end(), 0);
        const DiaryGrid grid = BuildDiaryGrid(trips.list, trips.store, order, settings, {});
        return FormatDiaryCsv(grid, trips.list, order, trips.store);
    }
};

// US date order and the AM/PM clock change the date cells but not the first field; numbers
// get a decimal comma, comments keep their points; the empty row and the sum row stay out.
TEST(DiaryCsv, MatchesTheGoldenFile) {
    CsvFixture f;
    f.settings.unit_flags = kUnitUsDate | kUnitAmPm;
    const std::string expected =
        "Trip;Date / Time;Comment;Time;Distance; Power 1;HR;RPM;Speed;Temp.;  NP™;  TSS™;  IF™;"
        " D ALT;Work; Power 2;Comment2;Work;Weight;;;PP (5 sec);PP (1 min);PP (5 min);PP (20 "
        "min)\r\n"
        " ;;;; [km];[EXC 0 W]; [1/min];; [km/h]; [°C]; [W];;; [m]; [kJ];[INC 0 W];; [kcal]; "
        "[kg];;;[W];[W];[W];[W]\r\n"
        "  ;0;1;2;3;4;5;6;7;8;9;10;11;12;13;14;15;16;17;18;19;18;19;20;21 \r\n"
        "20140316-1430;03/16/2014 - 02:30PM;Hill, repeats;  01:02:05   ;   42,12 ;     212 ;     "
        "141 ;      88 ;    27,4 ;    18,5 ;     230 ;      80 ;   0,850 ;     512 ;     700 ;   "
        "  191 ; ;     753 ;      70 ;;;780;450;320;260;\r\n"
        "20140320-0915;03/20/2014 - 09:15AM;no comment;  01:02:05   ;   10,50 ;     212 ;     141 "
        ";      88 ;    27,4 ;    18,5 ;     230 ;      80 ;   0,850 ;     512 ;     700 ;     "
        "191 ; ;     753 ;      70 ;;;;;;;\r\n"
        "20140322-0700;03/22/2014 - 07:00AM;Swim 2.5 km;  00:30:00   ;    2,50 ;;       0 ;;;     "
        "0,0 ;;;;;;; ;;;;;;;;;\r\n";
    EXPECT_EQ(f.Csv(), expected);
}

TEST(DiaryCsv, CommentsMovedBehindColumnFourKeepTheirPoints) {
    CsvFixture f;
    // grid column 4 shows the comment, grid column 1 the distance
    f.settings.diary_columns[0] = 55;
    for (int i = 1; i < kDiaryGridColumns; ++i) f.settings.diary_columns[i] = i;
    std::swap(f.settings.diary_columns[1], f.settings.diary_columns[4]);
    const std::string csv = f.Csv();
    EXPECT_NE(
        csv.find("\r\n20140322-0700;22.03.2014 - 07:00;;  00:30:00   ;    2,50 ;Swim 2.5 km;"),
        std::string::npos)
        << csv;
}

TEST(DiaryCsv, WrittenInWindows1252AndRefusedWithoutFolder) {
    CsvFixture f;
    std::vector<int> order{0, 1, 2};
    const DiaryGrid grid = BuildDiaryGrid(f.trips.list, f.trips.store, order, f.settings, {});
    const std::string path = f.dir.path() + "/ANNA.CSV";
    ASSERT_TRUE(WriteDiaryCsv(path, grid, f.trips.list, order, f.trips.store));
    std::vector<std::uint8_t> bytes;
    ASSERT_EQ(ReadFileBytes(path, bytes), ReadFileStatus::Ok);
    const std::string text(bytes.begin(), bytes.end());
    EXPECT_NE(text.find(" [\xB0"
                        "C];"),
              std::string::npos);
    std::string error;
    EXPECT_FALSE(WriteDiaryCsv(f.dir.path() + "/missing/ANNA.CSV", grid, f.trips.list, order,
                               f.trips.store, &error));
    EXPECT_FALSE(error.empty());
}

}  // namespace
}  // namespace vx
