// Joining two trips into one: the second trip's samples are appended to the first, which keeps
// its title and number; the second trip leaves the list once the joined trip is saved.
#pragma once

#include <cstdint>
#include <string>

#include "trip/settings.h"
#include "trip/trip.h"
#include "trip/trip_store.h"

namespace vx {

// The joined trip may hold no more than this many records of both trips together.
constexpr std::int32_t kMaxJoinedCount = 44500;

// The pause the first appended sample carries: the gap between the two rides.
constexpr std::int32_t kJoinPause_s = 55;

struct JoinCheck {
    bool ok = false;
    std::string message;  // English, for the window to translate
};

// Appends b's samples 1..count-1 to a. Their times go on from a's last time in steps of a's
// recording interval (time of sample 2 minus time of sample 1); distance and altitude go on
// from a's last sample; the first appended sample carries a pause of 55 s. Refused, with a left
// as it was, when the intervals differ or cannot be read, or when a's and b's counts together
// exceed kMaxJoinedCount.
JoinCheck JoinTrips(Trip& a, const Trip& b);

struct ListedJoin {
    bool ok = false;
    std::string message;       // why nothing was joined, or a warning after the join
    std::string base_name;     // of the joined trip (A's)
    std::string title;         // A's title, as opening it from the diary gives it
    std::int32_t records = 0;  // the joined trip's count
    int erased_number = 0;     // B's released number
};

// Joins the trips of two list lines: A is opened into a, B into b (a trip of the caller's), b is
// appended to a, and a is saved to A's file the way the data table saves (zone bounds for A's
// sport type, summary records recomputed, list and store written). Only after that save B's
// line is erased (its number released; its DEO file stays) and list and store are written
// again. Nothing is changed on disk or in the list when a trip does not open, the join is
// refused, or A's file cannot be written.
ListedJoin JoinListedTrips(RiderTrips& trips, const Settings& settings, const std::string& line_a,
                           const std::string& line_b, Trip& a, Trip& b);

}  // namespace vx
