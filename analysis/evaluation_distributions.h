// Histograms of heart rate, cadence, speed and power, and the power peaks of a trip.
#pragma once

#include <array>
#include <cstdint>

#include "trip/summary_records.h"
#include "trip/trip.h"

namespace vx {

// The trip number used for a trip that is not in the trip list: its display bounds come from
// the trip's own zone bounds block.
constexpr int kScratchTripNumber = 999;

// Histogram bins: trunc((v - centre of bin 0) / width + 0.5), clamped to the bins.
int HeartRateBin(float bpm);
int CadenceBin(float rpm);
int SpeedBin(float kmh);
int PowerBin(float w);

// The best mean power over `window` consecutive records whose window ends at record last - 2
// at the latest, truncated; 0 when the trip has no such window.
std::int32_t PowerPeak(const Trip& trip, int window);

// Fills the histograms, peaks, duration and marker of the trip's distribution record (the zone
// bounds copy stays as counted) and the display copy. trip_number picks where the display's
// zone bounds come from: the record for trips of the list, the trip's block otherwise.
void ComputeDistributions(const Trip& trip, int trip_number, TripDistribution& distribution,
                          DistributionDisplay& display);

}  // namespace vx
