// Another DEO file chosen for the single-trip view: read into a trip of its own and taken only
// when the view can show it.
#pragma once

#include <string>

#include "trip/trip.h"
#include "trip/zone_table.h"

namespace vx {

// Samples below which a file is not taken into the view.
constexpr std::int32_t kMinShownTripRecords = 60;

enum class ShownTripProblem {
    None,
    Unreadable,   // missing, unreadable or not a trip file (detail says why)
    TooShort,     // fewer than 60 records
    BadInterval,  // the time stamps of records 2 and 3 give no interval of 1 .. 3600 s
};

struct ShownTripLoad {
    ShownTripProblem problem = ShownTripProblem::None;
    std::string detail;
    explicit operator bool() const { return problem == ShownTripProblem::None; }
};

// Reads the trip file at path into trip (a trip of the caller's, e.g. the one CurrentTrip::Load
// hands over). Refused with the reason when the file cannot be read, has fewer than 60
// records, or no plausible sample interval.
ShownTripLoad ReadShownTrip(const std::string& path, Trip& trip, const RiderZones& rider_zones);

// The file name without its folder, the view's title for a trip opened from a file.
std::string FileTitle(const std::string& path);

}  // namespace vx
