// The single-trip view's optional displays and the tools that choose a stretch: the commands
// of the command strip that switch them, and the display items of each redraw.
#include <algorithm>

#include "views/trip_view_model.h"

#include "analysis/power_model.h"

namespace vx {

// Gathers the view's current state into one DisplaySceneInput and lets BuildDisplayScene fill
// scene_.displays. BuildScene calls it after the curves, with the same drawn samples and xs_, so
// the displays line up with the curves.
void TripViewModel::BuildDisplays(const DrawnSamples& drawn) {
    DisplaySceneInput in;
    in.source = Source();
    in.channels = &channels_;
    in.plot = plot_;
    in.mapping = &mapping_;
    in.range = range_;
    in.drawn = drawn;
    in.xs = xs_;
    in.visible = &visible_;
    in.relative_power_hr = relative_power_hr_;
    in.scale = &trip_.curve_scale;
    in.minima = &settings_.curve_min;
    in.factors = Factors();
    in.settings = &settings_;
    in.zone_bounds = &trip_.zone_bounds;
    // The sport type is read from the first record, so the trip must have at least one record
    // here.
    in.sport_type = NormalizeSportType(trip_.records[0].interval_no);
    in.group_columns = group_columns_;
    in.text = text_measure_;
    BuildDisplayScene(in, displays_, display_cache_, scene_.displays);
}

// Equal displays change nothing. A change of sorted goes through ToggleSorted so that its side
// effects apply: curve visibility, the time axis and the whole trip. The other fields of d are
// taken over first.
Repaint TripViewModel::SetDisplays(const ViewDisplays& d) {
    if (d == displays_) return Repaint::None;
    if (d.sorted != displays_.sorted) {
        displays_.sorted = !d.sorted;  // ToggleSorted flips it back
        ViewDisplays rest = d;
        rest.sorted = displays_.sorted;
        displays_ = rest;
        return ToggleSorted();
    }
    displays_ = d;
    // Running means and the relative power/heart-rate display exclude each other.
    // SetRelativePowerHr clears running_means when switching the other way.
    if (displays_.running_means) relative_power_hr_ = false;
    Invalidate();
    return Repaint::Scene;
}

Repaint TripViewModel::ToggleSorted() {
    const std::uint8_t sport = NormalizeSportType(trip_.records[0].interval_no);
    // For sport types 0 and 1, power and heart rate are forced visible and the relative display is
    // switched off, whichever way sorted flips.
    if (sport == 0 || sport == 1) {
        Shown(visible_, TripCurve::Power) = true;
        Shown(visible_, TripCurve::HeartRate) = true;
        relative_power_hr_ = false;
    }
    displays_.sorted = !displays_.sorted;
    // Entering the sorted display shows the whole trip on a time axis and drops any marker picking
    // in progress.
    if (displays_.sorted) {
        mode_ = AxisMode::Time;
        interaction_ = Interaction::Idle;
        ClearMarkers();
        range_ = WholeTrip(Source());
    }
    UpdateMapping();
    Invalidate();
    return Repaint::Scene;
}

Repaint TripViewModel::SetRelativePowerHr(bool on) {
    if (on == relative_power_hr_) return Repaint::None;
    relative_power_hr_ = on;
    if (on) displays_.running_means = false;
    Invalidate();
    return Repaint::Scene;
}

Repaint TripViewModel::SetModelledPower(std::vector<float> smoothed_power) {
    display_cache_.modelled_power = std::move(smoothed_power);
    Invalidate();
    return Repaint::Scene;
}

// With keep false the modelled curve is drawn for one scene only, because BuildScene clears it
// after using it. The model runs from sample 1 to the end of the trip.
Repaint TripViewModel::ShowModelledPower(const PowerModelParams& params, bool keep) {
    modelled_power_once_ = !keep;
    const CurveSource src = Source();
    PowerModelRun run;
    ComputeModelPowerRange(src.records, src.size(), channels_.altitude_mean, params, 1, src.size(),
                           run);
    return SetModelledPower(std::move(run.smoothed_power));
}

// The stretch becomes the chosen section and the view zooms to its range, with the end kept at
// least one past the first sample. Markers are then set at the section's ends, the start marker no
// further left than x 36.
void TripViewModel::ChooseStretch(const ChosenStretch& c) {
    section_ = {c.first, c.last};
    section_chosen_ = true;
    interaction_ = Interaction::Idle;
    ClearMarkers();
    ViewRange r = range_;
    r.first = std::max(c.range_first, 0);
    r.end = std::max(c.range_end, r.first + 1);
    WidenRange(Source(), r);
    SyncDistanceWindow(Source(), r);
    SetRange(r);
    overlay_.start_marker_x = std::max(mapping_.X(Source(), c.first), 36);
    overlay_.end_marker_x = mapping_.X(Source(), c.last);
}

// force_search_ is reset by Open. Only a Found result moves the view to the stretch found.
ForceSearchResult TripViewModel::SearchForceZone() {
    ChosenStretch c;
    const ForceSearchResult r =
        force_search_.Next(Source(), settings_.current_zones(), channels_, &c);
    if (r == ForceSearchResult::Found) ChooseStretch(c);
    return r;
}

// Returns false and leaves the view unchanged when LongestPedallingStretch finds no stretch.
bool TripViewModel::ChooseLongestPedallingStretch() {
    const std::optional<ChosenStretch> c = LongestPedallingStretch(Source());
    if (!c) return false;
    ChooseStretch(*c);
    return true;
}

}  // namespace vx
