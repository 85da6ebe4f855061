// The mean-max curve of a trip (the best mean power over every duration) and the season curve
// of many trips (the best of their curves at each duration, with the trip that set it).
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "trip/trip.h"

namespace vx {

// Every multiple of the interval up to this is a duration of the curve; past it they grow by
// half a percent a step.
constexpr std::int64_t kMeanMaxDenseEnd_s = 1200;

// The durations of a curve over a trip of length_s seconds sampled every interval_s: every
// multiple of the interval from the interval to kMeanMaxDenseEnd_s, then the last of these
// grown by 0.5 % a step, each rounded to the interval (a step that rounds to no growth takes
// one interval), as long as they do not exceed length_s.
std::vector<std::int64_t> MeanMaxDurations(std::int32_t interval_s, std::int64_t length_s);

struct MeanMaxPoint {
    std::int64_t duration_s = 0;
    double best_w = 0;  // the best mean over duration_s / interval consecutive samples
};

// The curve of power values sampled every interval_s seconds (values that are not numbers
// count as 0), at MeanMaxDurations(interval_s, values.size() x interval_s).
std::vector<MeanMaxPoint> MeanMaxCurve(std::span<const float> power, std::int32_t interval_s);

// The curve of a stored trip: power_w of records 1 .. count - 1 at the trip's sample interval.
std::vector<MeanMaxPoint> TripMeanMaxCurve(const Trip& trip);

struct SeasonPoint {
    std::int64_t duration_s = 0;
    double best_w = 0;
    std::string trip;  // the id of the trip that set it (the first one on a tie)
};

// The best of the curves at each duration any of them has, in rising duration; trips[k] is the
// id of curves[k]. A curve without an id counts with an empty one.
std::vector<SeasonPoint> SeasonCurve(const std::vector<std::vector<MeanMaxPoint>>& curves,
                                     const std::vector<std::string>& trips);

}  // namespace vx
