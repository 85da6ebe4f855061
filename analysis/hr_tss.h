// Training load from heart rate (hrTSS), for trips without power and beside the TSS of those
// with power.
#pragma once

#include <optional>

#include "trip/trip.h"
#include "trip/zone_table.h"

namespace vx {

// The threshold heart rate of the trip's sport: the header's (the run threshold for runs, the
// bike threshold otherwise) when it is a number above 0, else the threshold of the rider's zone
// table for heart rate (sport type 2 for runs, 1 otherwise); 0 when neither has one.
double HeartRateThreshold(const Trip& trip, const RiderZones& rider_zones);

// Sum over records 1 .. count - 1 with a heart rate above 0 of (dt / 3600) x (HR / threshold)^2
// x 100. None for a trip without heart rate or without a threshold.
std::optional<double> HeartRateTss(const Trip& trip, const RiderZones& rider_zones);

}  // namespace vx
