/*
 * Maps each trip-view curve to its settings type, axis, colour, pen width and channel, and turns a
 * channel into pixel points. The view picks its samples with DrawnSamplesOf and places them on x
 * with SampleXPositions. CurvePoints then converts each sample's value to a row through the
 * curve's CurveAxis and CurveY. With column grouping it keeps at most four points for each run of
 * samples that share an x. CurveTypeOf and CurveOfType mirror each other over the eight curves
 * that have a type.
 */
#include "views/trip_view_curves.h"

#include <algorithm>
#include <cmath>

#include "trip/settings.h"
#include "views/colour_slots.h"

namespace vx {

namespace {

// Fixed colours for curves that have no slot in the settings' colour table; CurveColour returns
// them directly.
constexpr std::int32_t kOrange = Rgb(238, 102, 0);
constexpr std::int32_t kPink = Rgb(255, 128, 255);

}  // namespace

// Only the eight curves with smoothing or a settings panel get a type. Temperature, power per beat
// and right-leg share fall to the default and yield no value.
std::optional<int> CurveTypeOf(TripCurve curve) {
    switch (curve) {
        case TripCurve::Altitude:
            return kCurveAltitude;
        case TripCurve::Power:
            return kCurvePower;
        case TripCurve::Cadence:
            return kCurveCadence;
        case TripCurve::Speed:
            return kCurveSpeed;
        case TripCurve::HeartRate:
            return kCurveHeartRate;
        case TripCurve::ClimbRate:
            // Climb rate and gradient are written as plain numbers here, so CurveOfType must use
            // the same 5 and 6 for the two functions to keep mirroring each other.
            return 5;
        case TripCurve::Gradient:
            return 6;
        case TripCurve::Torque:
            return kCurveTorque;
        default:
            return std::nullopt;
    }
}

// Any integer that is not one of the eight types, negative ones included, returns nullopt, so
// callers can pass panel values unchecked.
std::optional<TripCurve> CurveOfType(int curve_type) {
    switch (curve_type) {
        case kCurveAltitude:
            return TripCurve::Altitude;
        case kCurvePower:
            return TripCurve::Power;
        case kCurveCadence:
            return TripCurve::Cadence;
        case kCurveSpeed:
            return TripCurve::Speed;
        case kCurveHeartRate:
            return TripCurve::HeartRate;
        case 5:
            return TripCurve::ClimbRate;
        case 6:
            return TripCurve::Gradient;
        case kCurveTorque:
            return TripCurve::Torque;
        default:
            return std::nullopt;
    }
}

// hi must lie strictly above lo. For example, lo 0 and hi 0 give a span of 0 and fail, which keeps
// CurveY from dividing by zero. A NaN or infinite bound fails through the isfinite test of the
// span.
bool CurveAxis::valid() const {
    const double span = hi - lo;
    return std::isfinite(span) && span > 0 && std::isfinite(factor);
}

// The ranges come from the trip's curve scale s and the minima. Only speed, altitude, climb rate
// and torque carry a factor other than 1. A zero scale entry gives an axis without height, which
// fails valid().
CurveAxis AxisOf(TripCurve curve, const CurveScale& s, const CurveMinima& min,
                 const DisplayFactors& f) {
    switch (curve) {
        case TripCurve::Power:
            return {0, s[1], 1};
        case TripCurve::Cadence:
            return {0, s[2], 1};
        case TripCurve::Speed:
            return {0, s[3], f.distance_factor};
        case TripCurve::HeartRate:
            return {min[4], s[4], 1};
        case TripCurve::Altitude:
            return {min[0], s[0], f.altitude_factor};
        case TripCurve::ClimbRate:
            return {-s[5], s[5], f.altitude_factor};
        case TripCurve::Gradient:
            return {-s[6], s[6], 1};
        case TripCurve::Temperature:
            return {-10, 40, 1};
        case TripCurve::PowerPerBeat:
            return {0, 10, 1};
        case TripCurve::Torque:
            return {0, s[9], kTorqueFactor};
        case TripCurve::RightShare:
            return {0, 100, 1};
    }
    // Reached only for a value outside the enumerators: the default axis 0..1 with factor 1.
    return {};
}

// lo maps to row 50 + h, the plot's bottom, and hi maps to row 50. For example, h 400, axis
// 0..500, factor 1 and value 250 give 50 + 400 - 400 * 0.5 = 250. Values outside lo..hi land above
// or below the plot, because nothing clamps them.
int CurveY(const PlotArea& plot, const CurveAxis& axis, double value) {
    // NaN and infinities are placed at 0 so they never reach the division.
    if (!std::isfinite(value)) value = 0;
    const double h = plot.height;
    return ToPixel(50 + h - h * (value * axis.factor - axis.lo) / (axis.hi - axis.lo));
}

// colours is indexed by the slot constants. The last three curves use fixed colours whatever the
// table holds.
std::int32_t CurveColour(TripCurve curve, const std::array<std::int32_t, 16>& colours) {
    switch (curve) {
        case TripCurve::Power:
            return colours[kSlotPower];
        case TripCurve::Cadence:
            return colours[kSlotCadence];
        case TripCurve::Speed:
            return colours[kSlotSpeed];
        case TripCurve::HeartRate:
            return colours[kSlotHeartRate];
        case TripCurve::Altitude:
            return colours[kSlotAltitude];
        case TripCurve::ClimbRate:
            return colours[kSlotClimbRate];
        case TripCurve::Gradient:
            return colours[kSlotGradient];
        case TripCurve::Temperature:
            return colours[kSlotTemperature];
        case TripCurve::PowerPerBeat:
            return kOrange;
        case TripCurve::Torque:
            return kAqua;
        case TripCurve::RightShare:
            return kPink;
    }
    // Only for a value outside the enumerators.
    return 0;
}

int CurvePenWidth(TripCurve curve) {
    return curve == TripCurve::Altitude ? 2 : 1;
}

// The span views data owned by c, so it stays usable only while c and its buffers are unchanged.
std::span<const float> CurveValues(TripCurve curve, const CurveChannels& c) {
    switch (curve) {
        case TripCurve::Power:
            return c.power;
        case TripCurve::Cadence:
            return c.cadence;
        case TripCurve::Speed:
            return c.speed;
        case TripCurve::HeartRate:
            return c.heart_rate;
        case TripCurve::Altitude:
            return c.altitude;
        case TripCurve::ClimbRate:
            return c.climb_rate;
        case TripCurve::Gradient:
            return c.gradient;
        case TripCurve::Temperature:
            return c.temperature;
        case TripCurve::PowerPerBeat:
            return c.power_per_beat;
        case TripCurve::Torque:
            return c.torque_ratio;
        case TripCurve::RightShare:
            return c.right_leg_share;
    }
    return {};
}

// Example: range.first 0, range.end 100 and a source of 80 samples give first 1 and last 79, which
// is 79 samples. A range.first of -5 still starts at 1 because of the max. A range.end of 0 makes
// last -1, so count() is 0.
DrawnSamples DrawnSamplesOf(const CurveSource& source, const ViewRange& range) {
    return {std::max(range.first + 1, 1), std::min(range.end, source.size()) - 1};
}

// xs[k] holds the x of sample samples.first + k. With an invalid mapping xs stays empty, and
// CurvePoints then makes no points.
void SampleXPositions(const CurveSource& source, const XMapping& mapping,
                      const DrawnSamples& samples, std::vector<int>& xs) {
    xs.clear();
    if (!mapping.valid) return;
    xs.resize(static_cast<std::size_t>(samples.count()));
    for (std::int32_t i = samples.first; i <= samples.last; ++i)
        xs[static_cast<std::size_t>(i - samples.first)] = mapping.X(source, i);
}

void CurvePoints(std::span<const int> xs, std::int32_t first_sample, std::span<const float> values,
                 const CurveAxis& axis, const PlotArea& plot, bool group_columns,
                 std::vector<PixelPoint>& out) {
    // out is cleared before any check, so a rejected call leaves an empty polyline rather than
    // stale points.
    out.clear();
    // first_sample must be at least 1 because sample 0 is never drawn. An empty plot or an axis
    // without height also draws nothing.
    if (plot.empty() || !axis.valid() || first_sample < 1) return;
    const auto begin = static_cast<std::size_t>(first_sample);
    if (begin >= values.size()) return;
    // count is bounded by both arrays. For example, 79 xs and 50 values starting at sample 1 give
    // only 49 points.
    const std::size_t count = std::min(xs.size(), values.size() - begin);
    if (!group_columns) {
        out.resize(count);
        for (std::size_t k = 0; k < count; ++k)
            out[k] = {xs[k], CurveY(plot, axis, values[begin + k])};
        return;
    }
    // Each column adds at most four points, so the reservation is capped at four per column over
    // width + 2 columns for long trips.
    out.reserve(std::min<std::size_t>(count, 4 * static_cast<std::size_t>(plot.width + 2)));
    // A point equal to the one just added is dropped, which is how a flat column shrinks to a
    // single point.
    auto add = [&out](int x, int y) {
        if (out.empty() || out.back().x != x || out.back().y != y) out.push_back({x, y});
    };
    // The pixel row falls monotonically with the value, so a column's extreme rows come from
    // its extreme values: one division per column instead of one per sample.
    auto finite_or_zero = [](float v) { return std::isfinite(v) ? v : 0.0f; };
    // k walks runs of consecutive samples with the same x. If x comes back to an earlier column,
    // that starts a new run.
    std::size_t k = 0;
    while (k < count) {
        const int x = xs[k];
        std::size_t end = k + 1;
        while (end < count && xs[end] == x) ++end;
        const float* v = values.data() + begin;
        // A plain min/max pass the compiler can vectorise; a column holding a value that is
        // not finite (rare) is gone through again with such values as 0.
        float lo_v = v[k], hi_v = v[k];
        int not_a_number = 0;
        // NaN fails both comparisons and so never becomes an extreme, but the flag catches it.
        // Infinities do become extremes and are caught by the isfinite test below.
        for (std::size_t j = k; j < end; ++j) {
            lo_v = v[j] < lo_v ? v[j] : lo_v;
            hi_v = v[j] > hi_v ? v[j] : hi_v;
            not_a_number |= v[j] != v[j];
        }
        if (not_a_number || !std::isfinite(lo_v) || !std::isfinite(hi_v)) {
            lo_v = hi_v = finite_or_zero(v[k]);
            for (std::size_t j = k + 1; j < end; ++j) {
                lo_v = std::min(lo_v, finite_or_zero(v[j]));
                hi_v = std::max(hi_v, finite_or_zero(v[j]));
            }
        }
        // The first and last values are also read with non-finite values as 0, the same rule
        // CurveY applies.
        const float v0 = finite_or_zero(v[k]);
        const float last_v = finite_or_zero(v[end - 1]);
        k = end;
        const int first = CurveY(plot, axis, v0);
        const int last = CurveY(plot, axis, last_v);
        const int y_lo_v = CurveY(plot, axis, lo_v);
        const int y_hi_v = CurveY(plot, axis, hi_v);
        const int low = std::min(y_lo_v, y_hi_v);
        const int high = std::max(y_lo_v, y_hi_v);
        // Both extremes are visited between first and last, in the order that lets first or
        // last coincide with one of them.
        const bool low_first = first == low || (first != high && last != low);
        // Example with rows first 120, last 110 and extremes 100 and 130: first is neither extreme
        // and last is not 100, so the points are 120, 100, 130, 110. Had last been 100, the order
        // 120, 130, 100 would let last merge with 100.
        add(x, first);
        add(x, low_first ? low : high);
        add(x, low_first ? high : low);
        add(x, last);
    }
}

}  // namespace vx
