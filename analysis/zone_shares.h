// The share of each training zone in a trip's time, and the slices of the zone pie.
#pragma once

#include <array>
#include <string>
#include <vector>

#include "trip/summary_records.h"

namespace vx {

// Zone names in bin order.
extern const std::array<const char*, kZoneBins> kZoneNames;

// The percent of the trip's time (records after the header x interval) spent in each of the
// first zones_shown bins; all 0 for a record without time.
std::array<float, kZoneBins> ZoneShares(const ZoneTimes& zone_times, int zones_shown);

struct PieSlice {
    int bin = 0;
    double seconds = 0;
    std::string label;  // "%-5.5s %02i:%02i:%02i / %4.1f%% "
};

// "%-5.5s %02i:%02i:%02i / %4.1f%% " of a zone name, its seconds and its share.
std::string ZonePieLabel(const std::string& name, std::int64_t seconds, double percent);

// One slice per bin 0 .. zones_shown - 1 with the bin's seconds. When every bin is empty the
// slices carry 0 seconds and 0.0 % (an empty pie).
std::vector<PieSlice> ZonePieSlices(const ZoneTimes& zone_times, int zones_shown);
// The same with the rider's zone names (UTF-8) in bin order.
std::vector<PieSlice> ZonePieSlices(const ZoneTimes& zone_times, int zones_shown,
                                    const std::array<std::string, kZoneBins>& names);

// "%02i:%02i:%02i" of whole seconds (hours may run past 99).
std::string ClockText(std::int64_t seconds);

}  // namespace vx
