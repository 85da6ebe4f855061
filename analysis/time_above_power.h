// Time above power: for each power level the longest time the smoothed power stayed above it.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "analysis/power_profile.h"
#include "trip/trip.h"

namespace vx {

// Half widths (records) of the ten smoothing levels of the scans.
constexpr std::array<int, 10> kScanSmoothingHalfWidths = {0, 1, 2, 4, 7, 10, 15, 30, 60, 120};

// The range the time-above-power scan runs over: records 1 .. count - 1.
RecordRange AboveRange(const Trip& trip);

// The power of records first..last smoothed with level smoothing (0..9): the mean over
// i - h .. i + h, where positions before the range take its first value and positions after it
// its last; 0 where the record's cadence is 5/min or below. Level 0 is the raw power.
std::vector<float> ScanSmoothedPower(const Trip& trip, RecordRange range, int smoothing);

struct AbovePoint {
    int level_w = 0;
    std::int64_t seconds = 0;  // the longest unbroken time strictly above the level
};

struct AboveCurve {
    int max_w = 0;                   // the largest value, truncated
    std::vector<AbovePoint> points;  // highest level first, down to 21 W
};

// The curve of values sampled every interval_s seconds: levels from trunc((max + 10) / 10) x 10
// down to 21 W in steps of 1 W. One pass over the values and one over the levels.
AboveCurve TimeAbovePower(const std::vector<float>& values, std::int32_t interval_s);

}  // namespace vx
