/*
 * Turns a trip's samples into the sorted display's pieces. Fixed-class histograms are built per
 * channel, then turned into stepped duration lines. Samples are counted into nine zones, and those
 * counts become stacked, labelled bars. ZoneBars formats its labels through ZoneTimeLabel, and
 * ZoneLabelX places a bar's label after the bars exist.
 */
#include "views/sorted_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "views/trip_view_axes.h"

namespace vx {

SortedHistogram SortedClasses(const CurveSource& source, float TripRecord::*field, double scale) {
    SortedHistogram h{};
    // Sample 0 is never counted; counting starts at sample 1.
    for (std::int32_t i = 1; i < source.size(); ++i) {
        const double v = source.records[static_cast<std::size_t>(i)].*field * scale;
        // The class is the truncated scaled value; power at 347 W with scale 0.1 gives 34.7, class
        // 34. 2500 W or more gives 250 and is dropped.
        if (!std::isfinite(v) || v < 0 || v >= kSortedClasses) continue;
        ++h[static_cast<std::size_t>(v)];
    }
    return h;
}

SortedHistograms ComputeSortedHistograms(const CurveSource& source) {
    SortedHistograms s;
    s.power = SortedClasses(source, &TripRecord::power_w, 0.1);
    s.heart_rate = SortedClasses(source, &TripRecord::heart_rate_bpm, 1);
    s.speed = SortedClasses(source, &TripRecord::speed_kmh, 1);
    s.cadence = SortedClasses(source, &TripRecord::cadence_rpm, 1);
    return s;
}

std::vector<DurationVertex> DurationLine(const SortedHistogram& h, double pixels_per_sample,
                                         double class_width) {
    std::vector<DurationVertex> v;
    // Consecutive vertices on one x are merged to two: a third one replaces the second, so a run
    // of empty classes leaves one vertical segment. Exact repeats are not added.
    auto add = [&](DurationVertex p) {
        // drop the middle of three vertices on one vertical
        if (v.size() >= 2 && v[v.size() - 1].x == p.x && v[v.size() - 2].x == p.x)
            v.back() = p;
        else if (v.empty() || !(v.back() == p))
            v.push_back(p);
    };
    std::int64_t above = 0;
    // The line starts at the top of class 250 at the left edge, before any samples are counted.
    add({PlotArea::kLeft, kSortedClasses * class_width});
    for (int c = kSortedClasses - 1; c >= 1; --c) {
        above += h[static_cast<std::size_t>(c)];
        add({ToPixel(PlotArea::kLeft + pixels_per_sample * static_cast<double>(above)),
             c * class_width});
    }
    return v;
}

ZoneCounts ZoneTimeCounts(std::span<const float> values, std::int32_t first, std::int32_t last,
                          const ZoneBlock& bounds, int zone_count) {
    std::array<float, 9> l{};
    zone_count = std::clamp(zone_count, 1, 9);
    for (int z = 1; z <= 8; ++z) {
        // Bounds from zone_count on repeat the last real bound. With zone_count 5, l1..l4 come
        // from bounds 1..4 and l5..l8 all equal bound 4. Zones 5..7 then have empty ranges, and
        // every value above l4 lands in zone 8.
        const int from = z >= zone_count ? std::max(zone_count - 1, 1) : z;
        l[static_cast<std::size_t>(z)] = bounds[static_cast<std::size_t>(from)];
    }
    ZoneCounts counts{};
    // Clamping last to the span keeps the loop inside values even when the caller's range is
    // longer. Sample 0 is skipped by starting at 1 or later.
    last = std::min(last, static_cast<std::int32_t>(values.size()) - 1);
    for (std::int32_t i = std::max(first, 1); i <= last; ++i) {
        const float raw = values[static_cast<std::size_t>(i)];
        // A non-finite value counts as 0 and so falls in zone 0; 0.9 truncates to 0 as well.
        const float v = std::isfinite(raw) ? std::trunc(raw) : 0.0f;
        // Zone 8 stays when no range from 2 to 7 matched, which is also the case for values above
        // l7.
        int zone = 8;
        if (v < 1) {
            zone = 0;
        } else if (v <= l[1]) {
            zone = 1;
        } else {
            for (int z = 2; z <= 7; ++z)
                if (v > l[static_cast<std::size_t>(z - 1)] && v <= l[static_cast<std::size_t>(z)]) {
                    zone = z;
                    break;
                }
        }
        ++counts[static_cast<std::size_t>(zone)];
    }
    return counts;
}

ZoneCounts TripZoneCounts(const CurveSource& source, std::uint8_t sport_type,
                          const ZoneBlock& bounds, int zone_count) {
    const std::vector<float> values =
        SampleField(source, sport_type == 0 ? &TripRecord::power_w : &TripRecord::heart_rate_bpm);
    return ZoneTimeCounts(values, 1, source.size() - 1, bounds, zone_count);
}

std::string ZoneTimeLabel(std::int32_t count, std::int32_t sample_interval_s, std::int32_t n) {
    // Example: 125 samples at 5 s give 625 s, shown as 00:10:25. With n = 500 the share is 25.00%.
    // An interval of 0 or less is counted as 1 s.
    const std::int64_t t = std::int64_t{count} * std::max(sample_interval_s, 1);
    const double share = n > 0 ? 100.0 * count / n : 0.0;
    char buf[64];
    std::snprintf(buf, sizeof buf, "%02i:%02i:%02i / %5.2f%%", static_cast<int>(t / 3600),
                  static_cast<int>(t / 60 % 60), static_cast<int>(t % 60), share);
    return buf;
}

std::vector<ZoneBar> ZoneBars(const ZoneCounts& counts, int zone_count, int plot_bottom,
                              double pixels_per_sample, std::int32_t sample_interval_s,
                              std::int32_t n) {
    std::vector<ZoneBar> bars;
    // With zone_count 5 the first bar's bottom sits 62 px above plot_bottom. Zones without samples
    // take no row, so the bars stay packed.
    int bottom = plot_bottom - (14 * zone_count - 8);
    int x = PlotArea::kLeft;
    for (int z = 8; z >= 0; --z) {
        const std::int32_t c = counts[static_cast<std::size_t>(z)];
        if (c <= 0) continue;
        const int length = ToPixel(pixels_per_sample * c);
        bars.push_back({z, x, bottom, length, ZoneTimeLabel(c, sample_interval_s, n)});
        x += length;
        bottom += 14;
    }
    return bars;
}

int ZoneLabelX(const ZoneBar& bar, int text_width, int plot_right) {
    // The 3 px gap is kept on either side, whichever side the label goes.
    if (bar.x + 3 + text_width <= plot_right) return bar.x + 3;
    return bar.x - text_width - 3;
}

}  // namespace vx
