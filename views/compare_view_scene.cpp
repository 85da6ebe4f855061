// The scene of the comparison: axes and labels, the curves of both trips, the legend, the
// stops, and the sorted display of both trips; and the readout of both trips at a position.
#include <algorithm>
#include <cmath>

#include "analysis/evaluation_format.h"
#include "views/colour_slots.h"
#include "views/compare_view_model.h"
#include "views/curve_climb_rate.h"

namespace vx {

namespace {

constexpr std::int32_t kRed = Rgb(255, 0, 0);
constexpr std::int32_t kGreen = Rgb(0, 255, 0);
constexpr std::int32_t kBlue = Rgb(0, 0, 255);
constexpr std::int32_t kYellow = Rgb(255, 255, 0);
constexpr std::int32_t kFuchsia = Rgb(255, 0, 255);
constexpr std::int32_t kDarkRed = Rgb(128, 0, 0);
// slot A draws trip 1 red and trip 2 green, slot B blue and yellow
constexpr std::int32_t kSlotColours[2][2] = {{kRed, kGreen}, {kBlue, kYellow}};
constexpr double kClimbHalfRange = 50;
// Names in both legends are cut to this many characters by Left.
constexpr int kLegendNameChars = 25;
constexpr int kStop2Drop = 60;  // trip 2's stops stand this much lower

// Returns the first n characters, or the whole string when it is shorter; n counts bytes of the
// string.
std::string Left(const std::string& s, std::size_t n) {
    return s.size() > n ? s.substr(0, n) : s;
}

// None and Gear both map to Power, so ParamAxis and ParamValues handle Gear before calling this.
TripCurve CurveOfParam(CompareParam p) {
    switch (p) {
        case CompareParam::HeartRate:
            return TripCurve::HeartRate;
        case CompareParam::Cadence:
            return TripCurve::Cadence;
        case CompareParam::Speed:
            return TripCurve::Speed;
        case CompareParam::ClimbRate:
            return TripCurve::ClimbRate;
        case CompareParam::Torque:
            return TripCurve::Torque;
        default:
            return TripCurve::Power;
    }
}

// The axis of a slot parameter; the climb rate on a fixed half range of 50 m/min, the gear
// 0 .. 1 km/h per 1/min.
CurveAxis ParamAxis(CompareParam p, const CurveScale& scale, const CurveMinima& minima,
                    const DisplayFactors& f) {
    if (p == CompareParam::Gear) return {0, 1, 1};
    if (p == CompareParam::ClimbRate) return {-kClimbHalfRange, kClimbHalfRange, 1};
    return AxisOf(CurveOfParam(p), scale, minima, f);
}

// Gear values come from the trip's gear series; every other parameter reads its curve's channel.
std::span<const float> ParamValues(CompareParam p, const CurveChannels& c,
                                   const std::vector<float>& gear) {
    if (p == CompareParam::Gear) return gear;
    return CurveValues(CurveOfParam(p), c);
}

}  // namespace

// Starts from an empty scene holding only geometry and colours, so with no pair or an empty plot
// the window paints just the background.
void CompareViewModel::BuildScene() {
    TripViewScene& s = scene_;
    s = TripViewScene{};
    s.plot = plot_;
    s.mode = mode_;
    s.background = settings_.colours[kSlotBackground];
    s.grid_colour = settings_.colours[kSlotGrid];
    s.text_colour = settings_.colours[kSlotText];
    if (plot_.empty() || !has_pair()) return;
    const CurveSource a = Source1(), b = Source2();
    const DisplayFactors f = Factors();
    const std::int32_t text = settings_.colours[kSlotText];
    // The mapping is refreshed here so the scene is never drawn with one left from an earlier size
    // or range.
    UpdateMapping();

    s.grid_y = HorizontalGridLines(plot_);
    // Distance ticks are added only when trip 1's window is ok, over the range cut at the window's
    // end.
    if (mode_ == AxisMode::Time)
        s.ticks = TimeAxisTicks(plot_, SpanSource(), mapping_, clock_label_width_);
    else if (window_.ok)
        s.ticks = DistanceAxisTicks(plot_, a, ViewRange{range_.first, window_.end, 0, 0},
                                    f.distance_factor);

    // value labels: the slot parameters on the left (slot B one text height lower), altitude
    // and temperature on the right
    auto label_y = [&](int j) { return ToPixel((10 - j) * plot_.height / 10.0 + 40); };
    // Writes eleven labels from lo in steps of step; offset stacks columns that share one x.
    auto column = [&](int x, int offset, double lo, double step, int precision,
                      std::int32_t colour) {
        for (int j = 0; j <= 10; ++j)
            s.labels.push_back(
                {x, label_y(j), offset, FormatFixed(lo + j * step, 4, precision), colour});
    };
    auto param_column = [&](CompareParam p, int offset, std::int32_t colour) {
        if (p == CompareParam::None) return;
        const CurveAxis axis = ParamAxis(p, scale_, minima_, DisplayFactors{});
        // Gear labels get one decimal since its axis runs from 0 to 1; the others are whole
        // numbers.
        const int precision = p == CompareParam::Gear ? 1 : 0;
        column(5, offset, axis.lo, (axis.hi - axis.lo) / 10, precision, colour);
    };
    // The right label column sits 40 px past the plot width.
    const int right = plot_.width + 40;
    if (!displays_.sorted) {
        param_column(slots_[kSlotA], 0, kRed);
        param_column(slots_[kSlotB], 1, kBlue);
        if (displays_.altitude)
            column(right, 0, minima_[0], (scale_[0] - minima_[0]) / 10.0, 0,
                   settings_.colours[kSlotAltitude]);
        if (displays_.temperature) {
            const double lo = CelsiusToDisplay(-10, f.fahrenheit);
            column(right, 1, lo, CelsiusToDisplay(-5, f.fahrenheit) - lo, 0, kFuchsia);
        }
    }

    DisplayLayer& under = s.displays.under;
    DisplayLayer& over = s.displays.over;
    // Horizontal centre of the whole image; both legends are laid out from it.
    const int centre = (plot_.image_width) / 2;

    if (displays_.sorted) {
        // the duration lines of both trips, trip 1 solid and trip 2 dotted
        const double p = mapping_.pixels_per_sample;
        struct Sorted {
            TripCurve curve;
            const SortedHistogram* h1;
            const SortedHistogram* h2;
            double width;
        };
        const Sorted lines[] = {
            {TripCurve::Power, &sorted1_.power, &sorted2_.power, 10},
            {TripCurve::Cadence, &sorted1_.cadence, &sorted2_.cadence, 1},
            {TripCurve::Speed, &sorted1_.speed, &sorted2_.speed, 1},
            {TripCurve::HeartRate, &sorted1_.heart_rate, &sorted2_.heart_rate, 1}};
        // power, cadence and speed labelled on the left (stacked), heart rate on the right
        constexpr int kStack[3] = {0, 1, -1};
        // Only left columns take a stack offset, so the first shown line is at 0, the second at 1
        // and the third at -1.
        int stacked = 0;
        for (int k = 0; k < 4; ++k) {
            if (!displays_.sorted_flags[static_cast<std::size_t>(k)]) continue;
            const Sorted& l = lines[k];
            CurveAxis axis = AxisOf(l.curve, scale_, minima_, DisplayFactors{});
            if (l.curve == TripCurve::HeartRate) axis.lo = 0;  // drawn from 0 here
            // A line without a valid axis gets neither labels nor curves and takes no stack
            // offset.
            if (!axis.valid()) continue;
            const std::int32_t colour = CurveColour(l.curve, settings_.colours);
            if (l.curve == TripCurve::HeartRate)
                column(right, 0, axis.lo, (axis.hi - axis.lo) / 10, 0, colour);
            else
                column(5, kStack[stacked++], axis.lo, (axis.hi - axis.lo) / 10, 0, colour);
            // t = 0 draws trip 1 solid, t = 1 trip 2 dotted, both in the curve's colour on the
            // same axis.
            for (int t = 0; t < 2; ++t) {
                DisplayCurve line;
                line.colour = colour;
                line.pen_width = 2;
                line.dotted = t == 1;
                for (const DurationVertex& v : DurationLine(t == 0 ? *l.h1 : *l.h2, p, l.width))
                    line.points.push_back({v.x, CurveY(plot_, axis, v.level)});
                over.curves.push_back(std::move(line));
            }
        }
        // legend: name 1 with a solid line sample, name 2 with a dotted one
        for (int t = 0; t < 2; ++t) {
            const int y = t == 0 ? 5 : 25;
            DisplayText name{centre, y, Left(t == 0 ? name1_ : name2_, kLegendNameChars), text};
            name.fit_right = centre;  // ends left of the centre
            name.alt_x = centre - 10;
            over.texts.push_back(std::move(name));
            const int ly = y + 8;
            if (t == 0) {
                over.lines.push_back({centre, ly, centre + 60, ly, text, 2});
            } else {
                // Dashes 3 px long every 8 px over the same 60 px, eight dashes from centre to
                // centre + 56.
                for (int x = centre; x < centre + 60; x += 8)
                    over.lines.push_back({x, ly, x + 3, ly, text, 2});
            }
        }
        // No time or distance curves, stops or slot labels are drawn in the sorted display.
        return;
    }

    // x positions: trip 1 by its own samples, trip 2 by the shift or by its distances
    const DrawnSamples drawn1 = DrawnSamplesOf(a, range_);
    std::vector<int> xs1;
    SampleXPositions(a, mapping_, drawn1, xs1);
    std::int32_t first2 = 1;
    std::vector<int> xs2;
    if (mapping_.valid) {
        if (mode_ == AxisMode::Time) {
            // Position pos.first + k draws trip 2's sample pos.first + k + dt2 at trip 1's x for
            // that position; e.g. dt2 = 30 puts trip 2's sample 130 where trip 1's sample 100 is.
            const ShiftedPositions pos = ShiftedPositionsOf(range_, dt2_, b.size());
            first2 = pos.first + dt2_;
            xs2.resize(static_cast<std::size_t>(pos.count()));
            for (std::int32_t k = 0; k < pos.count(); ++k)
                xs2[static_cast<std::size_t>(k)] = mapping_.X(a, pos.first + k);
        } else {
            // Trip 2's samples inside trip 1's distance window, each placed by its own distance
            // through trip 2's source.
            const DistanceSamples ds = Trip2DistanceSamples(b, window_);
            first2 = ds.first;
            if (!ds.empty()) {
                xs2.resize(static_cast<std::size_t>(ds.last - ds.first + 1));
                for (std::int32_t i = ds.first; i <= ds.last; ++i)
                    xs2[static_cast<std::size_t>(i - ds.first)] = mapping_.X(b, i);
            }
        }
    }
    const std::int32_t last2 = first2 + static_cast<std::int32_t>(xs2.size());  // exclusive

    // xs[k] is the x of sample first + k; a curve with fewer than two points is dropped.
    auto add_curve = [&](std::span<const int> xs, std::int32_t first, std::span<const float> values,
                         const CurveAxis& axis, std::int32_t colour, int pen, TripCurve curve) {
        CurvePolyline line;
        line.curve = curve;
        line.colour = colour;
        line.pen_width = pen;
        CurvePoints(xs, first, values, axis, plot_, true, line.points);
        if (line.points.size() >= 2) s.curves.push_back(std::move(line));
    };

    // stops: trip 1 as in the single-trip view, trip 2 60 px lower
    if (displays_.stops) {
        for (int t = 0; t < 2; ++t) {
            const std::int32_t colour = t == 0 ? kFuchsia : kAqua;
            const int top = PlotArea::kTop + t * kStop2Drop;
            for (const StopMark& m : t == 0 ? stops1_ : stops2_) {
                int x = 0;
                if (t == 0) {
                    // Stops outside the drawn samples are skipped, so xs2 is indexed only for trip
                    // 2 samples that have a position.
                    if (m.sample < drawn1.first || m.sample > drawn1.last) continue;
                    x = mapping_.X(a, m.sample);
                } else {
                    if (m.sample < first2 || m.sample >= last2) continue;
                    x = xs2[static_cast<std::size_t>(m.sample - first2)];
                }
                under.lines.push_back({x, plot_.bottom(), x, top, colour, 1});
                under.ellipses.push_back({x, top, 100, 40, colour});
                under.texts.push_back({x, top - 7, m.label, text, true});
            }
        }
    }

    if (displays_.altitude) {
        const CurveAxis axis = AxisOf(TripCurve::Altitude, scale_, minima_, f);
        add_curve(xs1, drawn1.first, channels1_.altitude, axis, settings_.colours[kSlotAltitude], 2,
                  TripCurve::Altitude);
        // Trip 2's altitude is drawn black on the same axis as trip 1's.
        add_curve(xs2, first2, channels2_.altitude, axis, kBlack, 2, TripCurve::Altitude);
    }
    auto draw_slot = [&](int slot) {
        const CompareParam p = slots_[static_cast<std::size_t>(slot)];
        if (p == CompareParam::None) return;
        // The climb rate is computed into the channels only while a slot shows it: trip 1 over the
        // range clipped to its samples, trip 2 over the samples placed above.
        if (p == CompareParam::ClimbRate) {
            ComputeClimbRate(a, std::max(range_.first, 0), std::min(range_.end, a.size()),
                             channels1_);
            if (!xs2.empty()) ComputeClimbRate(b, first2, last2, channels2_);
        }
        const CurveAxis axis = ParamAxis(p, scale_, minima_, f);
        add_curve(xs1, drawn1.first, ParamValues(p, channels1_, gear1_), axis,
                  kSlotColours[slot][0], 1, CurveOfParam(p));
        add_curve(xs2, first2, ParamValues(p, channels2_, gear2_), axis, kSlotColours[slot][1], 1,
                  CurveOfParam(p));
    };
    // Curves are added in the order altitude, slot A, temperature, slot B.
    draw_slot(kSlotA);
    if (displays_.temperature) {
        const CurveAxis axis = AxisOf(TripCurve::Temperature, scale_, minima_, f);
        add_curve(xs1, drawn1.first, channels1_.temperature, axis, kFuchsia, 1,
                  TripCurve::Temperature);
        add_curve(xs2, first2, channels2_.temperature, axis, kAqua, 1, TripCurve::Temperature);
    }
    draw_slot(kSlotB);

    // legend at the top centre: the names, then the colour pairs in four columns
    static constexpr std::int32_t kPairs[4][2] = {
        {kRed, kGreen}, {kBlue, kYellow}, {kFuchsia, kAqua}, {kDarkRed, kBlack}};
    for (int t = 0; t < 2; ++t) {
        const int y = t == 0 ? 5 : 25;
        DisplayText name{centre, y, Left(t == 0 ? name1_ : name2_, kLegendNameChars), text};
        name.fit_right = centre;
        name.alt_x = centre - 10;
        over.texts.push_back(std::move(name));
        for (int c = 0; c < 4; ++c)
            over.rects.push_back({centre + 25 * c, y + 6, 20, 5, kPairs[c][t]});
    }
}

// Rebuilds only when Invalidate was called since the last build; the returned scene's contents
// change on the next rebuild.
const TripViewScene& CompareViewModel::Scene() {
    if (dirty_) BuildScene();
    dirty_ = false;
    return scene_;
}

PairReadout CompareViewModel::ReadoutAt(int x) const {
    PairReadout r;
    // An empty, invalid readout with no pair, no valid mapping, a position outside the plot or the
    // sorted display shown.
    if (!has_pair() || !mapping_.valid || !InPlot(x) || displays_.sorted) return r;
    const CurveSource a = Source1(), b = Source2();
    if (mode_ == AxisMode::Time) {
        const std::int32_t e = SampleAt(x);
        // Positions past trip 1's last sample, size - 1, leave sample1 empty; trip 2's sample
        // comes from the position and dt2.
        if (e <= a.size() - 1) r.sample1 = e;
        r.sample2 = ShiftedSample(e, dt2_, b.size());
    } else {
        const double d = mapping_.distance_start + (x - PlotArea::kLeft) / mapping_.pixels_per_km;
        // The first sample from 1 on whose distance reaches d, or none when the trip ends before
        // d; a linear scan over the trip for each call.
        auto at = [d](const CurveSource& src) -> std::optional<std::int32_t> {
            for (std::int32_t i = 1; i < src.size(); ++i)
                if (SampleDistance(src, i) >= d) return i;
            return std::nullopt;
        };
        r.sample1 = at(a);
        r.sample2 = at(b);
    }
    // Each trip's seconds use its own interval, so trips with different intervals give different
    // times for one position.
    if (r.sample1) r.seconds1 = static_cast<std::int64_t>(*r.sample1) * ViewInterval(a);
    if (r.sample2) r.seconds2 = static_cast<std::int64_t>(*r.sample2) * ViewInterval(b);
    const DisplayFactors f = Factors();
    for (int slot = 0; slot < 2; ++slot) {
        PairReadout::Slot& out = r.slots[static_cast<std::size_t>(slot)];
        out.param = slots_[static_cast<std::size_t>(slot)];
        if (out.param == CompareParam::None) continue;
        // Values are scaled by the axis factor for the current units, the same axis the curves are
        // drawn on.
        const double factor = ParamAxis(out.param, scale_, minima_, f).factor;
        auto value = [&](const CurveChannels& c, const std::vector<float>& gear,
                         std::optional<std::int32_t> i) -> std::optional<double> {
            if (!i) return std::nullopt;
            const std::span<const float> v = ParamValues(out.param, c, gear);
            // An index past the channel's end or a non-finite value gives no value.
            if (static_cast<std::size_t>(*i) >= v.size()) return std::nullopt;
            const double x = v[static_cast<std::size_t>(*i)] * factor;
            return std::isfinite(x) ? std::optional<double>(x) : std::nullopt;
        };
        out.value1 = value(channels1_, gear1_, r.sample1);
        out.value2 = value(channels2_, gear2_, r.sample2);
    }
    // Valid when at least one trip has a sample at the position.
    r.valid = r.sample1.has_value() || r.sample2.has_value();
    return r;
}

}  // namespace vx
