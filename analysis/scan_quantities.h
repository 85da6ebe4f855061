// The quantities the distribution scans and the scatter work on, taken from a trip's records
// raw or smoothed with the curve smoothing.
#pragma once

#include <cstdint>
#include <vector>

#include "trip/trip.h"

namespace vx {

enum class ScanQuantity { Power = 1, HeartRate = 2, Speed = 3, Cadence = 4 };

// The raw value of a record (speed in km/h); values that are not finite count as 0.
float QuantityValue(const TripRecord& r, ScanQuantity q);

// The quantity of records 1 .. count - 1 smoothed with level 0..9 (a centred mean whose
// window takes the first and last record's value beyond the ends), indexed like the records
// ([0] is 0). Power and cadence are 0 where the record's cadence is 5/min or below.
std::vector<float> SmoothedQuantity(const Trip& trip, ScanQuantity q, int level);

// The altitude smoothed the same way (no cadence rule).
std::vector<float> SmoothedAltitudeChannel(const Trip& trip, int level);

}  // namespace vx
