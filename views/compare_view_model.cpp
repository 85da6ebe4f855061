/*
 * Holds the state of a two-trip comparison and turns user actions into changes of it. SetPair
 * takes both trips over, builds their curve channels, gear series, sorted histograms and stop
 * marks, and resets axis, range, slots, shift and displays. Most actions return a Repaint telling
 * the window what to repaint and end in SetRange or Invalidate. SetRange recomputes the x mapping
 * from plot_, range_ and mode_, while Invalidate only marks the scene dirty for the next Scene
 * call. Navigation works on a copy of range_ that is then committed, and the mouse handlers read
 * positions through mapping_ into the overlay.
 */
#include "views/compare_view_model.h"

#include <algorithm>
#include <cstdlib>

#include "analysis/evaluation_format.h"
#include "analysis/zone_shares.h"
#include "views/sample_confirm.h"
#include "views/view_displays.h"

namespace vx {

namespace {

// The four curve types that an F1-then-digit sequence sets the smoothing of; SmoothingKey writes
// the same level into each and recomputes both trips' channels for it.
constexpr int kSmoothedByF1[] = {kCurvePower, kCurveCadence, kCurveSpeed, kCurveHeartRate};
constexpr int kRightMargin = 15;  // mouse positions this close to the right edge are ignored
// Section ranges start at a multiple of this many samples; e.g. a section from sample 125 gives a
// shown range starting at 120.
constexpr std::int32_t kSectionGrid = 60;

}  // namespace

// Holds the settings by reference: the smoothing and axis values written here land in the caller's
// object, which must outlive the model.
CompareViewModel::CompareViewModel(Settings& settings) : settings_(settings) {}

// Zero before a pair is set; otherwise PairSpan of both sample counts, the length the time axis
// covers when both trips are shown whole.
std::int32_t CompareViewModel::span() const {
    return has_pair() ? PairSpan(Source1().size(), Source2().size()) : 0;
}

// Takes trip 2's source only when it is strictly longer, so a tie keeps trip 1; either way the
// interval is trip 1's.
CurveSource CompareViewModel::SpanSource() const {
    const CurveSource a = Source1(), b = Source2();
    CurveSource s = b.size() > a.size() ? b : a;
    s.sample_interval_s = a.sample_interval_s;  // positions are counted in trip 1's samples
    return s;
}

// Rebuilds the per-trip series from the current settings and needs trip1_ and trip2_ set; both
// trips use one altitude factor so their altitude channels share a unit.
void CompareViewModel::PrepareAll() {
    const double af = Factors().altitude_factor;
    const CurveSource a = Source1(), b = Source2();
    PrepareChannels(a, settings_.smoothing, af, channels1_);
    PrepareChannels(b, settings_.smoothing, af, channels2_);
    gear1_ = GearSeries(a);
    gear2_ = GearSeries(b);
    sorted1_ = ComputeSortedHistograms(a);
    sorted2_ = ComputeSortedHistograms(b);
    stops1_ = StopMarks(a);
    stops2_ = StopMarks(b);
    // With a common altitude axis for the pair, entry 0 of scale_ and minima_ is replaced by it;
    // otherwise the values copied in SetPair stay.
    if (const auto axis = PairAltitudeAxis(a, b, af)) {
        scale_[0] = axis->max;
        minima_[0] = axis->min;
    }
}

void CompareViewModel::SetPair(Trip trip1, Trip trip2) {
    trip1_ = std::make_unique<Trip>(std::move(trip1));
    trip2_ = std::make_unique<Trip>(std::move(trip2));
    // the views' axis maxima as trip 1 carries them, checked; the minima of the settings
    scale_ = trip1_->curve_scale;
    ValidateCurveScale(scale_);
    minima_ = settings_.curve_min;
    // Runs after scale_ and minima_ are copied, because it overwrites their altitude entry with
    // the pair's own axis; the reverse order would lose that axis.
    PrepareAll();
    // Only stored for the window's warning; positions are still counted in trip 1's samples
    // through SpanSource.
    intervals_differ_ = SampleIntervalsDiffer(Source1(), Source2());
    mode_ = AxisMode::Time;
    interaction_ = Interaction::Idle;
    dt2_ = 0;
    active_ = kSlotA;
    slots_ = {CompareParam::None, CompareParam::None};
    // Trip 1 must have at least one record: power when its first record's sport type normalises to
    // 0, heart rate for any other value.
    slots_[kSlotA] = NormalizeSportType(trip1_->records[0].interval_no) == 0
                         ? CompareParam::Power
                         : CompareParam::HeartRate;
    displays_.altitude = true;
    displays_.sorted = false;
    displays_.sorted_flags = {true, true, true, true};
    summary1_.Hide();
    summary2_.Hide();
    section_ = {0, 0};
    f1_pending_ = false;
    panel_.reset();
    ClearMarkers();
    // Starts on the whole span from sample 1; the range is widened to SpanSource and the distance
    // window synced to trip 1 before the mapping is derived from it.
    range_ = {1, span(), 0, 0};
    WidenRange(SpanSource(), range_);
    SyncDistanceWindow(Source1(), range_);
    UpdateMapping();
    Invalidate();
}

// An unchanged size returns early so repeated resize events force no rebuild.
void CompareViewModel::SetImageSize(int width, int height) {
    if (plot_.image_width == width && plot_.image_height == height) return;
    plot_ = PlotAreaOf(width, height);
    UpdateMapping();
    Invalidate();
}

// Only the time ticks depend on this width, so a change just marks the scene dirty.
void CompareViewModel::SetClockLabelWidth(int width) {
    if (width == clock_label_width_) return;
    clock_label_width_ = width;
    Invalidate();
}

void CompareViewModel::SetNames(std::string name1, std::string name2) {
    name1_ = std::move(name1);
    name2_ = std::move(name2);
    Invalidate();
}

// Mapping and window are reset first, so with no pair, an empty plot or a failed window the
// mapping stays invalid and the scene and mouse readouts use no stale one.
void CompareViewModel::UpdateMapping() {
    mapping_ = XMapping{};
    window_ = PairDistanceWindow{};
    if (!has_pair()) return;
    if (mode_ == AxisMode::Time) {
        mapping_ = XMappingOf(plot_, SpanSource(), range_, AxisMode::Time);
        return;
    }
    // the distance axis is trip 1's window, its end walked back over a standstill
    mapping_.mode = AxisMode::Distance;
    mapping_.first = range_.first;
    window_ = PairDistanceWindowOf(Source1(), range_);
    if (plot_.empty() || !window_.ok) return;
    mapping_.distance_start = window_.d0;
    // Reached only when the window reports ok; e.g. a 600 px plot over a window from 10 km to 40
    // km gives 20 px per km.
    mapping_.pixels_per_km = plot_.width / (window_.d1 - window_.d0);
    mapping_.valid = true;
}

// After SetPair range_ changes only here, and the mapping is recomputed at once so later x
// conversions and the next scene use the new range.
void CompareViewModel::SetRange(const ViewRange& r) {
    range_ = r;
    UpdateMapping();
    Invalidate();
}

bool CompareViewModel::DistanceAxisAvailable() const {
    return has_pair() && TripDistance(Source1()) != 0 && TripDistance(Source2()) != 0;
}

// Refused while the sorted display is shown; the range end is capped at trip 1's sample count
// because the distance axis follows trip 1's window alone.
Repaint CompareViewModel::ShowDistanceAxis() {
    if (!DistanceAxisAvailable() || displays_.sorted) return Repaint::None;
    mode_ = AxisMode::Distance;
    interaction_ = Interaction::Idle;
    ClearMarkers();
    ViewRange r = range_;
    r.end = std::min(r.end, Source1().size());
    SyncDistanceWindow(Source1(), r);
    SetRange(r);
    return Repaint::Scene;
}

// Keeps the current range; an interaction in progress is not reset here.
Repaint CompareViewModel::ShowTimeAxis() {
    mode_ = AxisMode::Time;
    SetRange(range_);
    return Repaint::Scene;
}

// Drops any pick in progress and shows both trips from sample 1, widened over NavSource, which is
// SpanSource on the time axis and trip 1 on the distance axis.
Repaint CompareViewModel::ShowWholeTrip() {
    if (!has_pair()) return Repaint::None;
    interaction_ = Interaction::Idle;
    ClearMarkers();
    // both trips whole: the longer one decides (trip 1 is the longer one from the diary)
    ViewRange r{1, mode_ == AxisMode::Time ? span() : Source1().size(), 0, 0};
    WidenRange(NavSource(), r);
    SyncDistanceWindow(Source1(), r);
    SetRange(r);
    return Repaint::Scene;
}

// Pages a copy of range_ over NavSource and commits it through SetRange.
Repaint CompareViewModel::PageBackward() {
    if (!has_pair()) return Repaint::None;
    ViewRange r = range_;
    vx::PageBackward(NavSource(), mode_, r);
    SetRange(r);
    return Repaint::Scene;
}

Repaint CompareViewModel::PageForward() {
    if (!has_pair()) return Repaint::None;
    ViewRange r = range_;
    vx::PageForward(NavSource(), mode_, r);
    SetRange(r);
    return Repaint::Scene;
}

// A zoom the helper refuses leaves range and scene as they are and asks for no repaint.
Repaint CompareViewModel::ZoomIn() {
    if (!has_pair()) return Repaint::None;
    ViewRange r = range_;
    if (!vx::ZoomIn(NavSource(), mode_, r)) return Repaint::None;
    SetRange(r);
    return Repaint::Scene;
}

// The helper's range is committed and a scene repaint requested whether or not the range changed.
Repaint CompareViewModel::ZoomOut() {
    if (!has_pair()) return Repaint::None;
    ViewRange r = range_;
    vx::ZoomOut(NavSource(), mode_, r);
    SetRange(r);
    return Repaint::Scene;
}

// Only on the time axis and outside the sorted display; the next left click inside the plot then
// goes to Confirm as the start of the pick.
Repaint CompareViewModel::StartZoomSelection() {
    if (!has_pair() || mode_ != AxisMode::Time || displays_.sorted) return Repaint::None;
    interaction_ = Interaction::ZoomStart;
    ClearMarkers();
    return Repaint::Overlay;
}

// Reuses StartZoomSelection's checks and marker clearing, then relabels the interaction so Confirm
// treats the picks as a section.
Repaint CompareViewModel::StartSectionSelection() {
    if (StartZoomSelection() == Repaint::None) return Repaint::None;
    interaction_ = Interaction::SectionStart;
    return Repaint::Overlay;
}

// Only changes which slot PutParam writes into; nothing drawn changes, so no repaint.
Repaint CompareViewModel::SwitchSlot() {
    active_ = active_ == kSlotA ? kSlotB : kSlotA;
    return Repaint::None;
}

Repaint CompareViewModel::EmptySlotB() {
    slots_[kSlotB] = CompareParam::None;
    active_ = kSlotA;
    Invalidate();
    return Repaint::Scene;
}

// Writes into whichever slot is active; nothing stops the same parameter from sitting in both
// slots.
Repaint CompareViewModel::PutParam(CompareParam p) {
    slots_[static_cast<std::size_t>(active_)] = p;
    Invalidate();
    return Repaint::Scene;
}

// The requested shift is clamped against both trips' sample counts before it is stored.
Repaint CompareViewModel::SetShift(std::int64_t dt2) {
    if (!has_pair()) return Repaint::None;
    dt2_ = ClampShift(dt2, Source1().size(), Source2().size());
    Invalidate();
    return Repaint::Scene;
}

Repaint CompareViewModel::ToggleStops() {
    displays_.stops = !displays_.stops;
    Invalidate();
    return Repaint::Scene;
}

Repaint CompareViewModel::ToggleTemperature() {
    displays_.temperature = !displays_.temperature;
    Invalidate();
    return Repaint::Scene;
}

Repaint CompareViewModel::ToggleAltitude() {
    displays_.altitude = !displays_.altitude;
    Invalidate();
    return Repaint::Scene;
}

// Turning the sorted display on forces the time axis over both whole trips; turning it off keeps
// that range.
Repaint CompareViewModel::ToggleSorted() {
    if (!has_pair()) return Repaint::None;
    displays_.sorted = !displays_.sorted;
    interaction_ = Interaction::Idle;
    ClearMarkers();
    if (displays_.sorted) {
        // both trips whole on the time axis
        mode_ = AxisMode::Time;
        ViewRange r{1, span(), 0, 0};
        WidenRange(SpanSource(), r);
        SyncDistanceWindow(Source1(), r);
        SetRange(r);
    }
    Invalidate();
    return Repaint::Scene;
}

// Only indices 0 to 3, the four entries of sorted_flags, are accepted; any other index changes
// nothing.
Repaint CompareViewModel::ToggleSortedFlag(int index) {
    if (index < 0 || index > 3) return Repaint::None;
    bool& f = displays_.sorted_flags[static_cast<std::size_t>(index)];
    f = !f;
    Invalidate();
    return Repaint::Scene;
}

void CompareViewModel::ToggleTripSummaries() {
    if (!has_pair()) return;
    // a second press closes the whole trips' summaries; a section's give way to them
    if (whole_trip_summaries_ && (summary1_.shown || summary2_.shown)) {
        HideSummaries();
        return;
    }
    summary1_.ShowTrip(*trip1_, settings_, labels_);
    summary2_.ShowTrip(*trip2_, settings_, labels_);
    whole_trip_summaries_ = true;
}

// Closes both panels and clears the overlay markers; whole_trip_summaries_ keeps its value.
void CompareViewModel::HideSummaries() {
    summary1_.Hide();
    summary2_.Hide();
    ClearMarkers();
}

// A two-key sequence: F1 only arms f1_pending_ and is consumed. The next key always disarms it and
// is consumed only when it is a digit and a pair is loaded. Keys arriving while not armed return
// false so the caller handles them.
bool CompareViewModel::SmoothingKey(bool f1, std::optional<int> digit, Repaint* repaint) {
    *repaint = Repaint::None;
    if (f1) {
        f1_pending_ = true;
        return true;
    }
    if (!f1_pending_) return false;
    f1_pending_ = false;
    if (!digit || !has_pair()) return false;
    // Digits outside 0 to 9 are clamped; e.g. 12 becomes 9 and -1 becomes 0.
    const int level = std::clamp(*digit, 0, 9);
    for (int type : kSmoothedByF1) {
        settings_.smoothing[static_cast<std::size_t>(type)] = level;
        RecomputeCurve(Source1(), type, settings_.smoothing, channels1_);
        RecomputeCurve(Source2(), type, settings_.smoothing, channels2_);
    }
    Invalidate();
    *repaint = Repaint::Scene;
    return true;
}

// Only the six listed curve types get a panel; the form is bound to this view's scale, minima and
// the shared smoothing array and is kept in panel_ until accepted or discarded.
std::optional<CurveSettingsForm> CompareViewModel::OpenCurveSettings(int curve_type) {
    if (curve_type != kCurveAltitude && curve_type != kCurvePower && curve_type != kCurveCadence &&
        curve_type != kCurveSpeed && curve_type != kCurveHeartRate && curve_type != kCurveTorque)
        return std::nullopt;
    panel_ = CurveSettingsFormOf(
        curve_type, {&panel_visible_, &scale_, &minima_, &panel_lines_, &settings_.smoothing});
    return panel_;
}

Repaint CompareViewModel::ChooseSmoothing(int level) {
    if (!panel_ || !panel_->has_smoothing || !has_pair()) return Repaint::None;
    // The upper bound stays at least 0 for a form without entries; e.g. 5 entries allow 0 to 4, so
    // 7 becomes 4.
    level = std::clamp(level, 0, std::max(panel_->smoothing_entries - 1, 0));
    panel_->smoothing_level = level;
    settings_.smoothing[static_cast<std::size_t>(panel_->curve_type)] = level;
    RecomputeCurve(Source1(), panel_->curve_type, settings_.smoothing, channels1_);
    RecomputeCurve(Source2(), panel_->curve_type, settings_.smoothing, channels2_);
    Invalidate();
    return Repaint::Scene;
}

FormCheck CompareViewModel::AcceptCurveSettings(const CurveSettingsForm& form) {
    CurveSettingsForm f = form;
    // The form's visibility is replaced by panel_visible_'s value for its curve, with power used
    // when CurveOfType finds none.
    f.visible = Shown(panel_visible_, CurveOfType(form.curve_type).value_or(TripCurve::Power));
    const FormCheck check = AcceptCurveSettingsForm(
        f, {&panel_visible_, &scale_, &minima_, &panel_lines_, &settings_.smoothing});
    // A failed check returns before anything is written: smoothing, settings and the open panel
    // stay as they were.
    if (!check.ok) return check;
    const auto type = static_cast<std::size_t>(form.curve_type);
    if (form.has_smoothing && has_pair()) {
        settings_.smoothing[type] =
            std::clamp(form.smoothing_level, 0, std::max(form.smoothing_entries - 1, 0));
        RecomputeCurve(Source1(), form.curve_type, settings_.smoothing, channels1_);
        RecomputeCurve(Source2(), form.curve_type, settings_.smoothing, channels2_);
    }
    // the axis maxima and the heart-rate minimum are the views' last used values; the
    // altitude limits come from the data of each view
    for (std::size_t i = 1; i < scale_.size(); ++i) settings_.curve_scale[i] = scale_[i];
    settings_.curve_min[4] = minima_[4];
    panel_.reset();
    Invalidate();
    return check;
}

void CompareViewModel::ClearMarkers() {
    overlay_ = CompareOverlay{};
}

// Accepts x from the plot's left edge up to 15 px short of the image's right edge, both ends
// included.
bool CompareViewModel::InPlot(int x) const {
    return x >= PlotArea::kLeft && x <= plot_.image_width - kRightMargin;
}

// Uses the current mapping over SpanSource, so the result counts trip 1's intervals.
std::int32_t CompareViewModel::SampleAt(int x) const {
    return SampleAtX(plot_, mapping_, SpanSource(), x);
}

// During the end pick the second marker follows the cursor and the text shows the time from the
// picked start; e.g. start 100, sample 160, interval 5 s gives 300 s. Otherwise the first marker
// follows, kept at least one pixel right of the left edge.
void CompareViewModel::ShowCursorReadouts(std::int32_t sample, int x) {
    const std::int32_t interval = ViewInterval(Source1());
    // Multiplied in 64 bits so a large sample number times the interval does not overflow 32 bits.
    overlay_.time_text = ClockText(static_cast<std::int64_t>(sample) * interval);
    if (interaction_ == Interaction::ZoomEnd || interaction_ == Interaction::SectionEnd) {
        overlay_.end_marker_x = x;
        overlay_.start_diff_text =
            "dT=" +
            ClockText(static_cast<std::int64_t>(std::abs(sample - choice_start_)) * interval);
    } else {
        overlay_.start_marker_x = std::max(x, PlotArea::kLeft + 1);
        overlay_.start_diff_text.clear();
    }
}

void CompareViewModel::Confirm(std::int32_t sample, ViewUpdate& update) {
    const auto zoom_to = [this](const ViewRange& r) {
        ClearMarkers();
        SetRange(r);
    };
    // A false result means the helper finished the pick itself, a zoom included through zoom_to;
    // otherwise the sample ends a section.
    if (!ConfirmChoiceSample(sample, SpanSource(), range_, interaction_, choice_start_,
                             update.repaint, zoom_to))
        return;
    // the end of a section
    const std::int32_t s0 = std::min(choice_start_, sample);
    const std::int32_t s1 = std::max(choice_start_, sample);
    section_ = {s0, s1};
    interaction_ = Interaction::Idle;
    // e.g. s0 = 125 and s1 = 300 give a range from 120 to 300 before widening.
    ViewRange r{s0 / kSectionGrid * kSectionGrid, s1, 0, 0};
    WidenRange(SpanSource(), r);
    SyncDistanceWindow(Source1(), r);
    SetRange(r);
    // both trips over the same sample numbers, whatever the shift; a trip that ends
    // before the section gets no summary
    summary1_.Hide();
    summary2_.Hide();
    whole_trip_summaries_ = false;
    if (SectionInside(trip1_->count, s0, s1))
        summary1_.ShowRange(*trip1_, settings_, labels_, s0, s1);
    if (SectionInside(trip2_->count, s0, s1))
        summary2_.ShowRange(*trip2_, settings_, labels_, s0, s1);
    // Set after SetRange so the markers are placed by the mapping of the new range.
    overlay_.start_marker_x = mapping_.X(SpanSource(), s0);
    overlay_.end_marker_x = mapping_.X(SpanSource(), s1);
    overlay_.start_diff_text.clear();
    update.request = ViewRequest::SectionChosen;
}

// Only a left click in the plot on the time axis with a pick in progress counts; the readouts are
// updated first so the markers show the clicked sample before Confirm acts on it.
ViewUpdate CompareViewModel::MouseDown(int x, int /*y*/, MouseButton button) {
    ViewUpdate update;
    if (button != MouseButton::Left || !has_pair() || !InPlot(x)) return update;
    if (mode_ != AxisMode::Time || interaction_ == Interaction::Idle) return update;
    const std::int32_t s = SampleAt(x);
    ShowCursorReadouts(s, x);
    Confirm(s, update);
    return update;
}

ViewUpdate CompareViewModel::MouseMove(int x, int /*y*/) {
    ViewUpdate update;
    if (!has_pair() || !InPlot(x)) return update;
    if (mode_ == AxisMode::Distance) {
        if (!mapping_.valid) return update;
        // Linear from the window's start; e.g. start 10 km, 20 px per km and x 100 px right of the
        // left edge give 15 km.
        const double d = mapping_.distance_start + (x - PlotArea::kLeft) / mapping_.pixels_per_km;
        overlay_.time_text = FormatFixed(d, 8, 3);
        update.repaint = Repaint::Overlay;
        return update;
    }
    // On the time axis the cursor is followed only once a zoom or section pick has begun.
    if (interaction_ == Interaction::Idle) return update;
    ShowCursorReadouts(SampleAt(x), x);
    update.repaint = Repaint::Overlay;
    return update;
}

}  // namespace vx
