// What the optional displays of the single-trip view draw into its cached image, as plain
// drawing items in two layers: under the curves (stops, intervals, zone bands and colouring,
// the rows of not pedalling and force zones) and over them (gear, cumulative work and
// distance, relative power and heart rate, running-mean lines, the sorted display, modelled
// power, the zone legend). Built with the scene on every redraw; the passes over the whole trip
// come from a DisplayCache kept per trip.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "trip/settings.h"
#include "views/sorted_display.h"
#include "views/trip_view_curves.h"
#include "views/view_displays.h"

namespace vx {

// The SB_MI functions.
enum class MeanFunction { RunningMeans, CumulativeWork, CumulativeDistance };

// The switches of the optional displays.
struct ViewDisplays {
    bool gear = false;                 // SB_SR
    bool stops = false;                // SB_PA
    bool intervals = false;            // SB_IN
    bool zone_bands = false;           // SB_GL
    bool zone_colouring = false;       // SB_GL right click
    bool sorted = false;               // SB_SO
    bool running_means = false;        // SB_MI, first function
    bool cumulative_work = false;      // second
    bool cumulative_distance = false;  // third
    bool legend = false;               // the zone legend, with the zone bands
    bool operator==(const ViewDisplays&) const = default;
};

// The per-trip passes, computed when first needed and dropped when the trip changes.
class DisplayCache {
  public:
    void Clear();
    const DisplaySeries& Series(const CurveSource& source);
    const SortedHistograms& Histograms(const CurveSource& source);
    const std::vector<StopMark>& Stops(const CurveSource& source);
    // The modelled power (20-sample smoothed) drawn until switched off; empty when none.
    std::vector<float> modelled_power;

  private:
    bool Same(const CurveSource& source) const;
    void Key(const CurveSource& source);
    const TripRecord* data_ = nullptr;
    std::int32_t count_ = -1;
    std::optional<DisplaySeries> series_;
    std::optional<SortedHistograms> histograms_;
    std::optional<std::vector<StopMark>> stops_;
};

struct DisplayLine {
    int x0 = 0, y0 = 0, x1 = 0, y1 = 0;
    std::int32_t colour = 0;
    int width = 1;
};
struct DisplayRect {
    int x = 0, y = 0, width = 0, height = 0;
    std::int32_t colour = 0;
};
struct DisplayEllipse {
    int cx = 0, cy = 0, width = 0, height = 0;
    std::int32_t colour = 0;
};
// A text whose top-left corner is (x, y); with centred the text is centred on x. When the text
// would pass fit_right it is written to end at alt_x instead (0: no such rule).
struct DisplayText {
    int x = 0, y = 0;
    std::string text;
    std::int32_t colour = 0;
    bool centred = false;
    int fit_right = 0;
    int alt_x = 0;
};
struct DisplayCurve {
    std::int32_t colour = 0;
    int pen_width = 1;
    bool dotted = false;
    std::vector<PixelPoint> points;
};
struct DisplayLayer {
    std::vector<DisplayRect> rects;
    std::vector<DisplayLine> lines;
    std::vector<DisplayEllipse> ellipses;
    std::vector<DisplayCurve> curves;
    std::vector<DisplayText> texts;
    void Clear();
    bool empty() const;
};
struct DisplayScene {
    DisplayLayer under;  // drawn before the curves
    DisplayLayer over;   // drawn after them
    void Clear() {
        under.Clear();
        over.Clear();
    }
};

// The size of a text in the font the scene is painted with, so that labels can be kept apart.
struct TextMeasure {
    std::function<int(std::string_view)> width;  // pixels; empty: 7 px a character
    int height = 15;                             // pixels of a line
    int Width(std::string_view text) const {
        return width ? width(text) : 7 * static_cast<int>(text.size());
    }
};

struct DisplaySceneInput {
    CurveSource source;
    const CurveChannels* channels = nullptr;
    PlotArea plot;
    const XMapping* mapping = nullptr;
    ViewRange range;
    DrawnSamples drawn;
    std::span<const int> xs;  // x of every drawn sample
    const CurveVisibility* visible = nullptr;
    bool relative_power_hr = false;
    CurveScale* scale = nullptr;  // entries 7 and 8 are set by the cumulative displays
    const CurveMinima* minima = nullptr;
    DisplayFactors factors;
    const Settings* settings = nullptr;
    const ZoneBlock* zone_bounds = nullptr;
    std::uint8_t sport_type = 0;
    bool group_columns = true;
    TextMeasure text;
};

void BuildDisplayScene(const DisplaySceneInput& in, const ViewDisplays& d, DisplayCache& cache,
                       DisplayScene& out);

// The values a main curve is drawn from: the running means replace the smoothed power,
// cadence, speed and heart rate while they are on.
std::span<const float> DisplayCurveValues(TripCurve curve, const CurveChannels& channels,
                                          const ViewDisplays& d, DisplayCache& cache,
                                          const CurveSource& source);

}  // namespace vx
