/*
 * Implements the measuring tools of the single-trip view as free functions over a CurveSource,
 * plus one stateful search. Gradients are rise over run times 0.1, read from raw records for the
 * gradient tool and from smoothed altitudes for the loupe, with indices clamped into 1 .. n-1.
 * ForceSearch keeps its position between calls, so repeated Next calls walk forward through the
 * trip, and each chosen stretch gets its display range from StretchWithRange.
 */
#include "views/view_tools.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "views/curve_force_zones.h"
#include "views/trip_view_range.h"

namespace vx {

namespace {

double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

// Metres over kilometres times 0.1 gives percent: 5 m over 0.1 km is 5. A zero or non-finite run
// or rise yields 0 instead of inf or NaN.
double Slope(double rise_m, double run_km) {
    if (run_km == 0 || !std::isfinite(run_km) || !std::isfinite(rise_m)) return 0;
    return Finite(rise_m / run_km * 0.1);
}

std::string Format(const char* format, const std::string& name, double value) {
    char buf[96];
    std::snprintf(buf, sizeof buf, format, name.c_str(), value);
    return buf;
}

ChosenStretch StretchWithRange(const CurveSource& source, std::int32_t first, std::int32_t last) {
    ChosenStretch c;
    c.first = first;
    c.last = last;
    // range_first rounds down to a multiple of 60 (125 becomes 120); range_end reaches 30 samples
    // past last but never beyond n-1.
    c.range_first = first / 60 * 60;
    c.range_end = std::min(source.size() - 1, last + 30);
    return c;
}

}  // namespace

int GradientWindow(int seconds) {
    return seconds == 30 || seconds == 60 ? seconds : 15;
}

int NextGradientWindow(int seconds) {
    switch (GradientWindow(seconds)) {
        case 15:
            return 30;
        case 30:
            return 60;
        default:
            return 15;
    }
}

GradientToolReading GradientToolAt(const CurveSource& source, std::int32_t s, int window_s) {
    GradientToolReading r;
    const std::int32_t n = source.size();
    if (n < 2) return r;
    const std::int64_t interval = ViewInterval(source);
    // The window is subtracted in time units, not samples. With interval 5, s 100 and window 30: t
    // 500, t2 470, so a = 100 and b = 94.
    const std::int64_t t = std::int64_t{std::clamp(s, 1, n - 1)} * interval;
    const std::int64_t t2 = std::max<std::int64_t>(t - GradientWindow(window_s), 1);
    r.a = static_cast<std::int32_t>(std::clamp<std::int64_t>(t / interval, 1, n - 1));
    r.b = static_cast<std::int32_t>(std::clamp<std::int64_t>(t2 / interval, 1, n - 1));
    const TripRecord& ra = source.records[static_cast<std::size_t>(r.a)];
    const TripRecord& rb = source.records[static_cast<std::size_t>(r.b)];
    r.value = Slope(double{ra.altitude_m} - rb.altitude_m, double{ra.distance_km} - rb.distance_km);
    return r;
}

std::string GradientToolLine(const std::string& gradient_name, double value) {
    // %% prints a literal percent sign; the value has three decimals.
    return Format("  %s    [%%] =%8.3f", gradient_name, value);
}

double LoupeGradient(const CurveSource& source, std::span<const float> smoothed_altitude,
                     std::int32_t s, int window_s) {
    const std::int32_t n =
        std::min(source.size(), static_cast<std::int32_t>(smoothed_altitude.size()));
    if (n < 2) return 0;
    const std::int64_t interval = ViewInterval(source);
    // The window is centred on s with a truncated half, so 15 gives 7. With interval 1, s 50 and
    // window 15: g = 43, h = 57.
    const std::int64_t half = GradientWindow(window_s) / 2;
    const std::int64_t t = std::int64_t{s} * interval;
    const auto g =
        static_cast<std::int32_t>(std::clamp<std::int64_t>((t - half) / interval, 1, n - 1));
    const auto h =
        static_cast<std::int32_t>(std::clamp<std::int64_t>((t + half) / interval, 1, n - 1));
    return Slope(double{smoothed_altitude[static_cast<std::size_t>(h)]} -
                     smoothed_altitude[static_cast<std::size_t>(g)],
                 double{source.records[static_cast<std::size_t>(h)].distance_km} -
                     source.records[static_cast<std::size_t>(g)].distance_km);
}

std::vector<std::string> LoupeLines(const LoupeInput& in, const LoupeNames& names, std::int32_t s) {
    std::vector<std::string> lines;
    if (!in.source || !in.channels || !in.visible) return lines;
    const CurveChannels& ch = *in.channels;
    // Out-of-range or non-finite channel values read as 0, so a line is still printed.
    auto at = [&](const std::vector<float>& v) {
        return s >= 0 && static_cast<std::size_t>(s) < v.size()
                   ? Finite(v[static_cast<std::size_t>(s)])
                   : 0.0;
    };
    // The name is padded or cut to 15 characters before the unit, and the value follows as %8.1f.
    auto line = [&](const char* unit_format, const std::string& name, double value) {
        char head[64];
        std::snprintf(head, sizeof head, unit_format, name.c_str());
        char tail[32];
        std::snprintf(tail, sizeof tail, "%8.1f", value);
        lines.push_back(std::string(head) + tail);
    };
    const bool imperial = in.factors.distance_factor != 1;
    const bool feet = in.factors.altitude_factor != 1;
    const CurveVisibility& v = *in.visible;
    if (Shown(v, TripCurve::Power)) line("%-15.15s    [W] =", names.power, at(ch.power));
    if (Shown(v, TripCurve::Cadence)) line("%-15.15s[1/min] =", names.cadence, at(ch.cadence));
    if (Shown(v, TripCurve::Speed))
        line(imperial ? "%-15.15s  [mph] =" : "%-15.15s [km/h] =", names.speed,
             at(ch.speed) * in.factors.distance_factor);
    if (Shown(v, TripCurve::HeartRate))
        line("%-15.15s[1/min] =", names.heart_rate, at(ch.heart_rate));
    if (Shown(v, TripCurve::Altitude))
        line(feet ? "%-15.15s   [ft] =" : "%-15.15s    [m] =", names.altitude,
             at(ch.altitude) * in.factors.altitude_factor);
    if (Shown(v, TripCurve::Temperature)) {
        const double c = at(ch.temperature);
        line(in.factors.fahrenheit ? "%-15.15s   [°F] =" : "%-15.15s   [°C] =", names.temperature,
             in.factors.fahrenheit ? c * 1.8 + 32 : c);
    }
    // The gradient line is always added: from the gradient channel when that curve is shown,
    // otherwise computed from the smoothed altitude over the tool window.
    const double gradient = Shown(v, TripCurve::Gradient)
                                ? at(ch.gradient)
                                : LoupeGradient(*in.source, ch.altitude, s, in.window_s);
    lines.push_back(Format("%s           [%%] =%8.1f", names.gradient, gradient));
    if (Shown(v, TripCurve::ClimbRate))
        line(feet ? "%-15.15s[ft/min] =" : "%-15.15s[m/min] =", names.climb_rate,
             at(ch.climb_rate) * in.factors.altitude_factor);
    return lines;
}

std::optional<double> ThresholdValueAt(int curve_type, const PlotArea& plot,
                                       const CurveScale& scale, const CurveMinima& minima, int y) {
    if (plot.empty()) return std::nullopt;
    const double h = plot.height;
    // f is the height fraction from the plot bottom: y at kTop gives 1. With height 400, y = kTop
    // + 200 gives f = 0.5.
    const double f = (h - (y - PlotArea::kTop)) / h;
    const auto k = static_cast<std::size_t>(std::clamp(curve_type, 0, 9));
    switch (curve_type) {
        case 1:
        case 2:
        case 3:
            return Finite(scale[k] * f);
        case 0:
        case 4: {
            const double v = Finite(minima[k] + f * (scale[k] - minima[k]));
            if (v < 0) return std::nullopt;
            return v;
        }
        case 5:
        case 6:
            // Gradient and climb rate span -scale at the bottom to +scale at the top, so f 0.5
            // gives 0.
            return Finite(f * 2 * scale[k] - scale[k]);
        default:
            return std::nullopt;
    }
}

std::string ThresholdValueText(double value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%6.1f ", value);
    return buf;
}

ForceSearchResult ForceSearch::Next(const CurveSource& source, const RiderZones& zones,
                                    CurveChannels& channels, ChosenStretch* found) {
    // The force means are recomputed only while the position is below 10, so a fresh or reset
    // search refreshes them and later calls reuse them.
    if (position_ < 10) ComputeForceMeans(source, channels);
    std::int32_t first = 0, last = 0;
    // When no stretch is found, the result is NoMoreIntervals if an earlier call found one and
    // NoInterval otherwise.
    if (!NextForceStretch(source, zones[0][8], zones[0][9], channels, position_, &first, &last))
        return found_before_ ? ForceSearchResult::NoMoreIntervals : ForceSearchResult::NoInterval;
    found_before_ = true;
    position_ = last + 1;
    if (found) *found = StretchWithRange(source, first, last);
    return ForceSearchResult::Found;
}

std::optional<ChosenStretch> LongestPedallingStretch(const CurveSource& source) {
    const std::int32_t n = source.size();
    std::int32_t best_first = 0, best_length = 0;
    std::int32_t i = 1;
    while (i < n) {
        if (!(source.records[static_cast<std::size_t>(i)].cadence_rpm > 2.0f)) {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j + 1 < n && source.records[static_cast<std::size_t>(j + 1)].cadence_rpm > 2.0f) ++j;
        const std::int32_t length = j - i + 1;
        // Only runs starting before n-10 qualify, and the strict comparison keeps the first of
        // equal lengths.
        if (i < n - 10 && length > best_length) {
            best_first = i;
            best_length = length;
        }
        i = j + 1;
    }
    if (best_length < 10) return std::nullopt;
    // end is one past the run, capped at n-1: the run 20 .. 39 gives end 40.
    const std::int32_t end = std::min(best_first + best_length, n - 1);
    return StretchWithRange(source, best_first, end);
}

std::optional<std::string> ModelLineAt(const std::vector<std::string>& lines, std::int32_t s) {
    const std::int64_t k = std::int64_t{s} - 10;
    if (k < 0 || k >= static_cast<std::int64_t>(lines.size())) return std::nullopt;
    return lines[static_cast<std::size_t>(k)];
}

}  // namespace vx
