/*
 * Builds the drawing items of the optional displays into the scene's two layers on each redraw.
 * BuildDisplayScene checks its inputs and then runs a private Builder. Each of the Builder's
 * passes appends rects, lines, texts or curves for one display, mapping samples to pixels through
 * the input's x mapping and curve axes. Whole-trip data (series, sorted histograms, stop marks)
 * comes from the DisplayCache. The cache is keyed on the record buffer's address and count and
 * recomputes each entry lazily after the trip changes. The sorted display replaces all others, and
 * the cumulative displays also write their totals into entries 7 and 8 of the shared curve scale.
 */
#include "views/view_display_scene.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "trip/zone_bounds.h"
#include "views/colour_slots.h"

namespace vx {

namespace {

constexpr std::int32_t kOrange = Rgb(255, 128, 0);
constexpr std::int32_t kDistanceColour = Rgb(233, 23, 233);
constexpr int kForceZoneIndex = 9;  // zone colour and name of the force zone

// Formats one number into a 64-byte buffer; snprintf cuts any longer output.
std::string Printf(const char* format, double v) {
    char buf[64];
    std::snprintf(buf, sizeof buf, format, v);
    return buf;
}

// Pads the zone name to five characters, cutting longer names, with a space on each side, so every
// zone label is seven characters wide.
std::string ZoneLabel(const ZoneName& name) {
    char buf[32];
    std::snprintf(buf, sizeof buf, " %-5.5s ", ZoneNameText(name).c_str());
    return buf;
}

// Holds one build's inputs. first and last clamp the view range to real samples, skipping sample 0
// and ending at n - 1: a range of 0..500 over 300 samples gives first 1 and last 299.
struct Builder {
    const DisplaySceneInput& in;
    DisplayCache& cache;
    const PlotArea& plot = in.plot;
    std::int32_t n = in.source.size();
    std::int32_t first = std::max(in.range.first, 1);
    std::int32_t last = std::min(in.range.end, n) - 1;

    // Clamps the sample into 1..n-1 before mapping, so marks at or past the range ends land on the
    // plot edge; when n is 0 or 1 the upper end of the clamp is 1.
    int X(std::int32_t i) const {
        return in.mapping->X(in.source, std::clamp(i, 1, std::max(n - 1, 1)));
    }
    std::int32_t Colour(int slot) const {
        return in.settings->colours[static_cast<std::size_t>(slot)];
    }
    // Zone colours are indexed 0..14, and a zone outside that range takes the colour at the nearer
    // end.
    std::int32_t ZoneColour(int z) const {
        return in.settings->zone_colours[static_cast<std::size_t>(std::clamp(z, 0, 14))];
    }
    CurveAxis Axis(TripCurve c) const { return AxisOf(c, *in.scale, *in.minima, in.factors); }

    // Skips an invalid axis, and also a curve that maps to fewer than two points, since one point
    // draws no line.
    void Curve(DisplayLayer& layer, std::span<const float> values, const CurveAxis& axis,
               std::int32_t colour, int width) {
        if (!axis.valid()) return;
        DisplayCurve line;
        line.colour = colour;
        line.pen_width = width;
        CurvePoints(in.xs, in.drawn.first, values, axis, plot, in.group_columns, line.points);
        if (line.points.size() >= 2) layer.curves.push_back(std::move(line));
    }

    // Each stop inside the shown range gets a line from the plot bottom to the top, an aqua
    // ellipse at the top and its duration label centred above it.
    void Stops(DisplayLayer& layer) {
        for (const StopMark& s : cache.Stops(in.source)) {
            if (s.sample < first || s.sample > last) continue;
            const int x = X(s.sample);
            layer.lines.push_back({x, plot.bottom(), x, PlotArea::kTop, Colour(kSlotText), 1});
            layer.ellipses.push_back({x, PlotArea::kTop, 100, 40, kAqua});
            layer.texts.push_back({x, PlotArea::kTop - 7, s.label, Colour(kSlotText), true});
        }
    }

    void Intervals(DisplayLayer& layer) {
        const std::int32_t colour = Colour(kSlotIntervals);
        // A label that would run into the one before it steps down to the first row whose
        // last label ends left of it; the rows keep to the upper half of the plot, and when all
        // are taken the label goes to the row that is free soonest.
        const int line = std::max(1, in.text.height);
        // Rows fill the upper half less 12 px: a plot 400 px high with 15 px lines gives (200 -
        // 12) / 15 = 12 rows, and a short plot still gets one.
        const std::size_t rows =
            static_cast<std::size_t>(std::max(1, (plot.height / 2 - 12) / line));
        std::vector<int> row_end;
        // row_end holds the right end of each row's last label. With row_end {120, 80}, a label at
        // x 100 that is 50 px wide skips row 0 (120 > 100) and takes row 1, which then ends at
        // 150.
        auto row_of = [&](int x, int width) {
            std::size_t row = 0;
            while (row < row_end.size() && row_end[row] > x) ++row;
            if (row == row_end.size()) {
                if (row < rows)
                    row_end.push_back(x);
                else
                    row = static_cast<std::size_t>(
                        std::min_element(row_end.begin(), row_end.end()) - row_end.begin());
            }
            row_end[row] = x + width;
            return static_cast<int>(row);
        };
        // Each run gets a boundary line at its first and last sample and a short tick per pixel
        // column across the top. Runs with a label put it on the chosen row.
        for (const IntervalRun& r : IntervalRuns(in.source, first, last)) {
            const int x0 = X(r.first);
            layer.lines.push_back({x0, PlotArea::kTop, x0, plot.bottom(), colour, 1});
            if (!r.label.empty()) {
                const int row = row_of(x0, in.text.Width(r.label));
                layer.texts.push_back({x0, PlotArea::kTop + 12 + row * line, r.label, colour});
            }
            int previous = -1;
            for (std::int32_t i = r.first; i <= r.last; ++i) {
                const int x = X(i);
                if (x == previous) continue;  // one tick per pixel column
                previous = x;
                layer.lines.push_back({x, PlotArea::kTop - 10, x, PlotArea::kTop + 10, colour, 1});
            }
            const int x1 = X(r.last);
            layer.lines.push_back({x1, PlotArea::kTop, x1, plot.bottom(), colour, 1});
        }
    }

    // The limits belong to power for sport type 0 and to heart rate otherwise. Each limit draws a
    // 3 px band across the plot at its upper edge and a 6 px bar at x 29 spanning the zone.
    // Without a valid axis the bands and colouring are skipped, but for power the rows along the
    // plot's top and bottom are still drawn.
    void ZoneBands(DisplayLayer& layer, const ViewDisplays& d) {
        const bool power = in.sport_type == 0;
        const CurveAxis axis = Axis(power ? TripCurve::Power : TripCurve::HeartRate);
        const std::vector<ZoneLimit> limits = ZoneLimits(*in.zone_bounds);
        if (axis.valid()) {
            for (const ZoneLimit& l : limits) {
                const int y = CurveY(plot, axis, l.upper);
                const int y0 = CurveY(plot, axis, l.lower);
                layer.rects.push_back({PlotArea::kLeft, y - 1, plot.width, 3, ZoneColour(l.zone)});
                layer.rects.push_back(
                    {29, std::min(y, y0), 6, std::abs(y0 - y), ZoneColour(l.zone)});
            }
            if (d.zone_colouring && !limits.empty()) Colouring(layer, axis, limits, power);
        }
        if (power) {
            for (const auto& [a, b] : NotPedallingStretches(in.source, first, last)) {
                const int x0 = X(a);
                // Not-pedalling rows are black, 10 px high, just above the bottom, and at least 1
                // px wide so a one-sample stretch still shows.
                layer.rects.push_back({x0, plot.bottom() - 18, std::max(1, X(b) - x0), 10, kBlack});
            }
            const std::string name = ZoneLabel(in.settings->zone_names[kForceZoneIndex]);
            // Force-zone stretches get an 18 px bar along the top in zone 9's colour, labelled in
            // white with zone 9's name.
            for (const auto& [a, b] : ForceZoneStretches(in.channels->force_zone, first, last)) {
                const int x0 = X(a);
                layer.rects.push_back(
                    {x0, PlotArea::kTop, std::max(1, X(b) - x0), 18, ZoneColour(kForceZoneIndex)});
                layer.texts.push_back({x0, PlotArea::kTop + 2, name, Rgb(255, 255, 255)});
            }
        }
    }

    // One stroke per pixel column and zone, from the zone's lower limit up to the highest
    // value of the column in that zone.
    void Colouring(DisplayLayer& layer, const CurveAxis& axis, const std::vector<ZoneLimit>& limits,
                   bool power) {
        // Reads the channel the zone limits belong to; values are indexed from drawn.first so that
        // they line up with xs.
        const std::vector<float>& values = power ? in.channels->power : in.channels->heart_rate;
        // Both arrays are indexed by zone 1..8, and a top of 0 stands for no value seen yet for
        // that zone in the current column.
        std::array<int, 9> top{};
        std::array<int, 9> base{};
        for (const ZoneLimit& l : limits)
            base[static_cast<std::size_t>(l.zone)] = CurveY(plot, axis, l.lower);
        int column = -1;
        auto flush = [&] {
            for (int z = 1; z <= 8; ++z) {
                const auto k = static_cast<std::size_t>(z);
                if (top[k] == 0) continue;
                layer.lines.push_back({column, base[k], column, top[k], ZoneColour(z), 1});
                top[k] = 0;
            }
        };
        for (std::size_t j = 0; j < in.xs.size(); ++j) {
            const std::size_t i = static_cast<std::size_t>(in.drawn.first) + j;
            if (i >= values.size()) break;
            const int x = in.xs[j];
            // Moving to a new pixel column first emits the strokes gathered for the previous one;
            // the flush after the loop emits the last column.
            if (x != column) {
                flush();
                column = x;
            }
            // ColouringZone returns 0 for a value on a limit or outside every zone, and such
            // samples add no stroke. A smaller y is higher on screen, so keeping the minimum keeps
            // the highest value.
            const int z = ColouringZone(limits, values[i]);
            if (z == 0) continue;
            const int y = CurveY(plot, axis, values[i]);
            int& t = top[static_cast<std::size_t>(z)];
            if (t == 0 || y < t) t = y;
        }
        flush();
    }

    // Draws a swatch and a label for each shown zone from zone 0 upward, 110 px apart along the
    // top margin.
    void Legend(DisplayLayer& layer) {
        const int zones = CountZonesShown(in.settings->current_zones());
        int x = PlotArea::kLeft;
        for (int z = 0; z < zones; ++z) {
            layer.rects.push_back({x, 8, 40, 14, ZoneColour(z)});
            layer.texts.push_back({x + 42, 8,
                                   ZoneLabel(in.settings->zone_names[static_cast<std::size_t>(z)]),
                                   Colour(kSlotText)});
            x += 110;
        }
    }

    // Draws the straight line a steady pace would follow, rising by the share of samples. With n
    // 1000, range 250..750 and height 400, it runs from 100 to 300 px above the bottom.
    void ReferenceLine(DisplayLayer& layer, std::int32_t colour) {
        if (n <= 0) return;
        const double h = plot.height;
        const int y0 = ToPixel(plot.bottom() - h * in.range.first / n);
        const int y1 = ToPixel(plot.bottom() - h * in.range.end / n);
        layer.lines.push_back({X(in.range.first), y0, X(in.range.end), y1, colour, 1});
    }

    // Each total goes into the curve scale even when it is zero or not finite. The curve and
    // reference line are drawn only for a positive finite total, on an axis from 0 to that total,
    // so the curve ends at the top.
    void Cumulative(DisplayLayer& layer, const ViewDisplays& d) {
        const DisplaySeries& s = cache.Series(in.source);
        if (d.cumulative_work) {
            (*in.scale)[7] = static_cast<float>(s.total_work);
            if (s.total_work > 0 && std::isfinite(s.total_work)) {
                Curve(layer, s.work, CurveAxis{0, s.total_work, 1}, kOrange, 2);
                ReferenceLine(layer, kOrange);
            }
        }
        if (d.cumulative_distance) {
            (*in.scale)[8] = static_cast<float>(s.total_distance);
            if (s.total_distance > 0 && std::isfinite(s.total_distance)) {
                Curve(layer, s.distance, CurveAxis{0, s.total_distance, 1}, kDistanceColour, 1);
                ReferenceLine(layer, kDistanceColour);
            }
        }
    }

    // The black middle line marks the mean. Power runs on an axis from 0 to twice its mean, and
    // heart rate on one from half to one and a half times its mean, so both cross the middle line
    // at their mean. Each mean is printed beside the line, power above and heart rate below.
    void Relative(DisplayLayer& layer) {
        const DisplaySeries& s = cache.Series(in.source);
        const std::array<std::int32_t, 16>& c = in.settings->colours;
        const int mid = PlotArea::kTop + plot.height / 2;
        layer.lines.push_back({PlotArea::kLeft, mid, plot.right(), mid, kBlack, 1});
        if (Shown(*in.visible, TripCurve::Power)) {
            const std::int32_t colour = CurveColour(TripCurve::Power, c);
            Curve(layer, in.channels->power, CurveAxis{0, 2 * s.power_mean, 1}, colour, 1);
            layer.texts.push_back({2, mid - 20, Printf("%4.1f", s.power_mean), colour});
        }
        if (Shown(*in.visible, TripCurve::HeartRate)) {
            const std::int32_t colour = CurveColour(TripCurve::HeartRate, c);
            Curve(layer, in.channels->heart_rate,
                  CurveAxis{s.heart_rate_mean / 2, s.heart_rate_mean * 1.5, 1}, colour, 1);
            layer.texts.push_back({2, mid + 8, Printf("%4.1f", s.heart_rate_mean), colour});
        }
    }

    // Draws a horizontal line at each shown main curve's trip mean, on that curve's own axis.
    void MeanLines(DisplayLayer& layer) {
        const DisplaySeries& s = cache.Series(in.source);
        const std::pair<TripCurve, double> means[] = {{TripCurve::Power, s.power_mean},
                                                      {TripCurve::Cadence, s.cadence_mean},
                                                      {TripCurve::Speed, s.speed_mean},
                                                      {TripCurve::HeartRate, s.heart_rate_mean}};
        for (const auto& [curve, mean] : means) {
            if (!Shown(*in.visible, curve)) continue;
            const CurveAxis axis = Axis(curve);
            if (!axis.valid()) continue;
            const int y = CurveY(plot, axis, mean);
            layer.lines.push_back(
                {PlotArea::kLeft, y, plot.right(), y, CurveColour(curve, in.settings->colours), 1});
        }
    }

    // Draws each shown curve's sorted duration line, with samples spread at the mapping's pixels
    // per sample and power passed 10 where the others pass 1. The time-in-zone bars for power or
    // heart rate follow, but only while that curve is shown.
    void Sorted(DisplayLayer& layer) {
        const SortedHistograms& h = cache.Histograms(in.source);
        const double p = in.mapping->pixels_per_sample;
        const std::pair<TripCurve, const SortedHistogram*> lines[] = {
            {TripCurve::Power, &h.power},
            {TripCurve::HeartRate, &h.heart_rate},
            {TripCurve::Speed, &h.speed},
            {TripCurve::Cadence, &h.cadence}};
        for (const auto& [curve, hist] : lines) {
            if (!Shown(*in.visible, curve)) continue;
            CurveAxis axis = Axis(curve);
            if (curve == TripCurve::HeartRate) axis.lo = 0;  // the minimum counts as 0 here
            if (!axis.valid()) continue;
            DisplayCurve line;
            line.colour = CurveColour(curve, in.settings->colours);
            line.pen_width = 2;
            for (const DurationVertex& v :
                 DurationLine(*hist, p, curve == TripCurve::Power ? 10 : 1))
                line.points.push_back({v.x, CurveY(plot, axis, v.level)});
            layer.curves.push_back(std::move(line));
        }
        const bool power = in.sport_type == 0;
        if (!Shown(*in.visible, power ? TripCurve::Power : TripCurve::HeartRate)) return;
        const int zones = CountZonesShown(in.settings->current_zones());
        const ZoneCounts counts = TripZoneCounts(in.source, in.sport_type, *in.zone_bounds, zones);
        for (const ZoneBar& b :
             ZoneBars(counts, zones, plot.bottom(), p, in.source.interval(), n)) {
            layer.rects.push_back(
                {b.x, b.bottom - 15, std::max(b.length, 1), 15, ZoneColour(b.zone)});
            // A bar label starts 3 px inside the bar. If it would cross the plot's right edge, it
            // is set to end 3 px left of the bar instead.
            DisplayText t{b.x + 3, b.bottom - 14, b.label, Colour(kSlotText)};
            t.fit_right = plot.right();
            t.alt_x = b.x - 3;
            layer.texts.push_back(std::move(t));
        }
    }
};

}  // namespace

// Forgets the key as well as every pass and the modelled power, so the next call recomputes
// whatever the trip.
void DisplayCache::Clear() {
    data_ = nullptr;
    count_ = -1;
    series_.reset();
    histograms_.reset();
    stops_.reset();
    modelled_power.clear();
}

// A trip is identified by its record buffer's address and count, not by its contents.
bool DisplayCache::Same(const CurveSource& source) const {
    return source.records.data() == data_ && source.size() == count_;
}

// Every accessor calls this first, and a new trip drops all three passes together.
void DisplayCache::Key(const CurveSource& source) {
    if (Same(source)) return;
    series_.reset();
    histograms_.reset();
    stops_.reset();
    // the modelled power stays while it fits the trip (a window's reopening keys the cache
    // anew); a trip of another length drops it
    if (modelled_power.size() != static_cast<std::size_t>(std::max(source.size(), 0)))
        modelled_power.clear();
    data_ = source.records.data();
    count_ = source.size();
}

// Each accessor computes its pass once per trip. The returned reference stays valid until the trip
// changes or Clear is called.
const DisplaySeries& DisplayCache::Series(const CurveSource& source) {
    Key(source);
    if (!series_) series_ = ComputeDisplaySeries(source);
    return *series_;
}

const SortedHistograms& DisplayCache::Histograms(const CurveSource& source) {
    Key(source);
    if (!histograms_) histograms_ = ComputeSortedHistograms(source);
    return *histograms_;
}

const std::vector<StopMark>& DisplayCache::Stops(const CurveSource& source) {
    Key(source);
    if (!stops_) stops_ = StopMarks(source);
    return *stops_;
}

void DisplayLayer::Clear() {
    rects.clear();
    lines.clear();
    ellipses.clear();
    curves.clear();
    texts.clear();
}

bool DisplayLayer::empty() const {
    return rects.empty() && lines.empty() && ellipses.empty() && curves.empty() && texts.empty();
}

// Only power, cadence, speed and heart rate have running means. Other curves, and every curve
// while running means are off, take the channel values.
std::span<const float> DisplayCurveValues(TripCurve curve, const CurveChannels& channels,
                                          const ViewDisplays& d, DisplayCache& cache,
                                          const CurveSource& source) {
    if (d.running_means) {
        const DisplaySeries& s = cache.Series(source);
        switch (curve) {
            case TripCurve::Power:
                return s.mean_power;
            case TripCurve::Cadence:
                return s.mean_cadence;
            case TripCurve::Speed:
                return s.mean_speed;
            case TripCurve::HeartRate:
                return s.mean_heart_rate;
            default:
                break;
        }
    }
    return CurveValues(curve, channels);
}

void BuildDisplayScene(const DisplaySceneInput& in, const ViewDisplays& d, DisplayCache& cache,
                       DisplayScene& out) {
    out.Clear();
    // Any missing input or an invalid mapping leaves the scene empty.
    if (in.plot.empty() || !in.mapping || !in.mapping->valid || !in.channels || !in.visible ||
        !in.scale || !in.minima || !in.settings || !in.zone_bounds)
        return;
    Builder b{in, cache};
    // The sorted display draws only into the over layer and returns, hiding every other display.
    if (d.sorted) {
        b.Sorted(out.over);
        return;
    }
    if (d.stops) b.Stops(out.under);
    if (d.intervals) b.Intervals(out.under);
    if (d.zone_bands) b.ZoneBands(out.under, d);
    // The zone bands always bring the legend with them.
    if (d.legend || d.zone_bands) b.Legend(out.over);
    if (d.gear) {
        const DisplaySeries& s = cache.Series(in.source);
        b.Curve(out.over, s.gear, CurveAxis{0, 1, 1}, b.Colour(kSlotGear), 1);
    }
    b.Cumulative(out.over, d);
    if (d.running_means) b.MeanLines(out.over);
    if (in.relative_power_hr) b.Relative(out.over);
    // The modelled power is hidden while the running means replace the main curves.
    if (!cache.modelled_power.empty() && !d.running_means)
        b.Curve(out.over, cache.modelled_power, b.Axis(TripCurve::Power), kOrange, 2);
}

}  // namespace vx
