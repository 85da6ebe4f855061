// Whole histories in one step: folders and archives walked, rides decoded on several threads
// and stored in date order, duplicates and refusals reported, seasons split off.
#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <map>
#include <set>

#include "import/import_all.h"
#include "import/import_all_seasons.h"
#include "import/import_all_walk.h"
#include "import/ride_file.h"
#include "support/import_all_rides.h"
#include "support/ride_texts.h"
#include "tests/import/import_fixtures.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

const ImportAllLine* LineOf(const ImportAllResult& r, const std::string& source_end) {
    for (const ImportAllLine& line : r.lines)
        if (line.source.size() >= source_end.size() &&
            line.source.compare(line.source.size() - source_end.size(), std::string::npos,
                                source_end) == 0)
            return &line;
    return nullptr;
}

// A history of FIT rides in folders, a zip archive, a copy of one ride under another name, a
// broken file and a file of no ride format.
struct History {
    test::TempDir dir;
    std::string folder = dir.file("export");

    History() {
        fs::create_directories(folder + "/2024/march");
        // walk order is not date order: the file named first is the newest ride
        test::WriteBytes(folder + "/a_newest.fit",
                         test::FitRideOn("plain_activity.fit", 2024, 6, 1));
        test::WriteBytes(folder + "/2024/march/ride.fit",
                         test::FitRideOn("sparse_pause.fit", 2024, 3, 10));
        test::WriteBytes(folder + "/2024/copy.fit",
                         test::FitRideOn("sparse_pause.fit", 2024, 3, 10));
        test::WriteBytes(folder + "/2024/lazy.fit",
                         test::FitRideOn("lazy_distance.fit", 2024, 2, 1));
        test::WriteBytes(
            folder + "/rides.zip",
            test::Packed({{"old/first.fit", test::FitRideOn("plain_activity.fit", 2023, 12, 1)},
                          {"old/readme.txt", test::Bytes("hello")}},
                         true));
        test::WriteBytes(folder + "/broken.fit", test::Bytes("not a FIT file at all, sorry"));
        test::WriteBytes(folder + "/notes.txt", test::Bytes("my rides"));
    }
};

TEST(ImportAll, StoresAHistoryInDateOrderAndReportsEveryFile) {
    History h;
    test::RiderFolder rider;
    const ImportAllResult r =
        ImportAll(rider.trips, rider.settings, {h.folder}, ImportAllOptions{.jobs = 2});
    ASSERT_TRUE(r.ok) << r.message;
    const std::string report = ImportAllReportText(r);
    EXPECT_EQ(r.stored, 4u) << report;
    EXPECT_EQ(r.duplicates, 1u) << report;
    EXPECT_EQ(r.refused, 3u) << report;  // broken.fit, notes.txt, the zip's readme.txt
    EXPECT_FALSE(r.cancelled);

    // one line per ride, with the file inside the archive named as such
    const ImportAllLine* first = LineOf(r, "rides.zip/old/first.fit");
    ASSERT_NE(first, nullptr) << report;
    EXPECT_EQ(first->outcome, ImportAllOutcome::Stored);
    EXPECT_EQ(first->rider, "ANNA");
    const ImportAllLine* copy = LineOf(r, "2024/copy.fit");
    const ImportAllLine* ride = LineOf(r, "march/ride.fit");
    ASSERT_TRUE(copy && ride);
    // the file walked first is stored, the other one is its duplicate
    EXPECT_EQ(copy->outcome, ImportAllOutcome::Stored);
    EXPECT_EQ(ride->outcome, ImportAllOutcome::Duplicate);
    EXPECT_EQ(ride->base_name, copy->base_name);
    const ImportAllLine* notes = LineOf(r, "notes.txt");
    ASSERT_NE(notes, nullptr);
    EXPECT_EQ(notes->outcome, ImportAllOutcome::Refused);
    EXPECT_EQ(notes->reason, "no importer for files of type \"txt\"");
    EXPECT_EQ(LineOf(r, "broken.fit")->outcome, ImportAllOutcome::Refused);
    EXPECT_FALSE(LineOf(r, "broken.fit")->reason.empty());
    EXPECT_EQ(LineOf(r, "old/readme.txt")->outcome, ImportAllOutcome::Refused);

    // numbers in date order, every listed trip loadable
    const std::vector<std::string> lines = test::ListedLines(rider.dir.path(), "ANNA");
    ASSERT_EQ(lines.size(), 4u);
    for (std::size_t i = 0; i < lines.size(); ++i)
        EXPECT_EQ(TripNumberOfLine(lines[i]), int(i) + 1);
    EXPECT_EQ(lines[0].substr(0, 8), "20231201");
    EXPECT_EQ(lines[3].substr(0, 8), "20240601");
    bool loadable = false;
    test::LoadableListedTrips(rider.dir.path(), "ANNA", &loadable);
    EXPECT_TRUE(loadable);
    for (int n = 1; n <= 4; ++n) EXPECT_TRUE(rider.trips.store.valid(n));

    // the report, also in the rider's folder
    EXPECT_NE(report.find("ride: stored " + h.folder + "/a_newest.fit as 20240601_"),
              std::string::npos)
        << report;
    EXPECT_NE(report.find("ride: refused " + h.folder + "/notes.txt: no importer"),
              std::string::npos);
    EXPECT_NE(report.find("stored: 4\nduplicates: 1\nrefused: 3\n"), std::string::npos);
    ASSERT_FALSE(r.report_path.empty());
    EXPECT_EQ(fs::path(r.report_path).parent_path(), fs::path(rider.trips.paths.rider_folder));
    EXPECT_EQ(fs::path(r.report_path).filename().string().rfind("IMPORT_", 0), 0u);
    const std::vector<std::uint8_t> saved = test::ReadBytes(r.report_path);
    std::string text(saved.begin(), saved.end());
    std::erase(text, '\r');
    EXPECT_EQ(text, report);

    // again: every ride a duplicate now, nothing stored twice
    const ImportAllResult again =
        ImportAll(rider.trips, rider.settings, {h.folder}, ImportAllOptions{.jobs = 2});
    EXPECT_EQ(again.stored, 0u);
    EXPECT_EQ(again.duplicates, 5u);
    EXPECT_EQ(test::ListedLines(rider.dir.path(), "ANNA").size(), 4u);
}

TEST(ImportAll, DryRunWritesNothing) {
    History h;
    test::RiderFolder rider;
    const std::vector<std::uint8_t> list_before = test::ReadBytes(rider.trips.paths.trip_list);
    const ImportAllResult r = ImportAll(rider.trips, rider.settings, {h.folder},
                                        ImportAllOptions{.jobs = 2, .dry_run = true});
    ASSERT_TRUE(r.ok);
    EXPECT_EQ(r.stored, 0u);
    EXPECT_EQ(std::count_if(
                  r.lines.begin(), r.lines.end(),
                  [](const ImportAllLine& l) { return l.outcome == ImportAllOutcome::WouldStore; }),
              4);
    EXPECT_TRUE(r.report_path.empty());
    EXPECT_EQ(test::ReadBytes(rider.trips.paths.trip_list), list_before);
    for (const auto& e : fs::directory_iterator(rider.trips.paths.rider_folder))
        EXPECT_NE(e.path().extension(), ".DEO") << e.path();
    for (const auto& e : fs::directory_iterator(rider.trips.paths.data))
        EXPECT_EQ(e.path().filename().string().rfind("ANNA_", 0), std::string::npos) << e.path();
}

// The batch stores each ride exactly as `import` of the file alone does: the same trip files,
// list and summary store, whether decoded on one thread or four, kept in memory or decoded
// again when stored.
TEST(ImportAll, StoresWhatSingleImportsStoreOnAnyNumberOfThreads) {
    test::TempDir src;
    std::vector<std::string> files;
    const char* fixtures[] = {"plain_activity.fit", "sparse_pause.fit",     "lazy_distance.fit",
                              "clock_jumps.fit",    "run_with_cadence.fit", "hr_messages.fit"};
    for (int i = 0; i < 6; ++i) {
        files.push_back(src.file("ride" + std::to_string(i) + ".fit"));
        test::WriteBytes(files.back(), test::FitRideOn(fixtures[i], 2024, 5, 20 - 3 * i));
    }
    // one at a time, in date order, through the importer of single files
    test::RiderFolder single;
    for (auto it = files.rbegin(); it != files.rend(); ++it) {
        const RideSources s = ReadRideSources(*it);
        ASSERT_TRUE(s.ok);
        auto trip = std::make_unique<Trip>();
        ForEachRide(s, "ANNA", *trip, [&](const RideSource&, const DecodedRide& d) {
            ASSERT_TRUE(d.ok) << d.message;
            const StoreResult r = d.store(single.trips, single.settings, *trip,
                                          d.default_sport_type, RideStoreOptions{});
            EXPECT_TRUE(r.ok) << *it << ": " << r.message;
        });
    }
    struct Run {
        int jobs;
        std::size_t memory;
    };
    for (const Run run :
         {Run{1, std::size_t{512} << 20}, Run{4, std::size_t{512} << 20}, Run{4, 0}}) {
        SCOPED_TRACE(std::to_string(run.jobs) + " jobs, memory " + std::to_string(run.memory));
        test::RiderFolder batch;
        const ImportAllResult r =
            ImportAll(batch.trips, batch.settings, {src.path()},
                      ImportAllOptions{.jobs = run.jobs, .memory_budget = run.memory});
        ASSERT_EQ(r.stored, files.size()) << ImportAllReportText(r);
        EXPECT_EQ(test::ReadBytes(batch.trips.paths.trip_list),
                  test::ReadBytes(single.trips.paths.trip_list));
        EXPECT_EQ(test::ReadBytes(batch.trips.paths.summary_store),
                  test::ReadBytes(single.trips.paths.summary_store));
        for (const std::string& line : test::ListedLines(single.dir.path(), "ANNA")) {
            const std::string name = "/" + BaseNameOfLine(line) + ".DEO";
            EXPECT_EQ(test::ReadBytes(batch.trips.paths.rider_folder + name),
                      test::ReadBytes(single.trips.paths.rider_folder + name))
                << name;
        }
    }
}

TEST(ImportAll, CancelLeavesEveryStoredTripListed) {
    test::TempDir src;
    for (int i = 0; i < 8; ++i)
        test::WriteBytes(src.file("r" + std::to_string(i) + ".fit"),
                         test::FitRideOn("plain_activity.fit", 2024, 4, 1 + i));
    test::RiderFolder rider;
    std::atomic<bool> cancel{false};
    std::size_t stored_when_cancelled = 0;
    const ImportAllResult r = ImportAll(
        rider.trips, rider.settings, {src.path()}, ImportAllOptions{.jobs = 2, .group_trips = 2},
        [&](const ImportAllProgress& p) {
            EXPECT_LE(p.files_done, p.files_total);
            if (p.stored >= 3 && !cancel) {
                stored_when_cancelled = p.stored;
                cancel = true;
            }
        },
        &cancel);
    ASSERT_TRUE(r.ok);
    EXPECT_TRUE(r.cancelled);
    ASSERT_GE(stored_when_cancelled, 3u);
    EXPECT_EQ(r.stored, stored_when_cancelled);
    EXPECT_LT(r.stored, 8u);
    bool loadable = false;
    const std::vector<std::string> listed =
        test::LoadableListedTrips(rider.dir.path(), "ANNA", &loadable);
    EXPECT_EQ(listed.size(), r.stored);
    EXPECT_TRUE(loadable);
    // the oldest rides first
    for (std::size_t i = 0; i < listed.size(); ++i)
        EXPECT_EQ(listed[i].substr(0, 8), "2024040" + std::to_string(i + 1));
    EXPECT_EQ(std::count_if(
                  r.lines.begin(), r.lines.end(),
                  [](const ImportAllLine& l) { return l.outcome == ImportAllOutcome::NotReached; }),
              static_cast<long>(8 - r.stored));
    EXPECT_NE(ImportAllReportText(r).find("cancelled: yes"), std::string::npos);

    // cancelled before anything was read: every file is reported as not reached
    test::RiderFolder other;
    std::atomic<bool> at_once{true};
    const ImportAllResult none = ImportAll(other.trips, other.settings, {src.path()},
                                           ImportAllOptions{.jobs = 2}, {}, &at_once);
    EXPECT_TRUE(none.cancelled);
    EXPECT_EQ(none.stored, 0u);
    ASSERT_EQ(none.lines.size(), 8u);
    for (const ImportAllLine& line : none.lines)
        EXPECT_EQ(line.outcome, ImportAllOutcome::NotReached) << line.source;
    EXPECT_TRUE(test::ListedLines(other.dir.path(), "ANNA").empty());
}

// Folders by the rider's limits: the newest rides to the rider, earlier years to folders of
// their own, a year that does not fit into one folder into several.
TEST(ImportAll, AssignsSeasonsByNumbersAndCalendarSpan) {
    std::vector<std::string> names;
    // 2500 rides in 2023, three a day; one in 2020 and one in 2016
    names.push_back("20160704_1000000__ANNA");
    names.push_back("20200704_1000000__ANNA");
    for (int i = 0; i < 2500; ++i) {
        const CivilTime t = CivilFromUnixSeconds(UnixSecondsFromCivil({2023, 1, 1, 0, 0, 0}) +
                                                 i / 3 * 86400 / 7 * 3 + (i % 3) * 3600);
        names.push_back(TripBaseName(t, "ANNA"));
    }
    std::sort(names.begin(), names.end());
    const auto folders =
        AssignSeasonFolders(names, "ANNA", [](const std::string&) { return FolderRoom{}; });
    std::map<std::string, int> count;
    for (const auto& f : folders) {
        ASSERT_TRUE(f);
        ++count[*f];
    }
    EXPECT_EQ(count["ANNA"], 999);
    EXPECT_EQ(count["ANNA_2023"], 999);
    EXPECT_EQ(count["ANNA_2023_2"], 502);
    EXPECT_EQ(count["ANNA_2020"], 1);
    EXPECT_EQ(count["ANNA_2016"], 1);
    // the rider holds the newest, its first season folder the next older ones
    EXPECT_EQ(*folders.back(), "ANNA");
    EXPECT_EQ(*folders[names.size() - 1000], "ANNA_2023");

    // a span: the rider takes rides back to 999 days before its newest trip
    const std::vector<std::string> spread = {"20190301_1000000__ANNA", "20210601_1000000__ANNA",
                                             "20230225_1000000__ANNA"};
    const auto by_span =
        AssignSeasonFolders(spread, "ANNA", [](const std::string&) { return FolderRoom{}; });
    EXPECT_EQ(*by_span[0], "ANNA_2019");
    EXPECT_EQ(*by_span[1], "ANNA");  // 999 days before 2023-02-25
    EXPECT_EQ(*by_span[2], "ANNA");
    EXPECT_EQ(SeasonFolderName("A_RIDER_WITH_A_VERY_LONG_NAME_X", 2019, 2).size(), 31u);
}

// The same in folders: a rider with one trip number left and a season folder that is full;
// each trip is stored into the folder the report names, under that folder's name.
TEST(ImportAll, SplitsOffSeasonsIntoFoldersOfTheirOwn) {
    test::RiderFolder rider;
    const std::string root = rider.dir.path();
    // ANNA has handed out number 998 (the trip is long gone from the disk: only its line)
    const auto list_with = [](const std::string& path, const std::string& line) {
        const std::string text = line + "\r\nERASED :\r\n";
        WriteFileAtomically(
            path, std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    };
    list_with(rider.trips.paths.trip_list, "20240101_0800000_ANNA;998;*BIKE POWER");
    LoadTripList(rider.trips, false, nullptr);
    const Paths full = BuildPaths(root, "ANNA_2023", nullptr);
    list_with(full.trip_list, "20230101_0800000_ANNA_2023;999;*BIKE POWER");

    test::TempDir src;
    const int days[][3] = {{2023, 5, 1}, {2023, 6, 1}, {2023, 7, 1}, {2022, 8, 1}, {2023, 9, 1}};
    for (const auto& d : days)
        test::WriteBytes(src.file(std::to_string(d[0]) + std::to_string(d[1]) + ".fit"),
                         test::FitRideOn("plain_activity.fit", d[0], d[1], d[2]));

    const ImportAllResult dry = ImportAll(rider.trips, rider.settings, {src.path()},
                                          ImportAllOptions{.jobs = 2, .dry_run = true});
    EXPECT_FALSE(fs::exists(root + "/DATA/ANNA_2023_2"));
    EXPECT_FALSE(fs::exists(root + "/DATA/ANNA_2022"));

    const ImportAllResult r =
        ImportAll(rider.trips, rider.settings, {src.path()}, ImportAllOptions{.jobs = 2});
    ASSERT_EQ(r.stored, 5u) << ImportAllReportText(r);
    std::map<std::string, std::string> folder_of;  // month -> folder
    for (std::size_t i = 0; i < r.lines.size(); ++i) {
        const ImportAllLine& line = r.lines[i];
        folder_of[line.base_name.substr(0, 6)] = line.rider;
        // the dry run said where each ride would go
        EXPECT_EQ(dry.lines[i].rider, line.rider);
        EXPECT_EQ(dry.lines[i].outcome, ImportAllOutcome::WouldStore);
        EXPECT_EQ(line.base_name.substr(17), line.rider);
    }
    EXPECT_EQ(folder_of["202309"], "ANNA");
    EXPECT_EQ(folder_of["202307"], "ANNA_2023_2");
    EXPECT_EQ(folder_of["202306"], "ANNA_2023_2");
    EXPECT_EQ(folder_of["202305"], "ANNA_2023_2");
    EXPECT_EQ(folder_of["202208"], "ANNA_2022");
    auto trip = std::make_unique<Trip>();
    for (const ImportAllLine& line : r.lines) {
        // listed in the folder the report names, and loadable from it
        std::vector<std::string> listed;
        for (const std::string& l : test::ListedLines(root, line.rider))
            listed.push_back(BaseNameOfLine(l));
        EXPECT_NE(std::find(listed.begin(), listed.end(), line.base_name), listed.end());
        EXPECT_TRUE(ReadTripPath(root + "/DATA/" + line.rider + "/" + line.base_name + ".DEO",
                                 *trip, rider.settings.current_zones()));
    }
    EXPECT_EQ(test::ListedLines(root, "ANNA_2023_2").size(), 3u);
    EXPECT_EQ(test::ListedLines(root, "ANNA_2023").size(), 1u);
    EXPECT_NE(ImportAllReportText(r).find(" in ANNA_2022\n"), std::string::npos);

    // again: each ride found as a duplicate in the folder it went to
    const ImportAllResult again =
        ImportAll(rider.trips, rider.settings, {src.path()}, ImportAllOptions{.jobs = 2});
    EXPECT_EQ(again.duplicates, 5u) << ImportAllReportText(again);
    EXPECT_EQ(again.stored, 0u);
}

TEST(ImportAll, WalkRefusesWhatItCannotRead) {
    test::TempDir dir;
    fs::create_directories(dir.file("a/.hidden"));
    test::WriteBytes(dir.file("a/.hidden/x.fit"), test::Bytes("x"));
    test::WriteBytes(dir.file("a/.DS_Store"), test::Bytes("x"));
    test::WriteBytes(dir.file("a/ride.GPX.GZ"), test::Bytes("x"));
    test::WriteBytes(dir.file("a/map.kml"), test::Bytes("x"));
    test::WriteBytes(dir.file("a/README"), test::Bytes("x"));
    const std::vector<WalkedFile> walked = WalkImportPaths({dir.file("a"), dir.file("gone.fit")});
    ASSERT_EQ(walked.size(), 4u);
    EXPECT_EQ(walked[0].path, dir.file("a/README"));
    EXPECT_EQ(walked[0].refused, "no importer for files of type \"\"");
    EXPECT_EQ(walked[1].refused, "no importer for files of type \"kml\"");
    EXPECT_EQ(walked[2].refused, "");
    EXPECT_EQ(walked[3].refused, kNoSuchPath);

    test::RiderFolder rider;
    const ImportAllResult nothing =
        ImportAll(rider.trips, rider.settings, {dir.file("gone")}, ImportAllOptions{});
    EXPECT_FALSE(nothing.ok);
    fs::create_directories(dir.file("empty"));
    EXPECT_FALSE(ImportAll(rider.trips, rider.settings, {dir.file("empty")}, {}).ok);
}

std::string RealFiles() {
    for (const char* up : {"/../shared/realfiles", "/../../shared/realfiles"}) {
        const fs::path p = fs::path(VELOMATIX_SOURCE_DIR + std::string(up));
        if (fs::is_directory(p)) return p.lexically_normal().string();
    }
    return {};
}

// Every ride the sample folder's files hold is imported: as many as importing each file alone
// stores, those of the same start (one ride exported in two formats) once.
TEST(ImportAll, RealFilesImportAsSingleImportsDo) {
    const std::string root = RealFiles();
    if (root.empty()) GTEST_SKIP() << "no sample folder of real ride files";
    std::size_t single_ok = 0, single_refused = 0;
    std::set<std::string> starts;
    auto trip = std::make_unique<Trip>();
    for (const WalkedFile& f : WalkImportPaths({root})) {
        if (!f.refused.empty()) {
            ++single_refused;
            continue;
        }
        const RideSources s = ReadRideSources(f.path);
        if (!s.ok) {
            ++single_refused;
            continue;
        }
        single_refused += s.warnings.size();
        ForEachRide(s, "ANNA", *trip, [&](const RideSource&, const DecodedRide& d) {
            if (!d.ok) {
                ++single_refused;
                return;
            }
            test::RiderFolder rider;
            const StoreResult r = d.store(rider.trips, rider.settings, *trip, d.default_sport_type,
                                          RideStoreOptions{});
            if (!r.ok) {
                ++single_refused;
                return;
            }
            ++single_ok;
            starts.insert(r.base_name.substr(0, 15));
        });
    }
    test::RiderFolder rider;
    const ImportAllResult r =
        ImportAll(rider.trips, rider.settings, {root}, ImportAllOptions{.jobs = 2});
    ASSERT_TRUE(r.ok) << r.message;
    const std::string report = ImportAllReportText(r);
    EXPECT_GT(single_ok, 20u);
    EXPECT_EQ(r.stored, starts.size()) << report;
    EXPECT_EQ(r.stored + r.duplicates, single_ok) << report;
    EXPECT_EQ(r.refused, single_refused) << report;
    for (const ImportAllLine& line : r.lines)
        if (line.source.ends_with(".gpx") || line.source.ends_with(".pwx") ||
            line.source.ends_with(".gz") || line.source.find(".zip/") != std::string::npos)
            EXPECT_NE(line.outcome, ImportAllOutcome::Refused)
                << line.source << ": " << line.reason;
    std::size_t listed = 0;
    for (const auto& e : fs::directory_iterator(rider.trips.paths.data)) {
        bool loadable = false;
        listed +=
            test::LoadableListedTrips(rider.dir.path(), e.path().filename().string(), &loadable)
                .size();
        EXPECT_TRUE(loadable) << e.path();
    }
    EXPECT_EQ(listed, r.stored);
}

}  // namespace
}  // namespace vx
