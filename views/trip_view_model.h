// The single-trip view without its window: the view state (range, axis, interaction mode,
// visible curves, threshold lines, keyboard cursor, summary panel), the prepared channels, and
// what a window has to paint: a cached scene (axes, labels, curves as polylines, threshold
// lines) rebuilt only when something but the mouse changed, and the overlay (markers,
// readouts) that follows the mouse.
//
// A window calls, in this order: Open() each time it becomes active (after MarkFreshTrip()
// when a new trip was loaded), SetImageSize() and SetClockLabelWidth() on every resize,
// Scene() and Overlay() to paint, and the commands, MouseDown/MouseMove and KeyDown as the user
// acts; each returns what must be repainted. Close() when the window closes; writing a changed
// trip back is the business of the trip's holder (app/current_trip.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "analysis/curve_channels.h"
#include "analysis/power_model_params.h"
#include "analysis/summary_labels.h"
#include "trip/settings.h"
#include "trip/trip.h"
#include "views/trip_sections.h"
#include "views/trip_view_axes.h"
#include "views/trip_view_curves.h"
#include "views/trip_view_keys.h"
#include "views/trip_view_range.h"
#include "views/trip_view_readout.h"
#include "views/trip_view_scales.h"
#include "views/trip_view_settings.h"
#include "views/view_display_scene.h"
#include "views/view_tools.h"

namespace vx {

enum class Interaction {
    Idle,
    ZoomStart,     // choosing the start of a zoom
    ZoomEnd,       // choosing its end
    SectionStart,  // choosing a section
    SectionEnd,
};

struct CurvePolyline {
    TripCurve curve = TripCurve::Power;
    std::int32_t colour = 0;  // red in the lowest byte
    int pen_width = 1;
    std::vector<PixelPoint> points;
};

// Everything drawn into the cached image, in drawing order: background, horizontal grid,
// x-axis ticks with their grid lines and labels, the axis frame, value labels, curves, the
// climb rate's zero line, threshold lines.
struct TripViewScene {
    PlotArea plot;  // nothing but the background when plot.empty()
    AxisMode mode = AxisMode::Time;
    std::int32_t background = 0;
    std::int32_t grid_colour = 0;
    std::int32_t text_colour = 0;
    std::vector<int> grid_y;
    std::vector<AxisTick> ticks;
    std::vector<ValueLabel> labels;
    std::vector<CurvePolyline> curves;
    std::optional<int> climb_zero_y;  // a 3 px line in the climb rate's colour
    std::int32_t climb_zero_colour = 0;
    std::vector<ThresholdMark> thresholds;  // dotted across the plot
    DisplayScene displays;                  // the optional displays, under and over the curves
};

// Drawn over the scene; follows the mouse and the keyboard cursor.
struct TripViewOverlay {
    std::optional<int> start_marker_x;  // vertical aqua bars over the plot height
    std::optional<int> end_marker_x;
    std::string time_text;             // S_Time
    std::string start_diff_text;       // S_STime, while the end of a choice is picked
    bool default_panel_shown = false;  // SB_GRUND at the point of the right click
    int default_panel_x = 0;
    int default_panel_y = 0;
};

enum class Repaint { None, Overlay, Scene };

// Requests the view passes on to other windows.
enum class ViewRequest {
    None,
    SectionChosen,  // section() holds the two samples
    MetreTripStart,
    MetreTripPart,
    MetreTripEnd,
    Help,  // page kTripViewHelpPage
    DiaryStatistics,
    NoteText,
};

struct IntervalNumbering {
    std::int32_t first = 0;
    std::int32_t last = 0;
    int k = 1;
};

struct ViewUpdate {
    bool consumed = true;  // keys: false when the key is not the view's
    Repaint repaint = Repaint::None;
    ViewRequest request = ViewRequest::None;
    std::optional<PixelPoint> pointer;  // move the mouse pointer here (keyboard cursor)
};

enum class MouseButton { Left, Right };

class TripViewModel {
  public:
    // The trip and settings stay owned by the caller and must outlive the model.
    TripViewModel(Trip& trip, Settings& settings);

    // A new trip was loaded into the trip object: the next Open() shows it whole with the
    // visibility of its sport type.
    void MarkFreshTrip() { fresh_ = true; }
    // Every time the window becomes active: checks the curve scale, computes the force zones
    // and all channels, and on a fresh trip the range and the visibility.
    void Open();

    void SetImageSize(int width, int height);
    // The pixel width of the text "00:00" in the axis font (tick spacing of the time axis).
    void SetClockLabelWidth(int width);
    // The size of texts in the font the scene is painted with (labels kept apart).
    void SetTextMeasure(TextMeasure measure);
    // Draw each curve through every sample instead of grouping a pixel column's samples.
    void SetGroupColumns(bool group);

    const TripViewScene& Scene();
    const TripViewOverlay& Overlay() const { return overlay_; }

    // Commands of the command strip.
    bool DistanceAxisAvailable() const;  // the last sample has a distance
    Repaint ShowDistanceAxis();          // SB_DT; nothing without a distance
    Repaint ShowTimeAxis();              // SB_DD
    Repaint ShowWholeTrip();             // SB_FT
    Repaint PageBackward();              // SB_L
    Repaint PageForward();               // SB_R
    Repaint ZoomIn();                    // SB_ZI left; None when refused
    Repaint ZoomOut();                   // SB_ZI right
    Repaint StartZoomSelection();        // SB_ZV; time axis only
    Repaint StartSectionSelection();     // SB_AT; time axis only
    // Commands that exist only on the time axis (zoom selection, section, gradient, loupe).
    bool TimeAxisCommandsEnabled() const { return mode_ == AxisMode::Time; }
    Repaint SetCurveShown(TripCurve curve, bool shown);
    Repaint ToggleCurve(TripCurve curve);
    // SB_GRUND: the main curves' visibility becomes the rider's default (the caller writes the
    // settings file).
    void ApplyVisibilityAsDefault();
    // SB_AW: the summary of the whole trip into the summary panel.
    void ShowTripSummary(const SummaryLabels& labels);
    SummaryPanel& summary() { return summary_; }

    // The curve settings panel (P_EIN_SK) of a curve type with a button.
    std::optional<CurveSettingsForm> OpenCurveSettings(int curve_type);
    // A smoothing entry chosen in the open panel applies at once.
    Repaint ChooseSmoothing(int level);
    // BU_OK: stores the form; on success the panel closes, the trip is marked for writing back
    // and the caller writes the settings file.
    FormCheck AcceptCurveSettings(const CurveSettingsForm& form);
    // BU_NO: closes the panel; a changed smoothing level is put back.
    Repaint DiscardCurveSettings();

    ViewUpdate MouseDown(int x, int y, MouseButton button);
    ViewUpdate MouseMove(int x, int y);
    ViewUpdate KeyDown(ViewKey key, int digit = 0);

    // Closing: the fresh-trip flag is set, choices in progress and the settings panel end.
    void Close();

    // The optional displays and the tools that choose a stretch (trip_view_displays.cpp).
    const ViewDisplays& displays() const { return displays_; }
    Repaint SetDisplays(const ViewDisplays& d);
    Repaint ToggleSorted();               // SB_SO
    Repaint SetRelativePowerHr(bool on);  // SB_PP
    bool relative_power_hr() const { return relative_power_hr_; }
    Repaint SetModelledPower(std::vector<float> smoothed_power);  // empty: off
    // The power model over samples 1 .. n-1 without changing the trip; its smoothed power is
    // drawn against the power axis until F9, or only in the next drawing when keep is false.
    Repaint ShowModelledPower(const PowerModelParams& params, bool keep = true);
    bool modelled_power_shown() const { return !display_cache_.modelled_power.empty(); }
    // The force search (SB_LZ); the found stretch becomes the chosen section.
    ForceSearchResult SearchForceZone();
    // The longest pedalling stretch becomes the chosen section; false when there is none.
    bool ChooseLongestPedallingStretch();
    // Sections, the metre panel and the intervals (trip_view_sections.cpp).
    // SB_AT pressed again while a section is being chosen: the choice ends.
    Repaint CancelSectionSelection();
    bool section_chosen() const { return section_chosen_; }
    // The metre panel's section becomes the chosen one; false, nothing changed, when the
    // distance lies beyond the trip (TripPart only while the end of a section is picked).
    bool ChooseMetreSection(MetreChoice choice, double metres);
    // Whether the intervals are shown and the last drawing labelled at least one of them.
    bool IntervalsLabelled() const;
    // The next interval in trip order becomes the chosen section; false when there is none.
    bool StepInterval();
    // The number SB_SET_INT gives next (1 .. 31), and its right click.
    int interval_number() const { return interval_number_; }
    void AdvanceIntervalNumber() { interval_number_ = NextIntervalNumber(interval_number_); }
    // SB_SET_INT: numbers the chosen section as an interval (true when samples changed), shows
    // the intervals and advances the number.
    bool NumberSectionAsInterval();
    // The same for a trip of the caller's: the section and the number it gets (both 0 without
    // a section); the number advances and the intervals are shown as above.
    IntervalNumbering NextIntervalNumbering();
    const CurveSource CurrentSource() const { return Source(); }
    const PlotArea& plot() const { return plot_; }
    std::int32_t n_samples() const { return Source().size(); }

    // State, for the window and the tests.
    const ViewRange& range() const { return range_; }
    AxisMode axis_mode() const { return mode_; }
    Interaction interaction() const { return interaction_; }
    const CurveVisibility& visibility() const { return visible_; }
    ThresholdLines& threshold_lines() { return thresholds_; }
    std::int32_t cursor() const { return cursor_; }
    std::int32_t choice_start() const { return choice_start_; }
    std::pair<std::int32_t, std::int32_t> section() const { return section_; }
    const CurveChannels& channels() const { return channels_; }
    const XMapping& mapping() const { return mapping_; }
    bool marker_shown() const;
    SportButtons sport_buttons() const;

  private:
    CurveSource Source() const { return CurveSourceOf(trip_); }
    DisplayFactors Factors() const { return FactorsFromUnitFlags(settings_.unit_flags); }
    void Invalidate() { dirty_ = true; }
    void UpdateMapping();
    void BuildScene();
    void BuildDisplays(const DrawnSamples& drawn);
    void ConfirmSample(std::int32_t sample, ViewUpdate& update);
    void ShowCursorReadouts(std::int32_t sample, int marker_x);
    void ClearMarkers();
    void SetRange(const ViewRange& range);

    Trip& trip_;
    Settings& settings_;
    CurveChannels channels_;
    bool fresh_ = true;
    bool dirty_ = true;
    bool group_columns_ = true;
    int clock_label_width_ = 30;
    TextMeasure text_measure_;

    PlotArea plot_ = PlotAreaOf(0, 0);
    XMapping mapping_;
    ViewRange range_;
    AxisMode mode_ = AxisMode::Time;
    Interaction interaction_ = Interaction::Idle;
    CurveVisibility visible_{};
    ThresholdLines thresholds_{};
    bool relative_power_hr_ = false;  // the relative power/heart-rate display
    std::int32_t cursor_ = 1;
    // Where a key move put the mouse pointer: the window system reports that placement back as
    // a mouse move, which must not take the keyboard cursor to the sample under the pixel.
    std::optional<PixelPoint> key_pointer_;
    bool AtKeyPointer(int x, int y) const;
    std::int32_t choice_start_ = 0;
    std::pair<std::int32_t, std::int32_t> section_{0, 0};
    bool section_chosen_ = false;
    TripViewKeys keys_;
    SummaryPanel summary_;
    std::optional<CurveSettingsForm> panel_;
    int panel_smoothing_at_open_ = 0;

    void ChooseStretch(const ChosenStretch& c);
    bool ChooseSectionPicks(std::int32_t a, std::int32_t b);
    void ForgetSection();
    ViewDisplays displays_;
    DisplayCache display_cache_;
    bool modelled_power_once_ = false;  // drop the modelled power after the next drawing
    ForceSearch force_search_;
    IntervalSteps interval_steps_;
    int interval_number_ = 1;

    TripViewScene scene_;
    TripViewOverlay overlay_;
    std::vector<int> xs_;  // x of each drawn sample, reused between redraws
};

}  // namespace vx
