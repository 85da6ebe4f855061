// The program and velomatix-cli working on one rider's list at the same time, as two real
// processes.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <set>

#include "cli_run.h"
#include "storing/store_new_trip.h"
#include "support/temp_dir.h"
#include "trip/trip_store.h"

namespace vx {
namespace {

// Runs the velomatix-cli executable through the shell; its exit status.
int Shell(const std::string& command) {
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

std::string ImportCommand(const char* exe, const test::TempDir& root, const std::string& csv) {
    return std::string(exe) + " --data " + root.path() + " import " + root.file(csv) +
           " --dialect comma --rider ANNA >/dev/null";
}

std::vector<std::string> ListLines(const RiderTrips& trips) {
    const auto bytes = test::ReadBytes(trips.paths.trip_list);
    return DecodeListText(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

TEST(SharedList, TheProgramKeepsATripTheCliStoredMeanwhile) {
    const char* exe = std::getenv("VELOMATIX_CLI");
    if (!exe) GTEST_SKIP() << "VELOMATIX_CLI not set";
    test::TempDir root;
    for (const char* day : {"20140301", "20140302", "20140303"})
        test::WriteCsvRide(root.file(std::string(day) + "_090000.csv"), 120);
    ASSERT_EQ(Shell(ImportCommand(exe, root, "20140301_090000.csv")), 0);
    ASSERT_EQ(Shell(ImportCommand(exe, root, "20140302_090000.csv")), 0);

    // The program holds the list, as it does from its start.
    Settings settings = DefaultSettings();
    settings.rider_folder = "ANNA";
    RiderTrips program;
    program.paths = BuildPaths(root.path(), "ANNA", nullptr);
    LoadTripList(program, false, nullptr);
    ASSERT_EQ(program.list.entry_count(), 2u);

    ASSERT_EQ(Shell(ImportCommand(exe, root, "20140303_090000.csv")), 0);  // number 3

    // The program stores a trip, erases trip 1, writes a note on trip 2 and saves.
    auto trip = std::make_unique<Trip>();
    trip->resetForImport();
    trip->count = 301;
    for (int i = 1; i <= 300; ++i) {
        trip->records[i].time_s = i - 1;
        trip->records[i].distance_km = i * 0.008f;
        trip->records[i].power_w = 180;
    }
    const StoreResult r = StoreNewTrip(program, settings, *trip, "20140304_070000__ANNA", 0);
    ASSERT_TRUE(r.ok) << r.message;
    EXPECT_EQ(r.trip_number, 4);
    EraseTrip(program, 0);
    program.list.lines[0] = "20140302_0900000_c;002;*Tempo";
    program.list.modified = true;
    std::string error;
    ASSERT_TRUE(SaveTripList(program, &error)) << error;

    const std::vector<std::string> expected = {
        "20140302_0900000_c;002;*Tempo", "20140303_0900000_c;003;",
        "20140304_0700000_ANNA;004;*BIKE POWER", "ERASED :1;"};
    EXPECT_EQ(ListLines(program), expected);
    EXPECT_EQ(program.list.lines, expected);
    const test::CliResult list = test::RunCli(root.path(), {"list", "--rider", "ANNA"});
    ASSERT_EQ(list.code, 0) << list.err;
    EXPECT_EQ(list.out.find(" - - - -"), std::string::npos) << list.out;  // every trip summarised
    EXPECT_NE(list.out.find("trip: 3 20140303_0900000_c 0 1.2 "), std::string::npos) << list.out;
}

TEST(SharedList, TripsStoredAtOnceGetNumbersOfTheirOwn) {
    const char* exe = std::getenv("VELOMATIX_CLI");
    if (!exe) GTEST_SKIP() << "VELOMATIX_CLI not set";
    test::TempDir root;
    std::string command;
    for (int day = 1; day <= 4; ++day) {
        const std::string csv = "2014030" + std::to_string(day) + "_090000.csv";
        test::WriteCsvRide(root.file(csv), 120);
        command += ImportCommand(exe, root, csv) + " & ";
    }
    std::filesystem::create_directories(root.file("DATA/ANNA"));
    ASSERT_EQ(Shell("{ " + command + "wait; }"), 0);

    RiderTrips trips;
    trips.paths = BuildPaths(root.path(), "ANNA", nullptr);
    LoadTripList(trips, false, nullptr);
    ASSERT_EQ(trips.list.entry_count(), 4u);
    std::set<int> numbers;
    for (const TripTableEntry& e : trips.list.table) {
        numbers.insert(e.trip_number);
        EXPECT_TRUE(trips.store.valid(e.trip_number)) << e.trip_number;
    }
    EXPECT_EQ(numbers, (std::set<int>{1, 2, 3, 4}));
    EXPECT_EQ(trips.store.highest, 4);
}

}  // namespace
}  // namespace vx
