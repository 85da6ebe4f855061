// The season curve of a rider: the best mean power at every duration over the recorded power
// trips of a date range, with the trip that set it.
#pragma once

#include <string>
#include <vector>

#include "analysis/mean_max.h"
#include "trip/trip_list.h"
#include "trip/zone_table.h"

namespace vx {

struct RiderSeason {
    std::vector<SeasonPoint> curve;    // SeasonPoint::trip is the trip's base name
    int trips = 0;                     // trips taken in
    std::vector<std::string> skipped;  // trips of the range that could not be read, with the reason
};

// Every list entry dated from..to (serial dates, both included) with a DEO file whose recorded
// sport type is 0 (bike by power) and that holds 60 records or more.
RiderSeason RiderSeasonCurve(const std::string& rider_folder, const TripList& list,
                             const RiderZones& rider_zones, double from, double to);

}  // namespace vx
