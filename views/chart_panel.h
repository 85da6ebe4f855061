// The figures of the chart panel: the time shares of the power, heart-rate, speed and cadence
// classes with their labels and the rising left axis, the zone strip under the power axis, the
// comment of a trip-list line and the profile of one trip.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/curve_channels.h"
#include "trip/trip.h"
#include "trip/units.h"

namespace vx {

// The left axis of a share chart starts at 0 .. 3 %.
constexpr double kShareAxisStart = 3;

// The bars of one chart: a label and a value per shown class.
struct ShareBars {
    std::vector<std::string> labels;
    std::vector<double> shares;  // percent of the histogram's whole time
    int first_class = 0;         // the class of the first bar
    double axis_max = kShareAxisStart;
};

// The axis maximum after the values: start, raised to 1.05 x a value whenever the value
// exceeds the maximum so far. Values that are not finite raise nothing.
double RisingAxisMax(std::span<const double> values, double start = kShareAxisStart);

// Classes 0 .. 50 of the 52 power classes ("0 - 25", 30 .. 510, "> 520"); the total counts all
// classes. An empty histogram gives 51 bars of 0 %.
ShareBars PowerShareBars(std::span<const std::int32_t> histogram);
// From the first to the last non-empty class, labelled 5 i + 60; none without data.
ShareBars HeartRateShareBars(std::span<const std::int32_t> histogram);
// Classes 0 up to the last non-empty one: "<  3", 2 i + 3, "> 80" in km/h, or the same
// values x 0.62137 with one decimal in mph; none without data.
ShareBars SpeedShareBars(std::span<const std::int32_t> histogram, bool miles);
// Classes 0 up to the last non-empty one: "0 - 41.5", then 3 i + 40; none without data.
ShareBars CadenceShareBars(std::span<const std::int32_t> histogram);

// One coloured piece of the power axis: zone z from one fraction of the axis length to another.
struct ZoneSpan {
    int zone = 0;
    double from = 0, to = 0;
};
// Zones 1 .. zones_shown - 1, zone z ending at (b_z - 13) / 513 of the axis (bounds[z] = b_z),
// each starting where the one before ended; every end lies within the axis and not before its
// start.
std::vector<ZoneSpan> PowerZoneSpans(std::span<const std::int32_t> bounds, int zones_shown);

// The comment of a trip-list line for a caption: the text after "*", cut at "|" or "~", ";"
// replaced by ",", at most 60 characters (bytes of the stored text).
std::string ListLineComment(std::string_view line);
// The comment for the profile's title: the text after "*" up to "|".
std::string ListLineNoteHead(std::string_view line);

// The parameter drawn over the altitude in a trip profile.
enum class ProfileParameter { Power, Cadence, Speed, HeartRate };

// The fixed smoothing levels of the profile: altitude 4, power 6, cadence, speed, heart rate 3.
SmoothingLevels ProfileSmoothingLevels();

struct XY {
    double x = 0, y = 0;
};

// The profile of one trip: the smoothed altitude scaled onto the parameter's axis and the
// smoothed parameter, both over the distance in display units.
struct TripProfile {
    std::vector<XY> altitude;  // y on the parameter axis
    std::vector<XY> value;
    double axis_max = 1;       // the parameter axis runs 0 .. axis_max
    double distance_max = 0;   // the distance axis runs 0 .. distance_max
    double altitude_high = 0;  // display units
    double altitude_low = 0;
    bool empty() const { return value.empty(); }
};

// Extremes over samples 20 .. n-1: the highest parameter value is the axis maximum (at least
// 1), the altitude range (at least 1) is stretched over the axis. Values that are not finite
// count as 0.
TripProfile BuildTripProfile(const CurveSource& source, const CurveChannels& channels,
                             ProfileParameter parameter, const DisplayFactors& factors);

}  // namespace vx
