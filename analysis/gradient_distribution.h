// The distribution of a trip's distance over the gradient: the gradient of every record, 0.1 %
// classes from -15 % to +15 %, the sorted distributions, the gradient profile with its terrain
// and overlays, the scatter of a value against the gradient, and the visible distance window
// of the profile.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "trip/trip.h"

namespace vx {

constexpr int kGradientClassCount = 301;  // -15.0 % .. +15.0 % in steps of 0.1 %
constexpr int kGradientFirstRecord = 10;  // records 10 .. count - 11 get a gradient

// How the gradient of a record is taken. Both compare the altitude and distance 7 records
// before and after it.
enum class GradientRule {
    // altitude smoothed with h = 2; a distance change of 0 gives 0 %
    SeveralTrips,
    // altitude smoothed with h = 7; a distance change of 0.02 km or less keeps the gradient of
    // the record before (a stop does not drop to 0 %)
    OneTrip,
};

// The class of a gradient in percent: trunc(g x 10 + 150.5) within 0..300, so steeper than
// +-15 % counts in the end classes. Clamped before the conversion: not a number gives class 0.
int GradientClass(double gradient_pct);
// The gradient a class stands for (percent).
inline double ClassGradient(int k) {
    return (k - 150) / 10.0;
}

struct GradientScan {
    int first = kGradientFirstRecord;  // records first..last carry a gradient
    int last = kGradientFirstRecord - 1;
    std::vector<float> gradient;     // per record (percent), 0 outside first..last
    std::vector<double> running_km;  // per record: the distance steps summed from first on
    std::vector<float> altitude;     // the smoothed altitude per record
    std::array<double, kGradientClassCount> class_km{};
    std::array<std::int64_t, kGradientClassCount> class_records{};
    std::int64_t records = 0;  // records counted into classes
    double trip_km = 0;        // the trip's distance (the last record's)
    bool empty() const { return last < first; }
};

// Records 10 .. count - 11 (none for trips of 20 records or fewer): the gradient from the
// smoothed altitude and the distance 7 records before and after, the record's distance step
// (distance minus the record before's; a negative or broken step counts as 0) into its class.
GradientScan ScanGradients(const Trip& trip, GradientRule rule);

struct ChartPoint {
    double x = 0;
    double y = 0;
    bool operator==(const ChartPoint&) const = default;
};

// The classes from +15 % down to -15 %: a point (running distance, class gradient) for every
// class with distance.
std::vector<ChartPoint> SortedFromPlus(const GradientScan& scan);
// The same from -15 % up.
std::vector<ChartPoint> SortedFromMinus(const GradientScan& scan);
// From +15 % down, the running share of records x trip distance, for classes with records.
std::vector<ChartPoint> OrderedByTime(const GradientScan& scan);

// The gradient axis of the profile and scatter: whole percent around the gradients met, at
// least -1 .. +1 and at most -40 .. +40.
struct GradientAxis {
    double lo = -16;
    double hi = 16;
};
GradientAxis ProfileGradientAxis(const GradientScan& scan);

// A curve scaled into the gradient axis: value v is drawn at (v - min) x (axis range /
// (max - min)) + axis lo; scale 1 when max equals min.
struct ScaledCurve {
    std::vector<ChartPoint> points;  // (running distance, scaled value)
    float min = 0;
    float max = 0;
    // The value drawn at height y of the gradient axis (the inverse of the scaling).
    double ValueAt(double y, const GradientAxis& axis) const;
};

// The gradient of every record over the running distance.
std::vector<ChartPoint> GradientProfile(const GradientScan& scan);
// The terrain: the smoothed altitude 7 records back, min and max over records 20 .. count - 1.
ScaledCurve TerrainCurve(const GradientScan& scan, const GradientAxis& axis);
// An overlay (values indexed like the records), min and max over the gradient's records.
ScaledCurve OverlayCurve(const GradientScan& scan, const std::vector<float>& values,
                         const GradientAxis& axis);

// The scatter of a value against the gradient, green by cadence: 255 - (c_max - c) x 200 /
// c_max, within 0..255, with c_max the largest cadence (at least 10).
struct GradientScatter {
    std::vector<ChartPoint> points;   // (value, gradient)
    std::vector<std::uint8_t> green;  // per point
    float cadence_max = 10;
};
GradientScatter ScatterAgainstGradient(const GradientScan& scan, const std::vector<float>& values,
                                       const std::vector<float>& cadence);

// The distance window of the profile (km).
struct DistanceWindow {
    double start = 0;
    double width = 0;
};
// The whole trip.
DistanceWindow WholeTrip(double trip_km);
// Left button on the zoom: halves the width around its centre while it is at least 2 km (with
// Shift the width is first set to 2.1 km).
DistanceWindow ZoomIn(DistanceWindow w, bool shift, double trip_km);
// Right button: doubles the width up to the trip distance (with Shift the whole trip) and moves
// the start left by half the new width, not below 0.
DistanceWindow ZoomOut(DistanceWindow w, bool shift, double trip_km);
// The pan buttons: two thirds of the width to the left or right, kept inside 0 .. trip.
DistanceWindow Pan(DistanceWindow w, bool right, double trip_km);

}  // namespace vx
