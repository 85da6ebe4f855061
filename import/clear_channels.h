// Channels a stored trip does not keep, cleared before the store.
#pragma once

#include "trip/trip.h"

namespace vx {

// Sets field to 0 in records 1 .. count, as far as the records reach.
void ClearChannel(Trip& trip, float TripRecord::*field);
// A run keeps neither power nor cadence.
void ClearRunChannels(Trip& trip);

}  // namespace vx
