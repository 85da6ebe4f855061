/*
 * Computes the gradient of every record of a trip and derives distance distributions, a gradient
 * profile, scaled curves, a scatter and the profile's distance window from it. ScanGradients runs
 * first and fills a GradientScan with per-record gradients, running distance, smoothed altitude
 * and per-class sums. Every other function reads only that scan, apart from the value and cadence
 * channels passed in, and the window functions keep start and width inside 0 .. trip distance.
 */
#include "analysis/gradient_distribution.h"

#include <algorithm>
#include <cmath>

#include "analysis/evaluation_passes.h"
#include "analysis/scan_quantities.h"

namespace vx {

namespace {

constexpr int kReach = 7;  // records before and after

}  // namespace

int GradientClass(double gradient_pct) {
    // std::clamp passes NaN through, so NaN is caught here before the conversion.
    if (std::isnan(gradient_pct)) return 0;
    // Example: 3.24 % gives 182.9 and class 182 (3.2 %); -3.24 % gives 118.1 and class 118 (-3.2
    // %).
    const double k = std::clamp(gradient_pct * 10 + 150.5, 0.0, 300.0);
    return static_cast<int>(k);
}

GradientScan ScanGradients(const Trip& trip, GradientRule rule) {
    GradientScan s;
    const int last_sample = LastSample(trip);
    // The rule picks the smoothing argument: 4 for one trip, 2 for several trips.
    s.altitude = SmoothedAltitudeChannel(trip, rule == GradientRule::OneTrip ? 4 : 2);
    s.gradient.assign(static_cast<std::size_t>(last_sample) + 1, 0.0f);
    s.running_km.assign(static_cast<std::size_t>(last_sample) + 1, 0.0);
    if (last_sample >= 1) s.trip_km = std::max(0.0f, Sample(trip.records[last_sample].distance_km));
    const int count = last_sample + 1;
    s.first = kGradientFirstRecord;
    // With j + 7 at most count - 4, trips of 20 records or fewer give last below first and no
    // records are scanned.
    s.last = count - 11;
    auto km = [&](int k) { return static_cast<double>(Sample(trip.records[k].distance_km)); };
    double g = 0, running = 0;
    for (int j = s.first; j <= s.last; ++j) {
        // Altitude is in metres and distance in km, so dh / dd x 0.1 is percent: 30 m over 1 km
        // gives 3 %.
        const double dh = static_cast<double>(s.altitude[j + kReach]) - s.altitude[j - kReach];
        const double dd = km(j + kReach) - km(j - kReach);
        // Under OneTrip, g is left unchanged when dd is 0.02 km or less, so the record takes the
        // previous gradient (0 before any is set).
        if (rule == GradientRule::SeveralTrips)
            g = dd != 0 ? dh / dd * 0.1 : 0.0;
        else if (dd > 0.02)
            g = dh / dd * 0.1;
        s.gradient[j] = static_cast<float>(std::clamp(g, -1.0e6, 1.0e6));
        double step = km(j) - km(j - 1);
        // The negated comparison also zeroes a NaN step, not only negative ones.
        if (!(step > 0)) step = 0;
        running += step;
        s.running_km[j] = running;
        // The class comes from the unclamped g; GradientClass moves anything beyond +-15 % into
        // the end classes.
        const int k = GradientClass(g);
        s.class_km[k] += step;
        ++s.class_records[k];
        ++s.records;
    }
    return s;
}

std::vector<ChartPoint> SortedFromPlus(const GradientScan& scan) {
    std::vector<ChartPoint> out;
    double running = 0;
    for (int k = kGradientClassCount - 1; k >= 0; --k)
        if (scan.class_km[k] > 0) {
            // x is the distance summed over the classes so far, so the last point's x is the total
            // scanned distance; classes without distance are skipped.
            running += scan.class_km[k];
            out.push_back({running, ClassGradient(k)});
        }
    return out;
}

std::vector<ChartPoint> SortedFromMinus(const GradientScan& scan) {
    std::vector<ChartPoint> out;
    double running = 0;
    for (int k = 0; k < kGradientClassCount; ++k)
        if (scan.class_km[k] > 0) {
            running += scan.class_km[k];
            out.push_back({running, ClassGradient(k)});
        }
    return out;
}

std::vector<ChartPoint> OrderedByTime(const GradientScan& scan) {
    std::vector<ChartPoint> out;
    // Guards the division by the record count below.
    if (scan.records <= 0) return out;
    std::int64_t running = 0;
    for (int k = kGradientClassCount - 1; k >= 0; --k)
        if (scan.class_records[k] > 0) {
            running += scan.class_records[k];
            out.push_back(
                {static_cast<double>(running) / scan.records * scan.trip_km, ClassGradient(k)});
        }
    return out;
}

GradientAxis ProfileGradientAxis(const GradientScan& scan) {
    double lo = 0, hi = 0;
    for (int j = scan.first; j <= scan.last; ++j) {
        lo = std::min<double>(lo, scan.gradient[j]);
        hi = std::max<double>(hi, scan.gradient[j]);
    }
    // Example: gradients from -3.2 to 7.1 give the axis -5 .. 9.
    return {std::clamp(std::floor(lo) - 1, -40.0, -1.0), std::clamp(std::ceil(hi) + 1, 1.0, 40.0)};
}

double ScaledCurve::ValueAt(double y, const GradientAxis& axis) const {
    const double range = axis.hi - axis.lo;
    // Inverse of the scaling in Scale; a flat curve or an empty axis uses scale 1.
    const double scale = max > min && range > 0 ? range / (max - min) : 1.0;
    return (y - axis.lo) / scale + min;
}

namespace {

// min and max come from records from..to, while points are drawn for the scan's records at index j
// - offset; indices outside values read as 0, and an empty from..to leaves min and max at 0.
ScaledCurve Scale(const GradientScan& scan, const std::vector<float>& values, int offset, int from,
                  int to, const GradientAxis& axis) {
    ScaledCurve c;
    auto value = [&](int k) {
        return k >= 0 && k < static_cast<int>(values.size()) ? Sample(values[k]) : 0.0f;
    };
    bool any = false;
    to = std::min<int>(static_cast<int>(values.size()) - 1, to);
    for (int k = from; k <= to; ++k) {
        const float v = value(k);
        c.min = any ? std::min(c.min, v) : v;
        c.max = any ? std::max(c.max, v) : v;
        any = true;
    }
    const double range = axis.hi - axis.lo;
    const double scale = c.max > c.min ? range / (static_cast<double>(c.max) - c.min) : 1.0;
    for (int j = scan.first; j <= scan.last; ++j)
        c.points.push_back({scan.running_km[j], (value(j - offset) - c.min) * scale + axis.lo});
    return c;
}

}  // namespace

std::vector<ChartPoint> GradientProfile(const GradientScan& scan) {
    std::vector<ChartPoint> out;
    for (int j = scan.first; j <= scan.last; ++j)
        out.push_back({scan.running_km[j], scan.gradient[j]});
    return out;
}

ScaledCurve TerrainCurve(const GradientScan& scan, const GradientAxis& axis) {
    // Offset 7 draws the altitude 7 records back at each record's distance.
    return Scale(scan, scan.altitude, kReach, 20, static_cast<int>(scan.altitude.size()) - 1, axis);
}

ScaledCurve OverlayCurve(const GradientScan& scan, const std::vector<float>& values,
                         const GradientAxis& axis) {
    return Scale(scan, values, 0, scan.first, scan.last, axis);
}

GradientScatter ScatterAgainstGradient(const GradientScan& scan, const std::vector<float>& values,
                                       const std::vector<float>& cadence) {
    GradientScatter s;
    auto at = [](const std::vector<float>& v, int k) {
        return k < static_cast<int>(v.size()) ? Sample(v[k]) : 0.0f;
    };
    for (int j = scan.first; j <= scan.last; ++j)
        s.cadence_max = std::max(s.cadence_max, at(cadence, j));
    for (int j = scan.first; j <= scan.last; ++j) {
        s.points.push_back({at(values, j), scan.gradient[j]});
        // Example: cadence_max 100 and cadence 50 give 155; cadence 0 gives 55.
        const double g = 255 - (s.cadence_max - at(cadence, j)) * 200.0 / s.cadence_max;
        s.green.push_back(static_cast<std::uint8_t>(std::clamp(g, 0.0, 255.0)));
    }
    return s;
}

DistanceWindow WholeTrip(double trip_km) {
    return {0, std::max(trip_km, 0.0)};
}

namespace {

DistanceWindow Inside(DistanceWindow w, double trip_km) {
    // Clamps start to 0 .. trip - width; a window wider than the trip starts at 0.
    w.start = std::clamp(w.start, 0.0, std::max(0.0, trip_km - w.width));
    return w;
}

}  // namespace

DistanceWindow ZoomIn(DistanceWindow w, bool shift, double trip_km) {
    const double centre = w.start + w.width / 2;
    // Shift sets 2.1 km so that one press halves it to 1.05 km; below 2 km the window is returned
    // unchanged.
    if (shift) w.width = 2.1;
    if (w.width < 2) return w;
    w.width /= 2;
    w.start = centre - w.width / 2;
    return Inside(w, trip_km);
}

DistanceWindow ZoomOut(DistanceWindow w, bool shift, double trip_km) {
    if (shift) return WholeTrip(trip_km);
    w.width = std::min(w.width * 2, std::max(trip_km, 0.0));
    // Example: start 10, width 4 on a 40 km trip gives width 8 and start 6.
    w.start -= w.width / 2;
    return Inside(w, trip_km);
}

DistanceWindow Pan(DistanceWindow w, bool right, double trip_km) {
    // Example: width 6 moves the start by 4 km.
    w.start += (right ? 2.0 : -2.0) / 3 * w.width;
    return Inside(w, trip_km);
}

}  // namespace vx
