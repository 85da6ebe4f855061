// The measuring tools of the single-trip view without a window: the loupe's lines, the
// gradient tool, the value of a threshold line at a height, the force search and the longest
// pedalling stretch, and the line of the power model's breakdown shown under the loupe.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/curve_channels.h"
#include "trip/units.h"
#include "trip/zone_table.h"
#include "views/trip_view_axes.h"
#include "views/trip_view_curves.h"

namespace vx {

// The gradient-tool window in seconds: 15, 30 or 60; anything else counts as 15.
int GradientWindow(int seconds);
int NextGradientWindow(int seconds);  // 15 -> 30 -> 60 -> 15

// The gradient tool at sample s with window w: t = s * interval, t' = max(t - w, 1),
// a = trunc(t / interval), b = trunc(t' / interval), both held inside 1 .. n-1 (record 0 is
// the header and never read); value = (altitude(a) - altitude(b)) / (distance(a) -
// distance(b)) * 0.1 from the raw samples, 0 when the distance difference is 0.
struct GradientToolReading {
    std::int32_t a = 1;
    std::int32_t b = 1;
    double value = 0;
};
GradientToolReading GradientToolAt(const CurveSource& source, std::int32_t s, int window_s);
// The line "  %s    [%%] =%8.3f" of the summary panel.
std::string GradientToolLine(const std::string& gradient_name, double value);

// The loupe's gradient without the gradient curve: over g = trunc((s * i - trunc(w/2)) / i),
// at least 1, and h = trunc((s * i + trunc(w/2)) / i), at most n-1, from the smoothed
// altitudes; 0 when the distance difference is 0.
double LoupeGradient(const CurveSource& source, std::span<const float> smoothed_altitude,
                     std::int32_t s, int window_s);

struct LoupeNames {
    std::string power, cadence, speed, heart_rate, altitude, temperature, gradient, climb_rate;
};
struct LoupeInput {
    const CurveSource* source = nullptr;
    const CurveChannels* channels = nullptr;
    const CurveVisibility* visible = nullptr;
    DisplayFactors factors;
    int window_s = 15;
};
// One line per visible curve under the cursor, then the gradient, then the climb rate when it
// is visible.
std::vector<std::string> LoupeLines(const LoupeInput& in, const LoupeNames& names, std::int32_t s);

// The value of a threshold line of a curve type at a mouse y: scale * (H - (y - 50)) / H for
// power, cadence and speed (types 1, 2, 3); min + (H - (y - 50)) / H * (max - min) for heart
// rate and altitude (types 4, 0), none when below 0; (H - (y - 50)) / H * 2m - m for gradient
// and climb rate (types 6, 5). None for an empty plot or another type.
std::optional<double> ThresholdValueAt(int curve_type, const PlotArea& plot,
                                       const CurveScale& scale, const CurveMinima& minima, int y);
std::string ThresholdValueText(double value);  // "%6.1f "

// A stretch first .. last chosen by a tool, and the range it shows: first rounded down to a
// multiple of 60, end min(n-1, end + 30).
struct ChosenStretch {
    std::int32_t first = 0;
    std::int32_t last = 0;  // the section's end sample
    std::int32_t range_first = 0;
    std::int32_t range_end = 0;
};

// The force search: from its position the next force-zone stretch; found stretches become the
// chosen section and the position moves behind them.
enum class ForceSearchResult { Found, NoInterval, NoMoreIntervals };
class ForceSearch {
  public:
    void Reset() {
        position_ = 1;
        found_before_ = false;
    }
    // Recomputes the 41-sample means when the position is below 10.
    ForceSearchResult Next(const CurveSource& source, const RiderZones& zones,
                           CurveChannels& channels, ChosenStretch* found);
    std::int32_t position() const { return position_; }

  private:
    std::int32_t position_ = 1;
    bool found_before_ = false;
};

// The longest run of samples with raw cadence above 2 among the runs that begin before n-10
// (the first of equal lengths), when it has at least 10 samples; its end is the first sample
// behind it, at most n-1.
std::optional<ChosenStretch> LongestPedallingStretch(const CurveSource& source);

// The power model's breakdown line for the sample under the loupe: line s - 10 of its lines;
// none when that index is outside them.
std::optional<std::string> ModelLineAt(const std::vector<std::string>& lines, std::int32_t s);

}  // namespace vx
