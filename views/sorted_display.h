// The sorted display of the single-trip view: histograms of power (10 W classes), heart rate,
// speed and cadence (classes of 1), their duration lines, and the time-in-zone bars with their
// labels.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "analysis/curve_channels.h"
#include "trip/trip.h"

namespace vx {

constexpr int kSortedClasses = 250;
using SortedHistogram = std::array<std::int32_t, kSortedClasses>;

// Samples 1 .. n-1 counted in class trunc(value * scale) (scale 0.1 for power, 1 otherwise);
// values that are not finite, negative, or in a class of 250 or more are dropped.
SortedHistogram SortedClasses(const CurveSource& source, float TripRecord::*field, double scale);

// The four histograms of a trip, kept per trip.
struct SortedHistograms {
    SortedHistogram power{}, heart_rate{}, speed{}, cadence{};
};
SortedHistograms ComputeSortedHistograms(const CurveSource& source);

// A vertex of a duration line: x in pixels and the level in the curve's units.
struct DurationVertex {
    int x = 0;
    double level = 0;
    bool operator==(const DurationVertex&) const = default;
};
// The duration line from the highest class down: for c = 249 .. 1 the line runs from
// (x(c+1), level c+1) to (x(c), level c) with x(c) = trunc(35 + p * samples in classes >= c)
// and level c = c * class_width. Only the vertices where the line turns are kept.
std::vector<DurationVertex> DurationLine(const SortedHistogram& h, double pixels_per_sample,
                                         double class_width);

// Samples per zone 0 .. 8: zone 0 below 1, zone 1 at most L1, zone z above L(z-1) and at most
// Lz, zone 8 above L7; the value truncated to a whole number first. Bounds [zone_count] and
// higher repeat bound zone_count - 1.
using ZoneCounts = std::array<std::int32_t, 9>;
ZoneCounts ZoneTimeCounts(std::span<const float> values, std::int32_t first, std::int32_t last,
                          const ZoneBlock& bounds, int zone_count);
// The values a sample's zone is taken from: power on sport type 0, else heart rate.
ZoneCounts TripZoneCounts(const CurveSource& source, std::uint8_t sport_type,
                          const ZoneBlock& bounds, int zone_count);

struct ZoneBar {
    int zone = 0;
    int x = 0;       // start
    int bottom = 0;  // y of the bottom edge; the bar is 15 px high
    int length = 0;
    std::string label;  // "%02i:%02i:%02i / %5.2f%%"
};
// From the top zone down, each zone with samples: the first bar's bottom 14 * zone_count - 8 px
// above the plot bottom, each further bar 14 px lower, each starting at the previous bar's
// right end (the first at 35), length trunc(p * count).
std::vector<ZoneBar> ZoneBars(const ZoneCounts& counts, int zone_count, int plot_bottom,
                              double pixels_per_sample, std::int32_t sample_interval_s,
                              std::int32_t n);
std::string ZoneTimeLabel(std::int32_t count, std::int32_t sample_interval_s, std::int32_t n);
// The label starts just right of the bar's start, or ends left of it when it would pass the
// plot's right edge.
int ZoneLabelX(const ZoneBar& bar, int text_width, int plot_right);

}  // namespace vx
