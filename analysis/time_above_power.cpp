#include "analysis/time_above_power.h"

#include <algorithm>
#include <cmath>

#include "analysis/evaluation_passes.h"

namespace vx {

namespace {

constexpr int kLowestLevel = 21;

}  // namespace

RecordRange AboveRange(const Trip& trip) {
    return {1, LastSample(trip)};
}

std::vector<float> ScanSmoothedPower(const Trip& trip, RecordRange range, int smoothing) {
    range.first = std::max(range.first, 1);
    range.last = std::min(range.last, LastSample(trip));
    const int n = range.size();
    std::vector<float> out(static_cast<std::size_t>(std::max(n, 0)));
    if (n < 1) return out;
    const int h = kScanSmoothingHalfWidths[std::clamp(smoothing, 0, 9)];
    std::vector<double> sums(static_cast<std::size_t>(n) + 1);
    for (int i = 0; i < n; ++i)
        sums[i + 1] = sums[i] + Sample(trip.records[range.first + i].power_w);
    const double first_value = sums[1];
    const double last_value = sums[n] - sums[n - 1];
    for (int i = 0; i < n; ++i) {
        const TripRecord& r = trip.records[range.first + i];
        if (!(Sample(r.cadence_rpm) > 5)) {
            out[i] = 0;
            continue;
        }
        if (h == 0) {
            out[i] = Sample(r.power_w);
            continue;
        }
        const int lo = i - h, hi = i + h;
        double sum = sums[std::min(hi, n - 1) + 1] - sums[std::max(lo, 0)];
        if (lo < 0) sum += -lo * first_value;
        if (hi > n - 1) sum += (hi - (n - 1)) * last_value;
        out[i] = static_cast<float>(sum / (2 * h + 1));
    }
    return out;
}

AboveCurve TimeAbovePower(const std::vector<float>& values, std::int32_t interval_s) {
    AboveCurve curve;
    const std::int64_t dt = std::max<std::int32_t>(interval_s, 1);
    float max_value = 0;
    for (float v : values) max_value = std::max(max_value, Sample(v));
    // a damaged file may carry absurd values: the levels stay countable
    max_value = std::min(max_value, 1.0e6f);
    curve.max_w = static_cast<int>(max_value);
    const int top = (curve.max_w + 10) / 10 * 10;
    if (top < kLowestLevel) return curve;

    // Each value is the smallest of the widest stretch around it where no value is smaller;
    // that stretch is the longest run above every level below the value.
    const int n = static_cast<int>(values.size());
    std::vector<int> left(values.size()), stack;
    std::vector<std::int64_t> longest(static_cast<std::size_t>(top) + 1, 0);
    stack.reserve(values.size());
    auto value = [&](int i) { return Sample(values[i]); };
    auto close = [&](int j, int right) {
        const float v = value(j);
        if (!(v > kLowestLevel)) return;
        // the highest whole level strictly below v
        const int key = v > top ? top : static_cast<int>(std::ceil(v)) - 1;
        longest[key] = std::max<std::int64_t>(longest[key], right - left[j] - 1);
    };
    for (int i = 0; i < n; ++i) {
        while (!stack.empty() && value(stack.back()) >= value(i)) {
            close(stack.back(), i);
            stack.pop_back();
        }
        left[i] = stack.empty() ? -1 : stack.back();
        stack.push_back(i);
    }
    while (!stack.empty()) {
        close(stack.back(), n);
        stack.pop_back();
    }

    std::int64_t run = 0;
    curve.points.reserve(static_cast<std::size_t>(top - kLowestLevel + 1));
    for (int level = top; level >= kLowestLevel; --level) {
        run = std::max(run, longest[level]);
        curve.points.push_back({level, run * dt});
    }
    return curve;
}

}  // namespace vx
