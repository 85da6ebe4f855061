/*
 * Holds the state of the single-trip view: range, x mapping, visible curves, prepared channels,
 * markers and the settings panel. It turns user actions into state changes plus a Repaint or
 * ViewUpdate that tells the caller what to redraw. Open prepares the channels the curves are drawn
 * from. Close marks the view fresh, so the next Open resets range, visibility and section. Methods
 * that change the picture call Invalidate, and Scene rebuilds only while dirty_ is set. Mouse and
 * key input share one marker state: interaction_ selects zoom or section picking, and key_pointer_
 * records where a key move placed the pointer.
 */
#include "views/trip_view_model.h"

#include <algorithm>

#include "trip/deo_file.h"
#include "views/colour_slots.h"
#include "views/curve_climb_rate.h"
#include "views/curve_force_zones.h"
#include "views/sample_confirm.h"

namespace vx {

namespace {

constexpr int kDefaultPanelBand = 40;  // a right click this close to the top shows SB_GRUND
constexpr int kPageBackBand = 25;      // clicks left of this page backward
constexpr int kPageForwardBand = 20;   // clicks this close to the right edge page forward
// The start marker is never placed left of this x.
constexpr int kStartMarkerMinX = 36;
// The curve types whose smoothing an F1 digit sets.
constexpr int kSmoothedByF1[] = {kCurvePower, kCurveCadence, kCurveSpeed, kCurveHeartRate};

std::uint8_t HeaderSportType(const Trip& trip) {
    return NormalizeSportType(trip.records[0].interval_no);
}

}  // namespace

// The range starts as the whole trip; Open sets it again when the view is fresh.
TripViewModel::TripViewModel(Trip& trip, Settings& settings) : trip_(trip), settings_(settings) {
    range_ = WholeTrip(Source());
}

void TripViewModel::Open() {
    const CurveSource src = Source();
    MarkForceZones(src, settings_.current_zones(), channels_);
    // the modelled power stays drawn over the same trip until F9 switches it off
    std::vector<float> modelled;
    // fresh_ means the view was closed in between, so the previous modelled power is dropped with
    // the rest of the cache.
    if (!fresh_) modelled = std::move(display_cache_.modelled_power);
    display_cache_.Clear();
    display_cache_.modelled_power = std::move(modelled);
    force_search_.Reset();
    // The scale is validated before the channels are prepared. The altitude scale and minimum are
    // then replaced by the axis taken from the prepared altitude channel.
    ValidateCurveScale(trip_.curve_scale);
    PrepareChannels(src, settings_.smoothing, Factors().altitude_factor, channels_);
    if (channels_.altitude_axis) {
        trip_.curve_scale[0] = channels_.altitude_axis->max;
        settings_.curve_min[0] = channels_.altitude_axis->min;
    }
    // Only a fresh view starts on the whole trip with default visibility and no section. Reopening
    // without a Close keeps the previous range.
    if (fresh_) {
        range_ = WholeTrip(src);
        ApplyFreshTripVisibility(HeaderSportType(trip_), settings_.view_flags, visible_);
        ForgetSection();
        fresh_ = false;
    }
    WidenRange(src, range_);
    mode_ = AxisMode::Time;
    interaction_ = Interaction::Idle;
    relative_power_hr_ = false;
    // Keeps the keyboard cursor on a drawable sample, 1 .. n-1. It becomes 1 when the trip has one
    // sample or none.
    cursor_ = std::clamp(cursor_, 1, std::max(src.size() - 1, 1));
    keys_.Reset();
    ClearMarkers();
    UpdateMapping();
    Invalidate();
}

// The same size does nothing; otherwise the plot area and the mapping follow the new image.
void TripViewModel::SetImageSize(int width, int height) {
    if (plot_.image_width == width && plot_.image_height == height) return;
    plot_ = PlotAreaOf(width, height);
    UpdateMapping();
    Invalidate();
}

void TripViewModel::SetClockLabelWidth(int width) {
    if (width == clock_label_width_) return;
    clock_label_width_ = width;
    Invalidate();
}

void TripViewModel::SetTextMeasure(TextMeasure measure) {
    text_measure_ = std::move(measure);
    Invalidate();
}

void TripViewModel::SetGroupColumns(bool group) {
    if (group == group_columns_) return;
    group_columns_ = group;
    Invalidate();
}

void TripViewModel::UpdateMapping() {
    mapping_ = XMappingOf(plot_, Source(), range_, mode_);
}

void TripViewModel::SetRange(const ViewRange& range) {
    range_ = range;
    UpdateMapping();
    Invalidate();
}

// The returned reference stays the same object for the model's lifetime, and its contents change
// at the next rebuild.
const TripViewScene& TripViewModel::Scene() {
    if (dirty_) BuildScene();
    dirty_ = false;
    return scene_;
}

void TripViewModel::BuildScene() {
    const CurveSource src = Source();
    const DisplayFactors factors = Factors();
    // Range, scale and mapping are brought up to date before any axis item or curve is measured
    // from them.
    WidenRange(src, range_);
    AdjustScaleForRedraw(trip_.curve_scale, visible_);
    UpdateMapping();

    TripViewScene& s = scene_;
    s.plot = plot_;
    s.mode = mode_;
    s.background = settings_.colours[kSlotBackground];
    s.grid_colour = settings_.colours[kSlotGrid];
    s.text_colour = settings_.colours[kSlotText];
    s.grid_y.clear();
    s.ticks.clear();
    s.labels.clear();
    s.climb_zero_y.reset();
    s.thresholds.clear();
    // An empty plot gets no curves or displays but keeps its colours and the axis items cleared
    // above.
    if (plot_.empty()) {
        s.curves.clear();
        s.displays.Clear();
        return;
    }

    s.grid_y = HorizontalGridLines(plot_);
    s.ticks = mode_ == AxisMode::Time
                  ? TimeAxisTicks(plot_, src, mapping_, clock_label_width_)
                  : DistanceAxisTicks(plot_, src, range_, factors.distance_factor);
    // the sorted display draws heart rate from 0, so its axis is labelled from 0 as well
    CurveMinima label_minima = settings_.curve_min;
    if (displays_.sorted) label_minima[4] = 0;
    const ValueLabelInput labels{&trip_.curve_scale, &label_minima,      &visible_,
                                 &settings_.colours, relative_power_hr_, factors.fahrenheit};
    s.labels = ValueLabels(plot_, labels);

    // Climb rate is computed only for the shown range, and only while its curve is visible.
    if (Shown(visible_, TripCurve::ClimbRate))
        ComputeClimbRate(src, range_.first, std::min(range_.end, src.size()), channels_);
    const DrawnSamples drawn = DrawnSamplesOf(src, range_);
    SampleXPositions(src, mapping_, drawn, xs_);

    // Polylines in s.curves are reused in draw order and trimmed afterwards, so their point
    // vectors keep their capacity between redraws.
    std::size_t used = 0;
    for (TripCurve curve : kCurveDrawOrder) {
        // The sorted display draws no curves, and the relative power/heart-rate display takes the
        // place of the power and heart-rate curves.
        if (!Shown(visible_, curve) || displays_.sorted) continue;
        if (relative_power_hr_ && (curve == TripCurve::Power || curve == TripCurve::HeartRate))
            continue;
        if (used == s.curves.size()) s.curves.emplace_back();
        CurvePolyline& line = s.curves[used++];
        line.curve = curve;
        line.colour = CurveColour(curve, settings_.colours);
        line.pen_width = CurvePenWidth(curve);
        const CurveAxis axis = AxisOf(curve, trip_.curve_scale, settings_.curve_min, factors);
        CurvePoints(xs_, drawn.first,
                    DisplayCurveValues(curve, channels_, displays_, display_cache_, src), axis,
                    plot_, group_columns_, line.points);
        // The climb-rate zero line uses the same axis as its curve and is drawn in its colour.
        if (curve == TripCurve::ClimbRate && axis.valid()) {
            s.climb_zero_y = CurveY(plot_, axis, 0);
            s.climb_zero_colour = line.colour;
        }
    }
    s.curves.resize(used);
    s.thresholds = ThresholdMarks(plot_, labels, thresholds_);
    BuildDisplays(drawn);
    // A modelled power shown with keep false is dropped after this one build.
    if (modelled_power_once_) {
        display_cache_.modelled_power.clear();
        modelled_power_once_ = false;
    }
}

// The distance axis needs a non-zero trip distance; ShowDistanceAxis does nothing otherwise.
bool TripViewModel::DistanceAxisAvailable() const {
    return TripDistance(Source()) != 0;
}

Repaint TripViewModel::ShowDistanceAxis() {
    if (!DistanceAxisAvailable()) return Repaint::None;
    mode_ = AxisMode::Distance;
    interaction_ = Interaction::Idle;
    ClearMarkers();
    SyncDistanceWindow(Source(), range_);
    SetRange(range_);
    return Repaint::Scene;
}

Repaint TripViewModel::ShowTimeAxis() {
    mode_ = AxisMode::Time;
    SetRange(range_);
    return Repaint::Scene;
}

Repaint TripViewModel::ShowWholeTrip() {
    interaction_ = Interaction::Idle;
    ClearMarkers();
    SetRange(WholeTrip(Source()));
    return Repaint::Scene;
}

Repaint TripViewModel::PageBackward() {
    ViewRange r = range_;
    vx::PageBackward(Source(), mode_, r);
    SetRange(r);
    return Repaint::Scene;
}

Repaint TripViewModel::PageForward() {
    ViewRange r = range_;
    vx::PageForward(Source(), mode_, r);
    SetRange(r);
    return Repaint::Scene;
}

Repaint TripViewModel::ZoomIn() {
    ViewRange r = range_;
    // vx::ZoomIn reports whether the range could be narrowed; if not, nothing is repainted.
    if (!vx::ZoomIn(Source(), mode_, r)) return Repaint::None;
    SetRange(r);
    return Repaint::Scene;
}

Repaint TripViewModel::ZoomOut() {
    ViewRange r = range_;
    vx::ZoomOut(Source(), mode_, r);
    SetRange(r);
    return Repaint::Scene;
}

// Zoom picking starts only on the time axis, at the first shown sample clamped to 1 .. n-1. It
// asks only for an overlay repaint, because the curves are unchanged.
Repaint TripViewModel::StartZoomSelection() {
    if (mode_ != AxisMode::Time) return Repaint::None;
    interaction_ = Interaction::ZoomStart;
    cursor_ = std::clamp(std::max(range_.first, 1), 1, std::max(Source().size() - 1, 1));
    ClearMarkers();
    ShowCursorReadouts(cursor_, PointerXOfSample(mapping_, cursor_) + 1);
    return Repaint::Overlay;
}

Repaint TripViewModel::StartSectionSelection() {
    // Section picking reuses the zoom start and then changes the interaction, so it too needs the
    // time axis.
    if (StartZoomSelection() == Repaint::None) return Repaint::None;
    interaction_ = Interaction::SectionStart;
    return Repaint::Overlay;
}

Repaint TripViewModel::SetCurveShown(TripCurve curve, bool shown) {
    Shown(visible_, curve) = shown;
    Invalidate();
    return Repaint::Scene;
}

Repaint TripViewModel::ToggleCurve(TripCurve curve) {
    return SetCurveShown(curve, !Shown(visible_, curve));
}

void TripViewModel::ApplyVisibilityAsDefault() {
    // The current visibility is stored in the settings' view flags, which ApplyFreshTripVisibility
    // reads for fresh views.
    settings_.view_flags = StoreDefaultVisibility(settings_.view_flags, visible_);
}

void TripViewModel::ShowTripSummary(const SummaryLabels& labels) {
    summary_.ShowTrip(trip_, settings_, labels);
}

std::optional<CurveSettingsForm> TripViewModel::OpenCurveSettings(int curve_type) {
    // The smoothing level at opening is kept so DiscardCurveSettings can restore it. With no form
    // returned, panel_ is empty and ChooseSmoothing and DiscardCurveSettings do nothing.
    panel_ = CurveSettingsFormOf(curve_type, {&visible_, &trip_.curve_scale, &settings_.curve_min,
                                              &thresholds_, &settings_.smoothing});
    if (panel_) panel_smoothing_at_open_ = panel_->smoothing_level;
    return panel_;
}

Repaint TripViewModel::ChooseSmoothing(int level) {
    if (!panel_ || !panel_->has_smoothing) return Repaint::None;
    // The level takes effect at once as a preview. It is clamped to 0 .. entries-1, so 7 with 5
    // entries becomes 4, then stored in the settings and the curve recomputed.
    level = std::clamp(level, 0, panel_->smoothing_entries - 1);
    panel_->smoothing_level = level;
    settings_.smoothing[static_cast<std::size_t>(panel_->curve_type)] = level;
    RecomputeCurve(Source(), panel_->curve_type, settings_.smoothing, channels_);
    Invalidate();
    return Repaint::Scene;
}

FormCheck TripViewModel::AcceptCurveSettings(const CurveSettingsForm& form) {
    const FormCheck check = AcceptCurveSettingsForm(
        form,
        {&visible_, &trip_.curve_scale, &settings_.curve_min, &thresholds_, &settings_.smoothing});
    // A failed check returns early. On success the changed smoothing is applied, the trip's scale
    // becomes the default scale, and the trip is marked for rewriting.
    if (!check.ok) return check;
    const auto type = static_cast<std::size_t>(form.curve_type);
    if (form.has_smoothing && form.smoothing_level != settings_.smoothing[type]) {
        settings_.smoothing[type] =
            std::clamp(form.smoothing_level, 0, std::max(form.smoothing_entries - 1, 0));
        RecomputeCurve(Source(), form.curve_type, settings_.smoothing, channels_);
    }
    settings_.curve_scale = trip_.curve_scale;
    trip_.rewrite_pending = true;
    panel_.reset();
    Invalidate();
    return check;
}

Repaint TripViewModel::DiscardCurveSettings() {
    if (!panel_) return Repaint::None;
    const auto type = static_cast<std::size_t>(panel_->curve_type);
    // The curve is recomputed only when a preview changed the smoothing since the panel opened.
    const bool changed =
        panel_->has_smoothing && settings_.smoothing[type] != panel_smoothing_at_open_;
    if (changed) {
        settings_.smoothing[type] = panel_smoothing_at_open_;
        RecomputeCurve(Source(), panel_->curve_type, settings_.smoothing, channels_);
        Invalidate();
    }
    panel_.reset();
    return changed ? Repaint::Scene : Repaint::None;
}

bool TripViewModel::marker_shown() const {
    // Markers exist only on the time axis while zoom or section picking is in progress.
    return mode_ == AxisMode::Time && interaction_ != Interaction::Idle;
}

SportButtons TripViewModel::sport_buttons() const {
    return SportButtonsOf(HeaderSportType(trip_));
}

bool TripViewModel::AtKeyPointer(int x, int y) const {
    return key_pointer_ && key_pointer_->x == x && key_pointer_->y == y;
}

void TripViewModel::ClearMarkers() {
    key_pointer_.reset();
    overlay_.start_marker_x.reset();
    overlay_.end_marker_x.reset();
    overlay_.time_text.clear();
    overlay_.start_diff_text.clear();
}

void TripViewModel::ShowCursorReadouts(std::int32_t sample, int marker_x) {
    const CurveSource src = Source();
    const double df = Factors().distance_factor;
    cursor_ = sample;
    overlay_.time_text = CursorTimeText(src, sample, df);
    // In the end phase the marker is the end marker and the text shows the difference from
    // choice_start_. Otherwise it is the start marker, kept at or right of kStartMarkerMinX.
    if (interaction_ == Interaction::ZoomEnd || interaction_ == Interaction::SectionEnd) {
        overlay_.end_marker_x = marker_x;
        overlay_.start_diff_text = StartDifferenceText(src, sample, choice_start_, df);
    } else {
        overlay_.start_marker_x = std::max(marker_x, kStartMarkerMinX);
        overlay_.start_diff_text.clear();
    }
}

void TripViewModel::ConfirmSample(std::int32_t sample, ViewUpdate& update) {
    const auto zoom_to = [this](const ViewRange& r) {
        ClearMarkers();
        SetRange(r);
    };
    // When ConfirmChoiceSample returns true, ChooseSectionPicks decides between the SectionChosen
    // request and none. zoom_to clears the markers before setting the new range.
    if (ConfirmChoiceSample(sample, Source(), range_, interaction_, choice_start_, update.repaint,
                            zoom_to))
        update.request = ChooseSectionPicks(choice_start_, sample) ? ViewRequest::SectionChosen
                                                                   : ViewRequest::None;
}

ViewUpdate TripViewModel::MouseDown(int x, int y, MouseButton button) {
    ViewUpdate update;
    // A right click in the top band shows the default panel at the click. Any other click hides
    // that panel first.
    if (button == MouseButton::Right && y < kDefaultPanelBand) {
        overlay_.default_panel_shown = true;
        overlay_.default_panel_x = x;
        overlay_.default_panel_y = y;
        update.repaint = Repaint::Overlay;
        return update;
    }
    if (overlay_.default_panel_shown) {
        overlay_.default_panel_shown = false;
        update.repaint = Repaint::Overlay;
    }
    if (button != MouseButton::Left) return update;
    if (marker_shown()) {
        // a click where a key move left the pointer takes the keyboard cursor's sample
        const std::int32_t s =
            AtKeyPointer(x, y) ? cursor_ : SampleAtX(plot_, mapping_, Source(), x);
        // The marker x is kept inside the image. With width 800, x 790 becomes 787, and an x left
        // of PlotArea::kLeft becomes kLeft.
        int mx = std::max(x, PlotArea::kLeft);
        if (mx > plot_.image_width - 15) mx = plot_.image_width - 13;
        ShowCursorReadouts(s, mx);
        ConfirmSample(s, update);
        return update;
    }
    // While idle, clicks at the left or right edge page the view. Picking on the distance axis
    // shows no marker and ignores clicks.
    if (interaction_ != Interaction::Idle) return update;
    if (x < kPageBackBand)
        update.repaint = PageBackward();
    else if (x > plot_.image_width - kPageForwardBand)
        update.repaint = PageForward();
    return update;
}

ViewUpdate TripViewModel::MouseMove(int x, int y) {
    ViewUpdate update;
    if (!marker_shown()) return update;
    // the pointer placed by a key move reports itself: the keyboard cursor stays
    if (AtKeyPointer(x, y)) return update;
    // Any other pointer position hands the cursor back to the mouse.
    key_pointer_.reset();
    int mx = std::max(x, PlotArea::kLeft);
    if (mx > plot_.image_width - 15) mx = plot_.image_width - 13;
    ShowCursorReadouts(SampleAtX(plot_, mapping_, Source(), x), mx);
    update.repaint = Repaint::Overlay;
    return update;
}

ViewUpdate TripViewModel::KeyDown(ViewKey key, int digit) {
    const KeyOutcome k = keys_.Press(
        key, digit,
        {mode_ == AxisMode::Time, marker_shown(), interaction_ == Interaction::SectionEnd});
    ViewUpdate update;
    update.consumed = k.consumed;
    switch (k.command) {
        case KeyCommand::None:
            break;
        case KeyCommand::SetSmoothing:
            // The F1 digit goes to all four F1 types, and each curve is recomputed.
            for (int type : kSmoothedByF1) {
                settings_.smoothing[static_cast<std::size_t>(type)] = k.value;
                RecomputeCurve(Source(), type, settings_.smoothing, channels_);
            }
            Invalidate();
            update.repaint = Repaint::Scene;
            break;
        case KeyCommand::MetreTripStart:
            update.request = ViewRequest::MetreTripStart;
            break;
        case KeyCommand::MetreTripPart:
            update.request = ViewRequest::MetreTripPart;
            break;
        case KeyCommand::MetreTripEnd:
            update.request = ViewRequest::MetreTripEnd;
            break;
        case KeyCommand::Help:
            update.request = ViewRequest::Help;
            break;
        case KeyCommand::ThresholdLinesOff:
            // Every threshold line is switched off; none is removed.
            for (auto& pair : thresholds_)
                for (ThresholdLine& line : pair) line.on = false;
            Invalidate();
            update.repaint = Repaint::Scene;
            break;
        case KeyCommand::DiaryStatistics:
            update.request = ViewRequest::DiaryStatistics;
            break;
        case KeyCommand::NoteText:
            update.request = ViewRequest::NoteText;
            break;
        case KeyCommand::HideModelledPower:
            display_cache_.modelled_power.clear();
            Invalidate();
            update.repaint = Repaint::Scene;
            break;
        case KeyCommand::MoveCursor: {
            // The cursor steps by value and stays within 1 .. n-1. The pointer moves to the new
            // sample at mid height and is remembered, so the mouse move this causes keeps the
            // keyboard cursor.
            const std::int32_t last = std::max(Source().size() - 1, 1);
            const std::int32_t s = std::clamp(cursor_ + k.value, 1, last);
            const int px = PointerXOfSample(mapping_, s);
            ShowCursorReadouts(s, px);
            update.pointer = PixelPoint{px, plot_.image_height / 2};
            key_pointer_ = update.pointer;
            update.repaint = Repaint::Overlay;
            break;
        }
        case KeyCommand::ConfirmCursor:
            ConfirmSample(cursor_, update);
            break;
    }
    return update;
}

void TripViewModel::Close() {
    // The next Open starts on the whole trip with default visibility and drops the modelled power.
    // panel_ is dropped as it is, so a previewed smoothing level stays in the settings.
    fresh_ = true;
    interaction_ = Interaction::Idle;
    ClearMarkers();
    overlay_.default_panel_shown = false;
    panel_.reset();
}

}  // namespace vx
