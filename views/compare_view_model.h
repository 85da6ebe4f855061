// The comparison of two trips without its window: it owns both trips (copies that are never
// written anywhere), prepares their channels, keeps the shown range, the axis, the shift dt2 of
// trip 2, the two colour slots and the displays, and builds the scene the window paints: the
// curves of both trips over one axis, altitude, temperature and stops of both, the legend, or
// the sorted display of both. The scene uses the plot geometry of the single-trip view; the
// window paints it 5 px further right (the plot's left edge at x = 40) and hands mouse
// positions in the same frame (x - 5).
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/summary_labels.h"
#include "trip/settings.h"
#include "trip/trip.h"
#include "views/compare_pair.h"
#include "views/trip_view_model.h"

namespace vx {

// The window paints the shared plot geometry this far to the right.
constexpr int kCompareShiftX = 5;
constexpr int kCompareHelpPage = 12;

// What a colour slot can hold.
enum class CompareParam { None, Power, HeartRate, Cadence, Speed, Gear, ClimbRate, Torque };
constexpr int kSlotA = 0;
constexpr int kSlotB = 1;

struct CompareDisplays {
    bool altitude = true;
    bool temperature = false;
    bool stops = false;
    bool sorted = false;
    // the parameters of the sorted display: power, cadence, speed, heart rate
    std::array<bool, 4> sorted_flags{true, true, true, true};
};

struct CompareOverlay {
    std::optional<int> start_marker_x;
    std::optional<int> end_marker_x;
    std::string time_text;        // S_time
    std::string start_diff_text;  // S_STime while the end of a choice is picked
};

// The values of both trips at one position of the axis, for the slot parameters.
struct PairReadout {
    bool valid = false;
    std::optional<std::int32_t> sample1, sample2;  // the trips' samples at the position
    std::int64_t seconds1 = 0, seconds2 = 0;       // their times from the start
    struct Slot {
        CompareParam param = CompareParam::None;
        std::optional<double> value1, value2;  // in display units
    };
    std::array<Slot, 2> slots;
};

class CompareViewModel {
  public:
    explicit CompareViewModel(Settings& settings);

    // A new pair: both trips are taken over, their channels prepared, and the view starts on
    // the time axis over both whole trips, slot A active with power (heart rate for trip 1 of
    // sport type 1 or 2), slot B empty, dt2 = 0, the summaries closed.
    void SetPair(Trip trip1, Trip trip2);
    bool has_pair() const { return trip1_ != nullptr; }
    const Trip& trip1() const { return *trip1_; }
    const Trip& trip2() const { return *trip2_; }
    // Different sample intervals of the two trips: the window warns.
    bool intervals_differ() const { return intervals_differ_; }
    std::int32_t span() const;

    void SetImageSize(int width, int height);
    void SetClockLabelWidth(int width);
    void SetNames(std::string name1, std::string name2);
    void SetSummaryLabels(const SummaryLabels& labels) { labels_ = labels; }

    const TripViewScene& Scene();
    const CompareOverlay& Overlay() const { return overlay_; }

    // Navigation as in the single-trip view.
    bool DistanceAxisAvailable() const;  // both trips end with a distance other than 0
    Repaint ShowDistanceAxis();
    Repaint ShowTimeAxis();
    Repaint ShowWholeTrip();
    Repaint PageBackward();
    Repaint PageForward();
    Repaint ZoomIn();
    Repaint ZoomOut();
    Repaint StartZoomSelection();
    Repaint StartSectionSelection();

    // The colour slots.
    int active_slot() const { return active_; }
    CompareParam slot(int s) const { return slots_[static_cast<std::size_t>(s & 1)]; }
    Repaint SwitchSlot();
    Repaint EmptySlotB();  // SB_F2 right click: slot B emptied, slot A active
    Repaint PutParam(CompareParam p);

    // The shift of trip 2, held inside the span.
    std::int32_t dt2() const { return dt2_; }
    Repaint SetShift(std::int64_t dt2);

    const CompareDisplays& displays() const { return displays_; }
    Repaint ToggleStops();
    Repaint ToggleTemperature();
    Repaint ToggleAltitude();
    Repaint ToggleSorted();
    Repaint ToggleSortedFlag(int index);  // 0 power, 1 cadence, 2 speed, 3 heart rate

    // Summaries: SB_AW toggles those of both whole trips; a section shows those of the section.
    void ToggleTripSummaries();
    void HideSummaries();
    const SummaryPanel& summary1() const { return summary1_; }
    const SummaryPanel& summary2() const { return summary2_; }
    std::pair<std::int32_t, std::int32_t> section() const { return section_; }

    // F1 followed by a digit: smoothing of power, cadence, speed and heart rate of both trips.
    // Returns whether the key was the comparison's.
    bool SmoothingKey(bool f1, std::optional<int> digit, Repaint* repaint);

    // The curve settings panel of curve types 1, 2, 3, 4, 0 and 9.
    std::optional<CurveSettingsForm> OpenCurveSettings(int curve_type);
    Repaint ChooseSmoothing(int level);
    FormCheck AcceptCurveSettings(const CurveSettingsForm& form);  // caller writes settings
    void DiscardCurveSettings() { panel_.reset(); }

    // Mouse positions in the scene's frame.
    ViewUpdate MouseDown(int x, int y, MouseButton button);
    ViewUpdate MouseMove(int x, int y);
    // The trips' samples and the slot values at a position of the plot.
    PairReadout ReadoutAt(int x) const;

    const ViewRange& range() const { return range_; }
    AxisMode axis_mode() const { return mode_; }
    Interaction interaction() const { return interaction_; }
    const XMapping& mapping() const { return mapping_; }
    const PlotArea& plot() const { return plot_; }
    const CurveScale& scale() const { return scale_; }

  private:
    CurveSource Source1() const { return CurveSourceOf(*trip1_); }
    CurveSource Source2() const { return CurveSourceOf(*trip2_); }
    // Time navigation runs over the longer trip, so that the whole of both can be shown.
    CurveSource SpanSource() const;
    CurveSource NavSource() const { return mode_ == AxisMode::Time ? SpanSource() : Source1(); }
    DisplayFactors Factors() const { return FactorsFromUnitFlags(settings_.unit_flags); }
    void UpdateMapping();
    void SetRange(const ViewRange& r);
    void Invalidate() { dirty_ = true; }
    void BuildScene();
    void ClearMarkers();
    bool InPlot(int x) const;
    std::int32_t SampleAt(int x) const;
    void ShowCursorReadouts(std::int32_t sample, int x);
    void Confirm(std::int32_t sample, ViewUpdate& update);
    void PrepareAll();

    Settings& settings_;
    std::unique_ptr<Trip> trip1_, trip2_;
    CurveChannels channels1_, channels2_;
    std::vector<float> gear1_, gear2_;
    SortedHistograms sorted1_{}, sorted2_{};
    std::vector<StopMark> stops1_, stops2_;
    bool intervals_differ_ = false;
    std::string name1_, name2_;
    SummaryLabels labels_;

    CurveScale scale_{};
    CurveMinima minima_{};
    PlotArea plot_ = PlotAreaOf(0, 0);
    int clock_label_width_ = 30;
    XMapping mapping_;
    PairDistanceWindow window_;
    ViewRange range_;
    AxisMode mode_ = AxisMode::Time;
    Interaction interaction_ = Interaction::Idle;
    std::int32_t choice_start_ = 0;
    std::pair<std::int32_t, std::int32_t> section_{0, 0};
    std::int32_t dt2_ = 0;
    std::array<CompareParam, 2> slots_{CompareParam::None, CompareParam::None};
    int active_ = kSlotA;
    CompareDisplays displays_;
    SummaryPanel summary1_, summary2_;
    bool whole_trip_summaries_ = false;  // the panels hold the whole trips, not a section
    bool f1_pending_ = false;

    std::optional<CurveSettingsForm> panel_;
    CurveVisibility panel_visible_{};  // the panel's visibility and lines are not used here
    ThresholdLines panel_lines_{};

    bool dirty_ = true;
    TripViewScene scene_;
    CompareOverlay overlay_;
};

}  // namespace vx
