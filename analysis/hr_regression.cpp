/*
 * Regresses heart rate against power over a trip's records. RegressionChannelsOf pulls power,
 * heart rate and altitude into separate channels with non-finite values read as 0; the caller
 * smooths them, picks a margin and a lag, and passes them to the scans. The scatter, phase, drift
 * and heart-rate-change scans all work within RegressionSpan's record span, and three of them fit
 * lines through LineSums. The remaining functions turn fits into hourly drift and set the time
 * labels and visible record window of the chart.
 */
#include "analysis/hr_regression.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <cstdio>

#include "analysis/curve_smoothing.h"
#include "analysis/evaluation_passes.h"

namespace vx {

namespace {
// Incremented once by each of the four scans; atomic so that increments and RegressionRunCount may
// run on different threads.
std::atomic<std::uint64_t> regression_runs{0};
}  // namespace

std::uint64_t RegressionRunCount() {
    return regression_runs.load();
}

namespace {

float Finite(float v) {
    return std::isfinite(v) ? v : 0.0f;
}

float At(std::span<const float> x, std::int32_t k) {
    // Indices outside the span read as 0, so neighbours k - 1, k + 1 and k + lag near either end
    // give 0 rather than going out of range.
    return k >= 0 && static_cast<std::size_t>(k) < x.size() ? x[static_cast<std::size_t>(k)] : 0.0f;
}

// Every record of the span exists in all channels.
RecordSpan Fit(RecordSpan s, std::initializer_list<std::span<const float>> channels) {
    for (std::span<const float> c : channels)
        s.last = std::min<std::int32_t>(s.last, static_cast<std::int32_t>(c.size()) - 2);
    return s;
}

float MaxOver(std::span<const float> x, std::int32_t first, std::int32_t last) {
    // Starts at 0, so a range of only negative values gives 0.
    float m = 0;
    for (std::int32_t k = first; k <= last; ++k) m = std::max(m, At(x, k));
    return m;
}

}  // namespace

RegressionChannels RegressionChannelsOf(std::span<const TripRecord> records, std::int32_t count) {
    RegressionChannels c;
    // A count beyond the records is cut to their number; record 0 stays 0 in every channel, since
    // the copy starts at 1.
    c.count = std::clamp<std::int32_t>(count, 0, static_cast<std::int32_t>(records.size()));
    const auto n = static_cast<std::size_t>(c.count);
    c.power.assign(n, 0.0f);
    c.hr.assign(n, 0.0f);
    c.altitude.assign(n, 0.0f);
    for (std::size_t k = 1; k < n; ++k) {
        c.power[k] = Finite(records[k].power_w);
        c.hr[k] = Finite(records[k].heart_rate_bpm);
        c.altitude[k] = Finite(records[k].altitude_m);
    }
    if (c.count > 3) {
        const std::int64_t dt = static_cast<std::int64_t>(records[3].time_s) -
                                static_cast<std::int64_t>(records[2].time_s);
        // The step between records 2 and 3 is the interval; a step outside 1..3600 s gives 1.
        c.interval_s = dt > 0 && dt <= 3600 ? static_cast<std::int32_t>(dt) : 1;
    }
    return c;
}

RegressionChannels RegressionChannelsOf(const Trip& trip) {
    RegressionChannels c = RegressionChannelsOf(trip.records, trip.count);
    // The trip overload uses the trip's own sample interval instead of the records 2..3 step.
    c.interval_s = SampleInterval(trip);
    return c;
}

std::vector<float> SmoothRegressionChannel(std::span<const float> x, std::int32_t a) {
    return SmoothChannel(x, std::max<std::int32_t>(a, 0));
}

ValueRange AltitudeRange(std::span<const float> smoothed_altitude, std::int32_t count) {
    // Starts inverted: with fewer than 21 records min stays above max.
    ValueRange r{100000.0f, -100000.0f};
    const std::int32_t last =
        std::min<std::int32_t>(count, static_cast<std::int32_t>(smoothed_altitude.size())) - 1;
    for (std::int32_t k = 20; k <= last; ++k) {
        r.min = std::min(r.min, smoothed_altitude[static_cast<std::size_t>(k)]);
        r.max = std::max(r.max, smoothed_altitude[static_cast<std::size_t>(k)]);
    }
    return r;
}

std::int32_t RegressionMargin(std::int32_t power_half, std::int32_t hr_half, std::int32_t lag,
                              bool with_lag) {
    std::int32_t m = std::max({power_half, hr_half, kRegressionMinMargin});
    if (with_lag) m = std::max(m, lag);
    return m;
}

RecordSpan RegressionSpan(std::int32_t count, std::int32_t margin, std::int32_t lag) {
    margin = std::max<std::int32_t>(margin, 1);
    lag = std::max<std::int32_t>(lag, 0);
    // Example: count 1000, margin 30, lag 10 give records 31 .. 959; margin 1 or more keeps k - 1
    // at record 1 or later.
    return {margin + 1, count - margin - lag - 1};
}

ScatterScan ScanScatter(std::span<const float> power_s, std::span<const float> hr_s,
                        std::int32_t count, std::int32_t margin, std::int32_t lag) {
    ++regression_runs;
    ScatterScan s;
    s.span = RegressionSpan(count, margin, lag);
    // Clipped so that power at k and heart rate at k + lag both exist.
    s.span.last =
        std::min<std::int32_t>(s.span.last, static_cast<std::int32_t>(power_s.size()) - 1);
    s.span.last =
        std::min<std::int32_t>(s.span.last, static_cast<std::int32_t>(hr_s.size()) - 1 - lag);
    if (s.span.empty()) return s;
    LineSums all, rising, falling;
    s.points.reserve(static_cast<std::size_t>(s.span.last - s.span.first + 1));
    for (std::int32_t k = s.span.first; k <= s.span.last; ++k) {
        const float p = At(power_s, k), before = At(power_s, k - 1);
        // Each point pairs power at k with heart rate lag records later, while hr_max and hr_min
        // take the unlagged heart rate; hr_min only counts values above kScatterMinHeartRate.
        const float h = At(hr_s, k + lag);
        s.power_max = std::max(s.power_max, p);
        const float hk = At(hr_s, k);
        s.hr_max = std::max(s.hr_max, hk);
        if (hk > kScatterMinHeartRate && (!s.hr_min || hk < *s.hr_min)) s.hr_min = hk;
        ScatterPoint pt{p, h, PowerTrend::Level};
        all.Add(p, h);
        // The trend compares smoothed power with the record before; equal power stays Level and
        // enters only the overall fit.
        if (before < p) {
            pt.trend = PowerTrend::Rising;
            rising.Add(p, h);
        } else if (before > p) {
            pt.trend = PowerTrend::Falling;
            falling.Add(p, h);
        }
        s.points.push_back(pt);
    }
    s.all = all.Fit();
    s.rising = rising.Fit();
    s.falling = falling.Fit();
    return s;
}

PhaseScan ScanPhases(std::span<const float> raw_power, std::span<const float> power_s,
                     std::span<const float> hr_s, std::int32_t count, std::int32_t margin,
                     std::int32_t lag) {
    ++regression_runs;
    PhaseScan s;
    // The margin is at least the lag, so k - lag for the raw power stays at record 1 or later.
    margin = std::max(margin, lag);
    s.span = Fit(RegressionSpan(count, margin, lag), {raw_power, power_s, hr_s});
    // Sized to count even when the span is empty or power is too low, so callers can index it by
    // record.
    s.falling.assign(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)), 0);
    if (s.span.empty()) return s;
    s.power_max = MaxOver(power_s, s.span.first, s.span.last);
    if (s.power_max < kRegressionMinPower) return s;
    LineSums fit;
    double sum_rise = 0, sum_fall = 0;
    std::int32_t n_rise = 0, n_fall = 0;
    std::int32_t phase_start = s.span.first;
    bool falling = false;
    // A phase of 2 records or fewer is not closed: its sum, count and start stay, so its records
    // join the next phase of the same direction and that step starts at the earlier record.
    auto end_phase = [&](std::int32_t k, double& sum, std::int32_t& n) {
        if (n <= 2) return;
        const auto mean = static_cast<float>(sum / n);
        const float h = At(hr_s, k);
        fit.Add(mean, h);
        s.points.push_back({k, mean, h});
        s.steps.push_back({phase_start, k - 1, mean});
        phase_start = k;
        sum = 0;
        n = 0;
    };
    for (std::int32_t k = s.span.first; k <= s.span.last; ++k) {
        const float before = At(hr_s, k - 1), after = At(hr_s, k + 1);
        // Direction comes from the smoothed heart rate at k - 1 and k + 1; the power summed is raw
        // power lag records earlier.
        const float p = At(raw_power, k - lag);
        if (!falling) {
            if (before > after) {
                end_phase(k, sum_rise, n_rise);
                falling = true;
            } else {
                sum_rise += p;
                ++n_rise;
            }
        } else {
            // An unchanged heart rate keeps the current direction in both states: rising ends only
            // on a strict drop and falling only on a strict rise.
            if (before >= after) {
                sum_fall += p;
                ++n_fall;
            } else {
                end_phase(k, sum_fall, n_fall);
                falling = false;
            }
        }
        s.falling[static_cast<std::size_t>(k)] = falling ? 1 : 0;
    }
    s.fit = fit.Fit();
    return s;
}

DriftScan ScanDrift(std::span<const float> raw_power, std::span<const float> raw_hr,
                    std::span<const float> power_s, std::span<const float> hr_s,
                    std::span<const float> altitude_s, std::int32_t count, std::int32_t margin,
                    std::int32_t lag) {
    ++regression_runs;
    DriftScan s;
    margin = std::max(margin, lag);
    s.falling.assign(static_cast<std::size_t>(std::max<std::int32_t>(count, 0)), 0);
    double sp = 0, sh = 0;
    std::int64_t np = 0, nh = 0;
    const std::int32_t n = std::min<std::int32_t>(
        count, static_cast<std::int32_t>(std::min(raw_power.size(), raw_hr.size())));
    // The averages run over every record 1 .. n - 1, not only the span, and count only positive
    // values.
    for (std::int32_t k = 1; k < n; ++k) {
        const float p = raw_power[static_cast<std::size_t>(k)];
        const float h = raw_hr[static_cast<std::size_t>(k)];
        if (p > 0) sp += p, ++np;
        if (h > 0) sh += h, ++nh;
    }
    s.avg_power = np > 0 ? static_cast<float>(sp / static_cast<double>(np)) : 0.0f;
    s.avg_hr = nh > 0 ? static_cast<float>(sh / static_cast<double>(nh)) : 0.0f;
    s.span =
        Fit(RegressionSpan(count, margin, lag), {raw_power, raw_hr, power_s, hr_s, altitude_s});
    if (s.span.empty()) return s;
    // The power maximum reaches lag records past the span, but not beyond count - margin - 1.
    s.power_max = MaxOver(power_s, s.span.first, std::min(count - margin - 1, s.span.last + lag));
    if (s.power_max < kRegressionMinPower || !s.has_heart_rate() || !(s.avg_power > 0)) return s;
    // Ratios at or above 1.5 times the average bpm per watt are dropped: 150 bpm at 200 W gives a
    // limit of 1.125.
    const double limit = 1.5 * s.avg_hr / s.avg_power;
    LineSums fit;
    double sum_p = 0, sum_h = 0;
    std::int32_t counted = 0;
    bool falling = false;
    for (std::int32_t k = s.span.first; k <= s.span.last; ++k) {
        const float before = At(hr_s, k - 1), after = At(hr_s, k + 1);
        if (!falling) {
            if (before > after) {
                // Only a rising phase with more than 20 counted records gives a point: its summed
                // heart rate over its summed lagged power, at the record where it ends.
                if (counted > 20 && sum_p > 0) {
                    const double ratio = sum_h / sum_p;
                    if (ratio > 0 && ratio < limit) {
                        fit.Add(k, ratio);
                        s.points.push_back({k, static_cast<float>(ratio)});
                    }
                }
                sum_p = sum_h = 0;
                counted = 0;
                falling = true;
            } else if (At(altitude_s, k + 1) - At(altitude_s, k - 1) > -0.005f) {
                sum_p += At(raw_power, k - lag);
                sum_h += At(raw_hr, k);
                ++counted;
            }
        } else if (before < after) {
            falling = false;
        }
        s.falling[static_cast<std::size_t>(k)] = falling ? 1 : 0;
    }
    s.fit = fit.Fit();
    return s;
}

double DriftPerHour(const LineFit& fit, std::int32_t interval_s) {
    // The slope is per record, so it is scaled to an hour: 0.0001 at 1 s gives 0.36.
    return fit.b * 3600.0 / std::max<std::int32_t>(interval_s, 1);
}

HeartRateChanges ScanHeartRateChanges(std::span<const float> hr_s, std::int32_t count,
                                      std::int32_t margin, std::int32_t interval_s) {
    ++regression_runs;
    HeartRateChanges s;
    s.span = Fit(RegressionSpan(count, margin, 0), {hr_s});
    const auto n = static_cast<std::size_t>(std::max<std::int32_t>(count, 0));
    s.per_minute.assign(n, 0.0f);
    s.falling.assign(n, 0);
    if (s.span.empty()) return s;
    // after - before spans 2 records, that is 2 x interval seconds, so x 60 / (2 x interval) gives
    // per minute: 2 bpm at 1 s gives 60.
    const float per_minute = 30.0f / static_cast<float>(std::max<std::int32_t>(interval_s, 1));
    for (std::int32_t k = s.span.first; k <= s.span.last; ++k) {
        const float before = At(hr_s, k - 1), after = At(hr_s, k + 1);
        s.hr_max = std::max(s.hr_max, At(hr_s, k));
        s.per_minute[static_cast<std::size_t>(k)] = (after - before) * per_minute;
        s.falling[static_cast<std::size_t>(k)] = before > after ? 1 : 0;
    }
    return s;
}

std::int32_t TimeLabelStep(std::int32_t visible_records, int chart_width_px,
                           std::int32_t interval_s) {
    const std::int32_t columns = std::max(chart_width_px - 50, 1);
    // Example: 6000 visible records on 650 px give 600 columns and step 300; the step is at least
    // one minute of records and at least 30.
    std::int32_t step = std::max<std::int32_t>(visible_records, 0) / columns * 30;
    const std::int32_t minute = 60 / std::max<std::int32_t>(interval_s, 1);
    step = std::max({step, minute, std::int32_t{30}});
    return step;
}

std::string TimeLabel(std::int32_t r, std::int32_t interval_s) {
    // Example: record 4530 at 1 s gives 1:15.
    const std::int64_t t = static_cast<std::int64_t>(r) * std::max<std::int32_t>(interval_s, 1);
    char buf[32];
    std::snprintf(buf, sizeof buf, "%lld:%02lld", static_cast<long long>(t / 3600),
                  static_cast<long long>((t % 3600) / 60));
    return buf;
}

RecordWindow ZoomIn(RecordWindow w, std::int32_t count) {
    const std::int32_t width =
        std::max<std::int32_t>(w.width / 2, std::min<std::int32_t>(count, 20));
    w.start += (w.width - width) / 2;
    w.width = width;
    w.start = std::clamp<std::int32_t>(w.start, 0, std::max<std::int32_t>(count - w.width, 0));
    return w;
}

RecordWindow ZoomOut(RecordWindow w, std::int32_t count) {
    const std::int32_t width =
        std::min<std::int32_t>(std::max<std::int32_t>(w.width, 1) * 2, count);
    w.start -= width / 2;
    w.width = width;
    w.start = std::clamp<std::int32_t>(w.start, 0, std::max<std::int32_t>(count - w.width, 0));
    return w;
}

RecordWindow PanLeft(RecordWindow w, std::int32_t count) {
    // Moves by two thirds of the width, clamped so the window stays inside 0 .. count.
    w.start = std::clamp<std::int32_t>(w.start - w.width * 2 / 3, 0,
                                       std::max<std::int32_t>(count - w.width, 0));
    return w;
}

RecordWindow PanRight(RecordWindow w, std::int32_t count) {
    w.start = std::clamp<std::int32_t>(w.start + w.width * 2 / 3, 0,
                                       std::max<std::int32_t>(count - w.width, 0));
    return w;
}

}  // namespace vx
