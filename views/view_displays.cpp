/*
 * Computes the whole-trip series and marks the optional displays draw from: gear ratio, running
 * means, cumulative work and distance, stops, interval runs, zone limits, and stretches of not
 * pedalling or force-zone marks. Sample 0 is left out of every pass here, and non-finite readings
 * mostly count as 0 through Finite.
 */
#include "views/view_displays.h"

#include <cmath>
#include <cstdio>

namespace vx {

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

}  // namespace

// The gear is speed over cadence, for example 30 km/h at 90 rpm gives 0.333. A sample with zero
// cadence keeps the previous ratio, and those before the first pedalled sample take the first
// ratio with both values positive; index 0 stays 0.
std::vector<float> GearSeries(const CurveSource& source) {
    const std::int32_t n = source.size();
    std::vector<float> gear(static_cast<std::size_t>(std::max(n, 0)), 0.0f);
    float c = 0;
    for (std::int32_t i = 1; i < n; ++i) {
        const TripRecord& r = source.records[static_cast<std::size_t>(i)];
        if (Finite(r.cadence_rpm) > 0 && Finite(r.speed_kmh) > 0) {
            c = r.speed_kmh / r.cadence_rpm;
            break;
        }
    }
    for (std::int32_t i = 1; i < n; ++i) {
        const TripRecord& r = source.records[static_cast<std::size_t>(i)];
        const float cadence = Finite(r.cadence_rpm);
        if (cadence != 0) c = Finite(Finite(r.speed_kmh) / cadence);
        gear[static_cast<std::size_t>(i)] = c;
    }
    return gear;
}

// Means divide by the sample number k, because sample 0 is not counted. Cadence is averaged only
// over samples with positive cadence, so 90, 0, 90 gives 90, not 60. Work is the running sum of
// one power value per sample.
DisplaySeries ComputeDisplaySeries(const CurveSource& source) {
    DisplaySeries s;
    const std::int32_t n = std::max(source.size(), 0);
    const auto size = static_cast<std::size_t>(n);
    s.gear = GearSeries(source);
    s.mean_power.assign(size, 0);
    s.mean_speed.assign(size, 0);
    s.mean_heart_rate.assign(size, 0);
    s.mean_cadence.assign(size, 0);
    s.work.assign(size, 0);
    s.distance.assign(size, 0);
    double p = 0, v = 0, h = 0, c = 0, w = 0;
    std::int32_t pedalled = 0;
    for (std::int32_t k = 1; k < n; ++k) {
        const TripRecord& r = source.records[static_cast<std::size_t>(k)];
        const auto i = static_cast<std::size_t>(k);
        p += Finite(r.power_w);
        v += Finite(r.speed_kmh);
        h += Finite(r.heart_rate_bpm);
        if (Finite(r.cadence_rpm) > 0) {
            c += r.cadence_rpm;
            ++pedalled;
        }
        w += Finite(r.power_w);
        s.mean_power[i] = static_cast<float>(p / k);
        s.mean_speed[i] = static_cast<float>(v / k);
        s.mean_heart_rate[i] = static_cast<float>(h / k);
        s.mean_cadence[i] = pedalled > 0 ? static_cast<float>(c / pedalled) : 0.0f;
        s.work[i] = static_cast<float>(w);
        s.distance[i] = Finite(r.distance_km);
    }
    // The totals need at least one real sample; with n of 1 or less they keep the DisplaySeries
    // defaults.
    if (n > 1) {
        s.power_mean = p / (n - 1);
        s.heart_rate_mean = h / (n - 1);
        s.speed_mean = v / (n - 1);
        s.cadence_mean = pedalled > 0 ? c / pedalled : 0;
        s.total_work = w;
        s.total_distance = Finite(source.records[size - 1].distance_km);
    }
    return s;
}

// Maps power to a fraction with the mean at one half: 300 W over a 200 W mean gives 0.75.
double RelativePowerFraction(double power, double mean) {
    if (!(mean > 0) || !std::isfinite(mean) || !std::isfinite(power)) return 0;
    return power / mean / 2;
}

// Puts the mean at one half, half the mean at 0 and one and a half times it at 1: 165 over a mean
// of 150 gives 0.6.
double RelativeHeartRateFraction(double heart_rate, double mean) {
    if (!(mean > 0) || !std::isfinite(mean) || !std::isfinite(heart_rate)) return 0;
    return ((heart_rate - mean) / mean * 2 + 1) / 2;
}

double CumulativeFraction(double value, double total) {
    if (total == 0 || !std::isfinite(total) || !std::isfinite(value)) return 0;
    return value / total;
}

// Only the low 24 bits of the pause field hold the seconds, so the top byte is masked off.
std::int32_t PauseSeconds(std::int32_t pause_field) {
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(pause_field) & 0xFFFFFFu);
}

// 3725 seconds gives "1:02:05".
std::string StopLabel(std::int32_t pause_field) {
    const std::int32_t s = PauseSeconds(pause_field);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%i:%02i:%02i", s / 3600, s / 60 % 60, s % 60);
    return buf;
}

std::vector<StopMark> StopMarks(const CurveSource& source) {
    std::vector<StopMark> out;
    for (std::int32_t i = 1; i < source.size(); ++i) {
        const std::int32_t pause = source.records[static_cast<std::size_t>(i)].pause_s;
        if (pause != 0) out.push_back({i, StopLabel(pause)});
    }
    return out;
}

// The interval number is the record's low byte read as signed, and zero means no interval. Each
// stretch of equal nonzero numbers within first..last becomes one run, cut at those edges, and
// only positive numbers get a label.
std::vector<IntervalRun> IntervalRuns(const CurveSource& source, std::int32_t first,
                                      std::int32_t last) {
    std::vector<IntervalRun> out;
    first = std::max(first, 1);
    last = std::min(last, source.size() - 1);
    auto number = [&](std::int32_t i) {
        return static_cast<int>(
            static_cast<std::int8_t>(source.records[static_cast<std::size_t>(i)].interval_no));
    };
    std::int32_t i = first;
    while (i <= last) {
        const int k = number(i);
        if (k == 0) {
            ++i;
            continue;
        }
        std::int32_t j = i;
        while (j + 1 <= last && number(j + 1) == k) ++j;
        IntervalRun run{i, j, k, {}};
        if (k > 0) {
            char buf[32];
            std::snprintf(buf, sizeof buf, "  INTERVAL %i", k);
            run.label = buf;
        }
        out.push_back(std::move(run));
        i = j + 1;
    }
    return out;
}

// Skips bounds that are not positive or not finite. Each kept zone's lower limit is the previous
// kept upper limit, starting at 0, so bounds 100, 0, 150 give zone 1 (0..100) and zone 3
// (100..150).
std::vector<ZoneLimit> ZoneLimits(const ZoneBlock& bounds) {
    std::vector<ZoneLimit> out;
    float previous = 0;
    for (int z = 1; z <= 8; ++z) {
        const float l = bounds[static_cast<std::size_t>(z)];
        if (!(l > 0) || !std::isfinite(l)) continue;
        out.push_back({z, previous, l});
        previous = l;
    }
    return out;
}

// Both bounds are strict, so a value exactly on a limit belongs to no zone and gives 0.
int ColouringZone(const std::vector<ZoneLimit>& limits, float value) {
    for (const ZoneLimit& l : limits)
        if (value > l.lower && value < l.upper) return l.zone;
    return 0;
}

std::vector<std::pair<std::int32_t, std::int32_t>> NotPedallingStretches(const CurveSource& source,
                                                                         std::int32_t first,
                                                                         std::int32_t last) {
    first = std::max(first, 1);
    last = std::min(last, source.size() - 1);
    // A sample counts as not pedalling when cadence or power is below 0.2 or NaN; the negated
    // comparisons are what catch NaN.
    return Stretches(first, last, [&](std::int32_t i) {
        const TripRecord& r = source.records[static_cast<std::size_t>(i)];
        return !(r.cadence_rpm >= 0.2f) || !(r.power_w >= 0.2f);
    });
}

// Gives the stretches of samples with a nonzero mark, with last clamped to the length of marks.
std::vector<std::pair<std::int32_t, std::int32_t>> ForceZoneStretches(
    const std::vector<std::uint8_t>& marks, std::int32_t first, std::int32_t last) {
    first = std::max(first, 1);
    last = std::min(last, static_cast<std::int32_t>(marks.size()) - 1);
    return Stretches(first, last,
                     [&](std::int32_t i) { return marks[static_cast<std::size_t>(i)] != 0; });
}

}  // namespace vx
