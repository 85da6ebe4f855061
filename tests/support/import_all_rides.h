// Rides for the tests of whole-history imports: the SDK-written FIT fixtures moved to other
// days, so that each is a ride of its own, and small helpers to look at a rider folder after.
#pragma once

#include <algorithm>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "support/fit_shift.h"
#include "support/temp_dir.h"
#include "trip/base_name.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/paths.h"
#include "trip/settings.h"
#include "trip/trip_list.h"
#include "trip/trip_store.h"

namespace vx::test {

inline std::string FitFixture(const std::string& name) {
    return std::string(VELOMATIX_SOURCE_DIR) + "/tests/import/fixtures/" + name;
}

// The fixture (recorded 2024-01-15 07:30 UTC) moved to the same time on another day.
inline std::vector<std::uint8_t> FitRideOn(const std::string& fixture, int year, int month,
                                           int day) {
    const std::int64_t from = UnixSecondsFromCivil({2024, 1, 15, 0, 0, 0});
    const std::int64_t to = UnixSecondsFromCivil({year, month, day, 0, 0, 0});
    return ShiftFitStart(ReadBytes(FitFixture(fixture)), to - from);
}

// The list lines of a rider folder of the data root as the file holds them.
inline std::vector<std::string> ListedLines(const std::string& root, const std::string& folder) {
    RiderTrips trips;
    trips.paths = BuildPaths(root, folder, nullptr);
    LoadTripList(trips, false, nullptr);
    std::vector<std::string> lines = trips.list.lines;
    if (!lines.empty()) lines.pop_back();  // the "ERASED :" line
    return lines;
}

// Whether every trip the folder lists loads from its file; the listed base names.
inline std::vector<std::string> LoadableListedTrips(const std::string& root,
                                                    const std::string& folder, bool* all) {
    std::vector<std::string> bases;
    *all = true;
    auto trip = std::make_unique<Trip>();
    for (const std::string& line : ListedLines(root, folder)) {
        const std::string base = BaseNameOfLine(line);
        bases.push_back(base);
        const TripLoad load = ReadTripPath(root + "/DATA/" + folder + "/" + base + ".DEO", *trip,
                                           DefaultSettings().current_zones());
        if (!load) *all = false;
    }
    return bases;
}

}  // namespace vx::test
