/*
 * Stateless helpers for the long-term charts: they parse text typed for the right axis, format the
 * cursor and bar value texts, and map pointer positions to bars and axis values.
 */
#include "views/long_term_axes.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include "trip/typed_number.h"

namespace vx {

namespace {

bool OnlyBlanks(std::string_view s) {
    return std::all_of(s.begin(), s.end(), [](char c) { return c == ' ' || c == '\t'; });
}

constexpr double kLargestTyped = 1e7;

}  // namespace

std::optional<RightAxisEdit> ParseRightAxisText(std::string_view text, double left_max) {
    std::size_t end = 0;
    const std::optional<double> v = LeadingTypedNumber(text, &end);
    // A missing number, one not above 0 or one above 1e7 leaves the axis as it is.
    if (!v || *v <= 0 || *v > kLargestTyped) return std::nullopt;
    const std::string_view rest = text.substr(end);
    if (rest.find_first_of("Ss") != std::string_view::npos) {
        RightAxisEdit e;
        // E.g. a left maximum of 100 and "25 S" give 100 / 25 x 60 = 240 minutes, and 25 is
        // remembered.
        e.maximum = left_max / *v * 60.0;
        e.remembered_speed = static_cast<std::int32_t>(std::lround(*v));
        return e;
    }
    if (!OnlyBlanks(rest)) return std::nullopt;
    return RightAxisEdit{*v, std::nullopt};
}

std::string LeftCursorText(double value) {
    if (!(value >= 0)) return {};
    char buf[48];
    std::snprintf(buf, sizeof buf, "%7.1f ", value);
    return buf;
}

std::string RightCursorText(double minutes) {
    if (!(minutes >= 0) || minutes > kLargestTyped) return {};
    // Truncates: 125.7 minutes becomes 125, printed " 02:05 ".
    const int m = static_cast<int>(minutes);
    char buf[48];
    std::snprintf(buf, sizeof buf, " %02i:%02i ", m / 60, m % 60);
    return buf;
}

std::string BarValueText(double value) {
    char buf[64];
    std::snprintf(buf, sizeof buf, "%8.2f ", std::isfinite(value) ? value : 0.0);
    return buf;
}

int LabelStride(int count, double plot_px, double label_px) {
    if (count <= 0 || !(plot_px > 0)) return 1;
    const double slot = plot_px / count;
    if (slot >= label_px) return 1;
    // E.g. 30 bars on 600 px give 20 px slots; 50 px labels then need every 3rd label (ceil 2.5).
    return std::max(1, static_cast<int>(std::ceil(label_px / slot)));
}

int BarAt(double x, double left, double width, int count) {
    if (count <= 0 || !(width > 0) || x < left || x >= left + width) return -1;
    return std::clamp(static_cast<int>((x - left) / width * count), 0, count - 1);
}

double AxisValueAt(double y, double top, double height, double max) {
    if (!(height > 0)) return 0;
    // Screen y grows downward: the plot's bottom gives 0 and its top gives max.
    return (top + height - y) / height * max;
}

}  // namespace vx
