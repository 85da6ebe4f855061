#include "analysis/value_durations.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "analysis/evaluation_passes.h"

namespace vx {

ValueClasses CountValueClasses(const Trip& trip, ScanQuantity q, double distance_factor) {
    ValueClasses c;
    c.interval_s = SampleInterval(trip);
    const int last = LastSample(trip);
    for (int k = 1; k <= last; ++k) {
        const float raw = QuantityValue(trip.records[k], q);
        double v = raw;
        if (q == ScanQuantity::Speed) v = raw * distance_factor;
        if (std::isfinite(v)) c.max_value = std::max(c.max_value, static_cast<float>(v));
        if (q == ScanQuantity::Power) v *= 0.1;
        ++c.samples;
        if (v >= 0 && v < kValueClassCount) ++c.count[static_cast<std::size_t>(v)];
    }
    return c;
}

std::vector<ValueDurationPoint> ValueDurationCurve(const ValueClasses& classes, ScanQuantity q,
                                                   bool percent) {
    std::vector<ValueDurationPoint> points;
    points.reserve(kValueClassCount - 1);
    std::int64_t running = 0;
    for (int c = kValueClassCount - 1; c >= 1; --c) {
        running += classes.count[static_cast<std::size_t>(c)];
        const double total = percent
                                 ? (classes.samples > 0 ? running * 100.0 / classes.samples : 0.0)
                                 : static_cast<double>(running) * std::max(classes.interval_s, 1);
        points.push_back({c, ClassLevel(q, c), total});
    }
    return points;
}

double ValueAxisMaximum(const ValueClasses& classes, ScanQuantity q, double user_max) {
    if (user_max > 0 && std::isfinite(user_max)) return user_max;
    const bool ten = q == ScanQuantity::Power || q == ScanQuantity::Cadence;
    return std::max(0.0f, classes.max_value) + (ten ? 10 : 5);
}

std::int64_t TimeLabelStep(double longest_s, int chart_width, std::int32_t interval_s) {
    const double width = std::max(chart_width - 50, 1);
    double step = std::isfinite(longest_s) && longest_s > 0 ? longest_s / width * 30 : 1;
    step = std::max(step, 60.0 / std::max(interval_s, 1));
    step = std::clamp(std::ceil(step), 1.0, 1.0e9);
    return static_cast<std::int64_t>(step);
}

std::vector<AxisLabel> TimeAxisLabels(double longest_s, std::int64_t step_s) {
    std::vector<AxisLabel> labels;
    const std::int64_t step = std::max<std::int64_t>(step_s, 1);
    if (!(longest_s >= 0) || !std::isfinite(longest_s)) return labels;
    for (std::int64_t t = 0; t <= longest_s && labels.size() < 10000; t += step) {
        char buf[32];
        std::snprintf(buf, sizeof buf, "%i:%02i", static_cast<int>(t / 3600),
                      static_cast<int>(t / 60 % 60));
        labels.push_back({static_cast<double>(t), buf});
    }
    return labels;
}

std::vector<AxisLabel> PercentAxisLabels() {
    std::vector<AxisLabel> labels;
    for (int p = 0; p <= 100; p += 5) labels.push_back({double(p), std::to_string(p) + "%"});
    return labels;
}

std::string ValueReadoutText(bool percent, double x, double value, const std::string& unit) {
    char buf[128];
    if (!std::isfinite(x)) x = 0;
    if (!std::isfinite(value)) value = 0;
    if (percent) {
        std::snprintf(buf, sizeof buf, "  %4.1f%%   > %8.0f  %s ", x, value, unit.c_str());
    } else {
        const long long s = std::llround(std::clamp(x, 0.0, 1.0e9));
        std::snprintf(buf, sizeof buf, "  %i:%02i:%02i   > %8.0f  %s ", static_cast<int>(s / 3600),
                      static_cast<int>(s / 60 % 60), static_cast<int>(s % 60), value, unit.c_str());
    }
    return buf;
}

}  // namespace vx
