// Value-duration curves: for power, heart rate, speed or cadence the time (or share of the
// trip) spent at or above each value, from classes of one unit (10 W for power).
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/scan_quantities.h"
#include "trip/trip.h"

namespace vx {

constexpr int kValueClassCount = 250;

struct ValueClasses {
    std::array<std::int64_t, kValueClassCount> count{};  // records per class
    std::int64_t samples = 0;                            // records 1 .. count - 1
    float max_value = 0;  // the largest value (W, 1/min, km/h or mph), for the axis
    std::int32_t interval_s = 1;
};

// The level a class stands for: 10 W per class for power, one unit for the others.
inline double ClassLevel(ScanQuantity q, int c) {
    return q == ScanQuantity::Power ? 10.0 * c : c;
}

// Counts records 1 .. count - 1 into classes: power in 10 W classes (0 .. 2499 W), the others
// in classes of one unit (0 .. 249), speed multiplied by distance_factor. Values below 0, at
// or above the top class and values that are not numbers are not counted.
ValueClasses CountValueClasses(const Trip& trip, ScanQuantity q, double distance_factor);

struct ValueDurationPoint {
    int value_class = 0;
    double level = 0;  // ClassLevel
    double total = 0;  // seconds (or percent of the trip's records) at or above the level
};

// Going down from the top class to class 1: the running total of records at or above each
// class, in seconds (records x interval) or in percent of the trip's records. Class 0 never
// contributes; every class 249 .. 1 gives a point.
std::vector<ValueDurationPoint> ValueDurationCurve(const ValueClasses& classes, ScanQuantity q,
                                                   bool percent);

// The value axis' maximum: the user's when set (above 0), otherwise the largest value + 10 for
// power and cadence, + 5 for heart rate and speed.
double ValueAxisMaximum(const ValueClasses& classes, ScanQuantity q, double user_max);

// The distance in seconds between two labels of the time axis: longest / (chart width - 50) x
// 30, at least 60 / interval and at least one second, in whole seconds. A chart of 50 pixels
// or less, an interval of 0 or above 60 s still give a step of one second or more.
std::int64_t TimeLabelStep(double longest_s, int chart_width, std::int32_t interval_s);

struct AxisLabel {
    double at = 0;
    std::string text;
};
// "%i:%02i" (hours, minutes) every step seconds from 0 up to longest_s.
std::vector<AxisLabel> TimeAxisLabels(double longest_s, std::int64_t step_s);
// "%i%%" every 5 % from 0 to 100.
std::vector<AxisLabel> PercentAxisLabels();

// The readout at a point: "  %4.1f%%   > %8.0f  %s " in percent mode, "  %i:%02i:%02i   >
// %8.0f  %s " in time mode (seconds rounded to whole seconds).
std::string ValueReadoutText(bool percent, double x, double value, const std::string& unit);

}  // namespace vx
