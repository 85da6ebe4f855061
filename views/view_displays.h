// The optional displays of the single-trip view as data: the gear curve, the relative power
// and heart rate, running means, cumulative work and distance, stops, intervals, zone bands
// with the zone colouring and the rows of not pedalling and force zones. Everything that needs
// a pass over the whole trip is computed once into a DisplaySeries and kept per trip.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "analysis/curve_channels.h"
#include "trip/trip.h"

namespace vx {

// The per-trip series (indexed by sample number, [0] = 0) and the means over samples 1 .. n-1.
struct DisplaySeries {
    std::vector<float> gear;        // speed / cadence, km/h per 1/min
    std::vector<float> mean_power;  // running mean over samples 1 .. k
    std::vector<float> mean_speed;
    std::vector<float> mean_heart_rate;
    std::vector<float> mean_cadence;  // over the samples 1 .. k with cadence above 0
    std::vector<float> work;          // W(k) = W(k-1) + power(k), W(0) = 0
    std::vector<float> distance;      // raw distance in km
    double power_mean = 0;            // over samples 1 .. n-1
    double heart_rate_mean = 0;
    double speed_mean = 0;
    double cadence_mean = 0;    // over the samples with cadence above 0
    double total_work = 0;      // W(n-1), entry 7 of the curve scale
    double total_distance = 0;  // distance of the last sample, entry 8
};

// The gear c = speed / cadence of the raw sample where the cadence is not 0, else the previous
// c; before the first such sample the c of the first sample with cadence and speed above 0.
// Values that are not finite count as 0.
std::vector<float> GearSeries(const CurveSource& source);
DisplaySeries ComputeDisplaySeries(const CurveSource& source);

// Fractions of the plot height (0 bottom, 1 top) for the relative display: power p / mean / 2,
// heart rate ((h - mean) / mean * 2 + 1) / 2; 0 when the mean is 0 or not finite.
double RelativePowerFraction(double power, double mean);
double RelativeHeartRateFraction(double heart_rate, double mean);
// A value / total as a height fraction; 0 when the total is 0 or not finite (scale entries 7
// and 8 of a trip without work or distance).
double CumulativeFraction(double value, double total);

// The stop length of a pause field: hours, minutes and seconds of its low 24 bits,
// "%i:%02i:%02i".
std::int32_t PauseSeconds(std::int32_t pause_field);
std::string StopLabel(std::int32_t pause_field);

struct StopMark {
    std::int32_t sample = 0;
    std::string label;
};
// Every sample of the trip whose pause field is not 0, in sample order.
std::vector<StopMark> StopMarks(const CurveSource& source);

// A run of samples first .. last with the same interval number k != 0; its label
// "  INTERVAL %i" only when k > 0 (the byte read as signed).
struct IntervalRun {
    std::int32_t first = 0;
    std::int32_t last = 0;
    int number = 0;
    std::string label;
};
std::vector<IntervalRun> IntervalRuns(const CurveSource& source, std::int32_t first,
                                      std::int32_t last);

// The zone bounds L1 .. L8 above 0 (entries [1] .. [8] of the zone bounds block) with their
// zone number, and the lower limit (the previous bound, 0 for the first).
struct ZoneLimit {
    int zone = 0;
    float lower = 0;
    float upper = 0;
};
std::vector<ZoneLimit> ZoneLimits(const ZoneBlock& bounds);
// The zone of the colouring: value above lower and below upper; 0 when none.
int ColouringZone(const std::vector<ZoneLimit>& limits, float value);

// Stretches first .. last of more than one sample in first .. last where keep(i) holds.
template <class Keep>
std::vector<std::pair<std::int32_t, std::int32_t>> Stretches(std::int32_t first, std::int32_t last,
                                                             Keep keep) {
    std::vector<std::pair<std::int32_t, std::int32_t>> out;
    std::int32_t i = first;
    while (i <= last) {
        if (!keep(i)) {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j + 1 <= last && keep(j + 1)) ++j;
        if (j > i) out.emplace_back(i, j);
        i = j + 1;
    }
    return out;
}
// Not pedalling: the raw cadence or the raw power below 0.2.
std::vector<std::pair<std::int32_t, std::int32_t>> NotPedallingStretches(const CurveSource& source,
                                                                         std::int32_t first,
                                                                         std::int32_t last);
std::vector<std::pair<std::int32_t, std::int32_t>> ForceZoneStretches(
    const std::vector<std::uint8_t>& marks, std::int32_t first, std::int32_t last);

}  // namespace vx
