// Loading one trip of a marked list line, for the windows and tools that walk many trips.
#pragma once

#include <string>
#include <string_view>

#include "trip/trip.h"
#include "trip/zone_table.h"

namespace vx {

// Trips shorter than this are left out of every evaluation of several trips.
constexpr std::int32_t kMinListedTripCount = 60;

struct ListedTripLoad {
    bool loaded = false;
    std::string path;    // the DEO file of the line
    std::string reason;  // why nothing was loaded
    explicit operator bool() const { return loaded; }
};

// Reads the DEO file of a trip-list line (rider_folder/<base name>.DEO) into trip, which the
// caller owns. Refused, with the trip left untouched: a manual entry, a base name that is empty
// or holds "/", "\" or "..", a trip number outside 1..999, a file that cannot be read or holds
// fewer than 60 records. With write_back the trip is written again at once (through a
// temporary file, so a failed write leaves the old file whole); a failed write-back returns
// false with the reason, the trip stays loaded.
ListedTripLoad LoadListedTrip(const std::string& rider_folder, std::string_view line, Trip& trip,
                              const RiderZones& rider_zones, bool write_back = false);

}  // namespace vx
