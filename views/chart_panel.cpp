// The chart panel's shares, labels, zone strip, comments and trip profile.
#include "views/chart_panel.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "trip/list_note.h"

namespace vx {

namespace {

constexpr int kPowerShownClasses = 51;
constexpr std::size_t kCommentLimit = 60;
constexpr int kProfileFirstSample = 20;

std::string Format(const char* format, double v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}
std::string FormatInt(const char* format, int v) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

// Counts below 0 (a damaged record) count as no time.
double Count(std::int32_t c) {
    return c > 0 ? static_cast<double>(c) : 0.0;
}

// The sum of all classes, at least 1.
double Total(std::span<const std::int32_t> histogram) {
    double total = 0;
    for (std::int32_t c : histogram) total += Count(c);
    return std::max(total, 1.0);
}

int FirstNonEmpty(std::span<const std::int32_t> h) {
    for (std::size_t i = 0; i < h.size(); ++i)
        if (h[i] > 0) return static_cast<int>(i);
    return -1;
}
int LastNonEmpty(std::span<const std::int32_t> h) {
    for (std::size_t i = h.size(); i-- > 0;)
        if (h[i] > 0) return static_cast<int>(i);
    return -1;
}

// Bars of classes first .. last (none when last < first) with their labels.
template <typename Label>
ShareBars Bars(std::span<const std::int32_t> h, int first, int last, Label label) {
    ShareBars bars;
    bars.first_class = std::max(first, 0);
    const double total = Total(h);
    for (int i = bars.first_class; i <= last && i < static_cast<int>(h.size()); ++i) {
        bars.labels.push_back(label(i));
        bars.shares.push_back(Count(h[static_cast<std::size_t>(i)]) / total * 100.0);
    }
    bars.axis_max = RisingAxisMax(bars.shares);
    return bars;
}

double Finite(float v) {
    return std::isfinite(v) ? v : 0.0;
}

const std::vector<float>& ChannelOf(const CurveChannels& c, ProfileParameter p) {
    switch (p) {
        case ProfileParameter::Power:
            return c.power;
        case ProfileParameter::Cadence:
            return c.cadence;
        case ProfileParameter::Speed:
            return c.speed;
        case ProfileParameter::HeartRate:
            return c.heart_rate;
    }
    return c.power;
}

}  // namespace

double RisingAxisMax(std::span<const double> values, double start) {
    double max = start;
    for (double v : values)
        if (std::isfinite(v) && v > max) max = 1.05 * v;
    return max;
}

ShareBars PowerShareBars(std::span<const std::int32_t> h) {
    const int last = std::min(kPowerShownClasses, static_cast<int>(h.size())) - 1;
    return Bars(h, 0, last, [](int i) {
        if (i == 0) return std::string("0 - 25");
        if (i == kPowerShownClasses - 1) return FormatInt(">%3i", 520);
        return FormatInt("%3i", 10 * i + 20);
    });
}

ShareBars HeartRateShareBars(std::span<const std::int32_t> h) {
    return Bars(h, FirstNonEmpty(h), LastNonEmpty(h),
                [](int i) { return FormatInt("%3i", 5 * i + 60); });
}

ShareBars SpeedShareBars(std::span<const std::int32_t> h, bool miles) {
    const double f = miles ? kMilesPerKm : 1.0;
    const int last_class = static_cast<int>(h.size()) - 1;
    return Bars(h, 0, LastNonEmpty(h), [&](int i) {
        if (i == 0) return Format(miles ? "<%5.1f" : "<%3.0f", 3 * f);
        if (i == last_class) return Format(miles ? ">%5.1f" : ">%3.0f", 80 * f);
        return Format(miles ? "%5.1f" : "%3.0f", (2 * i + 3) * f);
    });
}

ShareBars CadenceShareBars(std::span<const std::int32_t> h) {
    return Bars(h, 0, LastNonEmpty(h), [](int i) {
        if (i == 0) return std::string("0 - 41.5");
        return Format("%3.0f", 3 * i + 40);
    });
}

std::vector<ZoneSpan> PowerZoneSpans(std::span<const std::int32_t> bounds, int zones_shown) {
    std::vector<ZoneSpan> spans;
    double from = 0;
    for (int z = 1; z < zones_shown && z < static_cast<int>(bounds.size()); ++z) {
        const double end = (bounds[static_cast<std::size_t>(z)] - 13.0) / 513.0;
        const double to = std::clamp(end, from, 1.0);
        spans.push_back({z, from, to});
        from = to;
    }
    return spans;
}

std::string ListLineComment(std::string_view line) {
    return ListLineCommentText(line, kCommentLimit);
}

std::string ListLineNoteHead(std::string_view line) {
    return std::string(ListLineNote(line));
}

SmoothingLevels ProfileSmoothingLevels() {
    SmoothingLevels levels{};
    levels[kCurveAltitude] = 4;
    levels[kCurvePower] = 6;
    levels[kCurveCadence] = 3;
    levels[kCurveSpeed] = 3;
    levels[kCurveHeartRate] = 3;
    return levels;
}

TripProfile BuildTripProfile(const CurveSource& source, const CurveChannels& channels,
                             ProfileParameter parameter, const DisplayFactors& factors) {
    TripProfile p;
    const std::vector<float>& values = ChannelOf(channels, parameter);
    const int n = std::min({source.size(), static_cast<int>(values.size()),
                            static_cast<int>(channels.altitude.size())});
    if (n <= kProfileFirstSample) return p;
    const double value_factor =
        parameter == ProfileParameter::Speed ? factors.distance_factor : 1.0;
    double high = -1e30, low = 1e30, top = 0;
    for (int i = kProfileFirstSample; i < n; ++i) {
        const double a = Finite(channels.altitude[static_cast<std::size_t>(i)]);
        high = std::max(high, a);
        low = std::min(low, a);
        top = std::max(top, Finite(values[static_cast<std::size_t>(i)]) * value_factor);
    }
    p.axis_max = std::max(top, 1.0);
    p.altitude_high = high * factors.altitude_factor;
    p.altitude_low = low * factors.altitude_factor;
    const double stretch = p.axis_max / std::max(high - low, 1.0);
    p.altitude.reserve(static_cast<std::size_t>(n));
    p.value.reserve(static_cast<std::size_t>(n));
    for (int i = 1; i < n; ++i) {
        const std::size_t k = static_cast<std::size_t>(i);
        const double x = Finite(source.records[k].distance_km) * factors.distance_factor;
        p.distance_max = std::max(p.distance_max, x);
        p.altitude.push_back({x, (Finite(channels.altitude[k]) - low) * stretch});
        p.value.push_back({x, Finite(values[k]) * value_factor});
    }
    return p;
}

}  // namespace vx
