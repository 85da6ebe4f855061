// A rider's trip list and summary store written straight into a data root, without trip
// files behind the lines, for the commands that read only the list and the store.
#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>

#include "trip/trip_store.h"

namespace vx::test {

// ANNA's list in the data root with these lines added, parsed as the program parses it.
inline RiderTrips ListedTrips(const std::string& root, std::initializer_list<const char*> lines) {
    RiderTrips trips;
    trips.paths = BuildPaths(root, "ANNA", nullptr);
    LoadTripList(trips, false, nullptr);
    for (const char* line : lines) AddListLine(trips.list, line);
    ParseTripList(trips.list, false);
    return trips;
}

// Saves list and store as the program saves them; `highest` is the highest trip number.
inline void SaveListed(RiderTrips& trips, int highest) {
    trips.store.highest = highest;
    trips.list.modified = true;
    std::string error;
    ASSERT_TRUE(SaveTripList(trips, &error)) << error;
}

}  // namespace vx::test
