#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <filesystem>

#include "storing/store_new_trip.h"
#include "support/rider_folder.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/trip_store.h"

namespace vx {
namespace {

namespace fs = std::filesystem;

struct Fixture : test::RiderFolder {
    Trip trip;

    Fixture() : RiderFolder(72.5f) {}

    // A ride of n seconds at steady power.
    void Ride(int n) { test::FillSteadyRide(trip, n, 200, 1, 0); }

    std::vector<std::string> Files() const {
        std::vector<std::string> out;
        for (auto& e : fs::directory_iterator(trips.paths.rider_folder))
            out.push_back(e.path().filename().string());
        std::sort(out.begin(), out.end());
        return out;
    }
};

TEST(TripStoreOps, StoreNewTrip) {
    Fixture f;
    f.Ride(600);
    StoreResult r = StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.base_name, "20140316_0930151_ANNA");
    EXPECT_EQ(r.trip_number, 1);
    EXPECT_EQ(f.trips.list.lines,
              (std::vector<std::string>{"20140316_0930151_ANNA;001;*BIKE HR", "ERASED :"}));
    EXPECT_FALSE(f.trips.modified());  // saved at once

    const std::string deo = f.trips.paths.rider_folder + "/20140316_0930151_ANNA.DEO";
    EXPECT_EQ(test::ReadBytes(deo).size(), 40u * 601 + 454);
    Trip back;
    ASSERT_TRUE(ReadTripPath(deo, back, f.settings.current_zones()));
    EXPECT_EQ(back.header().sport_type(), 1);
    EXPECT_EQ(back.header().zone_threshold(), 165);
    EXPECT_EQ(back.header().threshold_hr_bike(), 165);
    EXPECT_EQ(back.header().threshold_hr_run(), 175);
    EXPECT_EQ(back.header().weight_x10(), 725);
    EXPECT_FLOAT_EQ(back.zone_bounds[1], 165 * 0.60f);

    auto list = test::ReadBytes(f.trips.paths.trip_list);
    EXPECT_EQ(std::string(list.begin(), list.end()),
              "20140316_0930151_ANNA;001;*BIKE HR\r\nERASED :\r\n");
    RiderTrips again;
    again.paths = f.trips.paths;
    LoadTripList(again, false, nullptr);
    EXPECT_TRUE(again.store.valid(1));
    EXPECT_GT(again.store.summaries[1].total_time_s, 0);
    EXPECT_EQ(again.store.highest, 1);

    r = StoreNewTrip(f.trips, f.settings, f.trip, "20140317_080000__ANNA", 0);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.trip_number, 2);
    EXPECT_EQ(f.trips.list.lines[1], "20140317_0800000_ANNA;002;*BIKE POWER");
}

TEST(TripStoreOps, RefusalsLeaveEverythingAsItWas) {
    Fixture f;
    f.Ride(300);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0).ok);
    const auto list_before = f.trips.list.lines;
    const auto files_before = f.Files();
    const auto store_before = test::ReadBytes(f.trips.paths.summary_store);

    struct Case {
        const char* name;
        std::string base;
        int count;
    };
    const Case cases[] = {
        {"same start second", "20140316_093015__ANNA", 300},
        {"not a trip name", "ride__ANNA", 300},
        {"too few records", "20140318_093015__ANNA", 3},
    };
    for (const Case& c : cases) {
        f.Ride(300);
        f.trip.count = c.count + 1;
        StoreResult r = StoreNewTrip(f.trips, f.settings, f.trip, c.base, 0);
        EXPECT_FALSE(r.ok) << c.name;
        EXPECT_FALSE(r.message.empty()) << c.name;
        EXPECT_EQ(f.trips.list.lines, list_before) << c.name;
        EXPECT_EQ(f.Files(), files_before) << c.name;
        EXPECT_EQ(test::ReadBytes(f.trips.paths.summary_store), store_before) << c.name;
    }

    // All numbers taken.
    f.trips.list.lines.insert(f.trips.list.lines.begin(), "20140101_0000000_ANNA;999;");
    const auto list_full = f.trips.list.lines;
    f.Ride(300);
    StoreResult r = StoreNewTrip(f.trips, f.settings, f.trip, "20140319_093015__ANNA", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(f.trips.list.lines, list_full);
    EXPECT_EQ(f.Files(), files_before);

    // A rider without a folder.
    RiderTrips unnamed;
    unnamed.paths = BuildPaths(f.dir.path(), "RIDER_2", nullptr);
    LoadTripList(unnamed, false, nullptr);
    r = StoreNewTrip(unnamed, f.settings, f.trip, "20140319_093015__RIDER_2", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_FALSE(fs::exists(unnamed.paths.rider_folder));
}

TEST(TripStoreOps, ImportDeoFiles) {
    Fixture f;
    const std::string in = f.dir.file("in");
    fs::create_directory(in);
    f.Ride(200);
    f.trip.note.fill(0);
    std::strcpy(f.trip.note.data(), "*Line one\r\nK\xF6ln");
    f.trip.note_present = true;
    f.trip.header().zone_threshold() = 180;
    ASSERT_TRUE(WriteTripPath(in + "/20140316_093015_X.DEO", f.trip));
    f.trip.note_present = false;
    f.trip.header().flags() = 0;
    ASSERT_TRUE(WriteTripPath(in + "/20140317_101010_Y.deo", f.trip));
    ASSERT_TRUE(WriteTripPath(in + "/ABC.DEO", f.trip));
    test::WriteBytes(in + "/20140318_101010_Z.DEO", {4, 0, 0, 0});  // count 4

    InfoList info;
    int n = ImportDeoFiles(f.trips, f.settings, f.trip,
                           {in + "/20140316_093015_X.DEO", in + "/ABC.DEO",
                            in + "/20140318_101010_Z.DEO", in + "/20140317_101010_Y.deo"},
                           &info);
    EXPECT_EQ(n, 2);
    ASSERT_EQ(f.trips.list.lines.size(), 3u);
    EXPECT_EQ(f.trips.list.lines[0], "20140316_0930150_X;001;*Line one|~Köln");
    EXPECT_EQ(f.trips.list.lines[1], "20140317_1010100_Y;002;");
    EXPECT_TRUE(f.trips.modified());  // saved at the next save point
    Trip back;
    ASSERT_TRUE(ReadTripPath(f.trips.paths.rider_folder + "/20140316_0930150_X.DEO", back,
                             f.settings.current_zones()));
    EXPECT_EQ(back.header().zone_threshold(), 250);
    EXPECT_EQ(back.header().weight_x10(), 725);
    EXPECT_EQ(back.header().flags() & kNoteFlag, kNoteFlag);

    // Importing the same file again does not overwrite the stored trip.
    n = ImportDeoFiles(f.trips, f.settings, f.trip, {in + "/20140316_093015_X.DEO"}, &info);
    EXPECT_EQ(n, 0);
    EXPECT_EQ(f.trips.list.lines.size(), 3u);
}

TEST(TripStoreOps, CsvImportStoresABikePowerTrip) {
    Fixture f;
    std::string text = "ZEIT;STRECKE\r\n";
    for (int i = 1; i <= 120; ++i)
        text +=
            std::to_string(i) + ";" + std::to_string(i * 0.008).replace(1, 1, ",") + ";200;90\r\n";
    test::WriteBytes(f.dir.file("20140316_093015.CSV"),
                     std::vector<std::uint8_t>(text.begin(), text.end()));
    StoreResult r = ImportCsvFile(f.trips, f.settings, f.trip, f.dir.file("20140316_093015.CSV"),
                                  CsvDialect::Semicolon);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.base_name, "20140316_0930150_c");
    EXPECT_EQ(f.trips.list.lines[0], "20140316_0930150_c;001;");
    EXPECT_TRUE(FileExists(f.trips.paths.rider_folder + "/20140316_0930150_c.DEO"));

    test::WriteBytes(f.dir.file("20140317_093015.CSV"), {'1', ',', '2', '\n'});
    const auto files = f.Files();
    r = ImportCsvFile(f.trips, f.settings, f.trip, f.dir.file("20140317_093015.CSV"),
                      CsvDialect::Comma);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(f.Files(), files);
    EXPECT_EQ(f.trips.list.lines.size(), 2u);
}

TEST(TripStoreOps, CopyToCollectionAndErase) {
    Fixture f;
    f.Ride(100);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0).ok);
    f.Ride(100);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140317_093015__ANNA", 0).ok);
    InfoList info;
    int n = CopyToCollection(
        f.trips, {f.trips.list.lines[0], f.trips.list.lines[1], "20140318_0800NR3_ANNA;000;*x"},
        f.settings.current_zones(), f.trip, &info);
    EXPECT_EQ(n, 2);
    auto bytes = test::ReadBytes(f.trips.paths.collection_list);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "20140316_0930150_ANNA;001PF;*BIKE POWER\r\n20140317_0930150_ANNA;002PF;*BIKE "
              "POWER\r\nERASED :\r\n");
    EXPECT_TRUE(FileExists(f.trips.paths.collection_folder + "/20140317_0930150_ANNA.DEO"));

    EXPECT_EQ(EraseTrip(f.trips, 0), 1);
    EXPECT_FALSE(f.trips.store.valid(1));
    EXPECT_TRUE(f.trips.store.valid(2));
    EXPECT_EQ(f.trips.list.lines.back(), "ERASED :1;");
    EXPECT_TRUE(FileExists(f.trips.paths.rider_folder + "/20140316_0930150_ANNA.DEO"));
    f.Ride(100);
    StoreResult r = StoreNewTrip(f.trips, f.settings, f.trip, "20140320_093015__ANNA", 2);
    EXPECT_EQ(r.trip_number, 1);
}

TEST(TripStoreOps, AnErasedTripComesBack) {
    Fixture f;
    f.Ride(100);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0).ok);
    const std::string deo = f.trips.paths.rider_folder + "/20140316_0930150_ANNA.DEO";

    // Listed: refused, whichever way it comes.
    StoreResult r = StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.outcome, StoreOutcome::StoredAlready);
    std::vector<StoreResult> results;
    EXPECT_EQ(ImportDeoFiles(f.trips, f.settings, f.trip, {deo}, nullptr, &results), 0);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, StoreOutcome::StoredAlready);

    // Erased, the file stays: a new import of the same trip replaces it.
    EraseTrip(f.trips, 0);
    ASSERT_TRUE(FileExists(deo));
    f.Ride(150);
    r = StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.outcome, StoreOutcome::Replaced);
    EXPECT_EQ(r.message, StoreOutcomeText(StoreOutcome::Replaced));
    EXPECT_EQ(r.trip_number, 1);
    EXPECT_EQ(f.trips.list.lines,
              (std::vector<std::string>{"20140316_0930150_ANNA;001;*BIKE POWER", "ERASED :"}));
    EXPECT_EQ(test::ReadBytes(deo).size(), 40u * 151 + 454);

    // Erased again: inserting its own file takes it back.
    EraseTrip(f.trips, 0);
    results.clear();
    EXPECT_EQ(ImportDeoFiles(f.trips, f.settings, f.trip, {deo}, nullptr, &results), 1);
    ASSERT_EQ(results.size(), 1u);
    EXPECT_EQ(results[0].outcome, StoreOutcome::TakenBack);
    EXPECT_EQ(f.trips.list.lines,
              (std::vector<std::string>{"20140316_0930150_ANNA;001;", "ERASED :"}));
    EXPECT_TRUE(f.trips.store.valid(1));
    EXPECT_EQ(test::ReadBytes(deo).size(), 40u * 151 + 454);
}

// Two holders of one rider's list, as the program and velomatix-cli are: each loaded it
// before the other wrote.
TEST(TripStoreOps, TwoHoldersOfOneListKeepEachOthersChanges) {
    Fixture f;
    f.Ride(100);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0).ok);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140317_093015__ANNA", 0).ok);
    RiderTrips other;
    other.paths = f.trips.paths;
    LoadTripList(other, false, nullptr);

    // The other stores a trip; this one, not knowing, stores one too: different numbers.
    Trip ride = f.trip;
    StoreResult theirs = StoreNewTrip(other, f.settings, ride, "20140320_080000__ANNA", 2);
    ASSERT_TRUE(theirs.ok) << theirs.message;
    StoreResult ours = StoreNewTrip(f.trips, f.settings, f.trip, "20140318_080000__ANNA", 1);
    ASSERT_TRUE(ours.ok) << ours.message;
    EXPECT_EQ(theirs.trip_number, 3);
    EXPECT_EQ(ours.trip_number, 4);

    // The other erases trip 1 and edits a note; this one edits trip 2's note, erases the
    // trip the other stored and saves.
    EraseTrip(other, 0);
    other.list.lines[0] = "20140317_0930150_ANNA;002;*Their note";
    other.list.modified = true;
    f.trips.list.lines[3] = "20140320_0800002_ANNA;003;*Our note";
    f.trips.list.modified = true;
    std::string error;
    ASSERT_TRUE(SaveTripList(other, &error)) << error;
    EraseTrip(f.trips, 1);  // trip 2
    ASSERT_TRUE(SaveTripList(f.trips, &error)) << error;

    const std::vector<std::string> expected = {"20140318_0800001_ANNA;004;*BIKE HR",
                                               "20140320_0800002_ANNA;003;*Our note",
                                               "ERASED :1;2;"};
    EXPECT_EQ(f.trips.list.lines, expected);
    RiderTrips back;
    back.paths = f.trips.paths;
    LoadTripList(back, false, nullptr);
    EXPECT_EQ(back.list.lines, expected);
    EXPECT_TRUE(back.store.valid(3));
    EXPECT_TRUE(back.store.valid(4));
    EXPECT_FALSE(back.store.valid(1));
    EXPECT_FALSE(back.store.valid(2));
    EXPECT_EQ(back.store.highest, 4);

    // The other, saving again with nothing changed, takes all of it in.
    ASSERT_TRUE(RefreshTripList(other, &error)) << error;
    EXPECT_EQ(other.list.lines, expected);
    EXPECT_TRUE(other.store.valid(4));
}

// Lines that are not entries (typed into the file by hand, left by another program) are never
// read as trips and stay in the file as they were through stores, saves and joins.
TEST(TripStoreOps, LinesThatAreNoEntriesSurviveSavesAndJoins) {
    Fixture f;
    f.Ride(100);
    ASSERT_TRUE(StoreNewTrip(f.trips, f.settings, f.trip, "20140316_093015__ANNA", 0).ok);
    // a note with bytes outside plain ASCII, a broken line that names a used number, an
    // empty line and a second "ERASED" line in the middle
    const std::string odd = "Notiz: K\xf6ln \x81\x8d\x9d gefahren";
    const std::string broken = "20140317_09301_ANNA;001;*looks like trip 1";
    const std::string text = "20140316_0930150_ANNA;001;*BIKE POWER\r\n" + odd + "\r\n" + broken +
                             "\r\n\r\nERASED :9;\r\nERASED :\r\n";
    std::string error;
    ASSERT_TRUE(WriteFileAtomically(
        f.trips.paths.trip_list,
        std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &error))
        << error;
    auto file_lines = [&] {
        const std::vector<std::uint8_t> bytes = test::ReadBytes(f.trips.paths.trip_list);
        std::vector<std::string> lines;
        std::string all(bytes.begin(), bytes.end());
        for (std::size_t at = 0, end; (end = all.find("\r\n", at)) != std::string::npos;
             at = end + 2)
            lines.push_back(all.substr(at, end - at));
        return lines;
    };
    const std::vector<std::string> kept_raw = {odd, broken, "", "ERASED :9;"};
    auto holds_kept_once = [&](const std::vector<std::string>& lines) {
        for (const std::string& k : kept_raw)
            if (std::count(lines.begin(), lines.end(), k) != 1) return false;
        return true;
    };

    InfoList info;
    LoadTripList(f.trips, false, &info);
    EXPECT_EQ(info.size(), 4u);  // each reported
    EXPECT_EQ(f.trips.list.entry_count(), 1u);
    EXPECT_FALSE(f.trips.modified());
    // a new trip gets a number of its own: the lines kept hand out nothing
    StoreResult r = StoreNewTrip(f.trips, f.settings, f.trip, "20140318_080000__ANNA", 1);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.trip_number, 2);
    std::vector<std::string> lines = file_lines();
    EXPECT_TRUE(holds_kept_once(lines));
    EXPECT_EQ(lines.front(), "20140316_0930150_ANNA;001;*BIKE POWER");
    EXPECT_EQ(lines[1], "20140318_0800001_ANNA;002;*BIKE HR");
    EXPECT_EQ(lines.back(), "ERASED :");

    // another holder stores a trip; this one erases its first trip and saves: both changes,
    // and the kept lines once
    RiderTrips other;
    other.paths = f.trips.paths;
    LoadTripList(other, false, nullptr);
    Trip ride = f.trip;
    ASSERT_TRUE(StoreNewTrip(other, f.settings, ride, "20140320_080000__ANNA", 2).ok);
    EraseTrip(f.trips, 0);
    ASSERT_TRUE(SaveTripList(f.trips, &error)) << error;
    lines = file_lines();
    EXPECT_TRUE(holds_kept_once(lines));
    EXPECT_EQ(lines.front(), "20140318_0800001_ANNA;002;*BIKE HR");
    EXPECT_EQ(lines[1], "20140320_0800002_ANNA;003;*RUN");
    EXPECT_EQ(lines.back(), "ERASED :1;");
    ASSERT_TRUE(SaveTripList(other, &error)) << error;
    EXPECT_TRUE(holds_kept_once(file_lines()));

    // and they are read as no trip
    RiderTrips back;
    back.paths = f.trips.paths;
    LoadTripList(back, false, nullptr);
    EXPECT_EQ(back.list.entry_count(), 2u);
    for (const TripTableEntry& e : back.list.table) EXPECT_NE(e.trip_number, 1);
}

}  // namespace
}  // namespace vx
