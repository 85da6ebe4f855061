// Whether a trip carries a temperature. A device without a temperature sensor and the
// importers of files without the channel leave it at 0 in every sample, so samples that all
// read 0 (or no number) mean "no temperature", and every window and tool prints the figure
// as missing ("-") then instead of 0.0 °C.
#pragma once

#include "trip/trip.h"

namespace vx {

// True when one of the samples first .. last (clamped to the trip) holds a finite
// temperature other than 0.
bool HasTemperature(const Trip& trip, int first, int last);
inline bool HasTemperature(const Trip& trip) {
    return HasTemperature(trip, 1, trip.count - 1);
}

// The same decision on a stored average (the summary store, a range evaluation): samples
// that all read 0 average to exactly 0.
bool HasTemperatureAverage(float average_c);

}  // namespace vx
