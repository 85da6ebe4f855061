// How the heart rate of one trip follows its power: the scatter of smoothed heart rate over
// smoothed power with three straight-line fits, the phase regression (mean power of each
// rising or falling heart-rate phase against the heart rate at its end), the drift of the
// heart-rate/power ratio over the trip, and the heart-rate changes per minute.
//
// Channels are indexed by record number: index 0 is the header slot, the samples are
// 1 .. count - 1. Every scan walks the records k = first .. last of its range and never reads
// outside 1 .. count - 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "analysis/line_fit.h"
#include "trip/trip.h"

namespace vx {

// How many regression scans (scatter, phases, drift, changes) ran in this process: lets tests
// see that a window draws again without computing again.
std::uint64_t RegressionRunCount();

// The smoothing choices (half widths of the centred mean) and the heart-rate lag choices.
constexpr int kRegressionSmoothingChoices = 10;
constexpr int kRegressionLagChoices = 13;  // 0, 5, 10 .. 60 records
constexpr std::int32_t kRegressionLagStep = 5;
constexpr std::int32_t kRegressionMinMargin = 10;
constexpr std::int32_t kHeartRateChangeHalfWidth = 15;
constexpr std::int32_t kRegressionAltitudeHalfWidth = 15;
constexpr float kRegressionMinPower = 10.0f;  // below it the phase and drift views stay empty
constexpr float kScatterMinHeartRate = 60.0f;

// The raw channels of a trip (power, heart rate, altitude) and its sample interval.
struct RegressionChannels {
    std::int32_t count = 0;       // records including the header
    std::int32_t interval_s = 1;  // time_s of record 3 - record 2; 1 when that is not positive
    std::vector<float> power, hr, altitude;
};
// Values that are not finite count as 0.
RegressionChannels RegressionChannelsOf(std::span<const TripRecord> records, std::int32_t count);
// The channels of a trip with the trip's own sample interval (sample_interval_s, as its loader
// or importer set it), not one guessed again from two of its records.
RegressionChannels RegressionChannelsOf(const Trip& trip);

// The centred mean of 2a + 1 records; positions before the first or behind the last sample
// take that sample's value. a = 0 copies the channel.
std::vector<float> SmoothRegressionChannel(std::span<const float> x, std::int32_t a);

// The smallest and largest value of records 20 .. count - 1 (the altitude overlay's range);
// min > max when there are none.
struct ValueRange {
    float min = 0;
    float max = 0;
};
ValueRange AltitudeRange(std::span<const float> smoothed_altitude, std::int32_t count);

// Records left out at each end of the scans: the widest smoothing, at least 10, and with
// with_lag the heart-rate lag as well.
std::int32_t RegressionMargin(std::int32_t power_half, std::int32_t hr_half, std::int32_t lag,
                              bool with_lag);

// The records a scan walks: margin + 1 .. count - margin - lag - 1.
struct RecordSpan {
    std::int32_t first = 1;
    std::int32_t last = 0;
    bool empty() const { return last < first; }
};
RecordSpan RegressionSpan(std::int32_t count, std::int32_t margin, std::int32_t lag);

// ---- the scatter: heart rate lag records later against the power of record k ----
enum class PowerTrend : std::uint8_t { Level, Rising, Falling };
struct ScatterPoint {
    float power_w = 0;
    float hr_bpm = 0;
    PowerTrend trend = PowerTrend::Level;
};
struct ScatterScan {
    RecordSpan span;
    std::vector<ScatterPoint> points;
    std::optional<LineFit> all, rising, falling;  // heart rate on power
    float power_max = 0;                          // over the span
    float hr_max = 0;
    std::optional<float> hr_min;  // the smallest smoothed heart rate above 60
};
ScatterScan ScanScatter(std::span<const float> power_s, std::span<const float> hr_s,
                        std::int32_t count, std::int32_t margin, std::int32_t lag);

// ---- the phases: while the heart rate rises (or falls), the raw power lag records earlier
// is averaged; at the turn the mean and the heart rate there form a pair ----
struct PhaseStep {
    std::int32_t first = 0;  // records first .. last, drawn lag records earlier
    std::int32_t last = 0;
    float mean_w = 0;
};
struct PhasePoint {
    std::int32_t record = 0;  // where the phase ended
    float mean_w = 0;
    float hr_bpm = 0;
};
struct PhaseScan {
    RecordSpan span;
    float power_max = 0;
    std::vector<std::uint8_t> falling;  // by record: 1 while the heart rate falls
    std::vector<PhaseStep> steps;
    std::vector<PhasePoint> points;
    std::optional<LineFit> fit;  // heart rate on phase mean power
};
PhaseScan ScanPhases(std::span<const float> raw_power, std::span<const float> power_s,
                     std::span<const float> hr_s, std::int32_t count, std::int32_t margin,
                     std::int32_t lag);

// ---- the drift: heart-rate/power ratio of each rising heart-rate phase (descents left out)
// over the record number ----
struct DriftPoint {
    std::int32_t record = 0;
    float ratio = 0;
};
struct DriftScan {
    RecordSpan span;
    float power_max = 0;
    float avg_power = 0;  // over the records with power above 0
    float avg_hr = 0;     // over the records with heart rate above 0; 0 without heart rate
    std::vector<std::uint8_t> falling;
    std::vector<DriftPoint> points;
    std::optional<LineFit> fit;  // ratio on record number
    bool has_heart_rate() const { return avg_hr > 0; }
};
// Phases of 20 counted records or fewer, and ratios of 1.5 x avg_hr / avg_power or more, give
// no point.
DriftScan ScanDrift(std::span<const float> raw_power, std::span<const float> raw_hr,
                    std::span<const float> power_s, std::span<const float> hr_s,
                    std::span<const float> altitude_s, std::int32_t count, std::int32_t margin,
                    std::int32_t lag);
// The drift's slope per hour of riding (the fit runs over record numbers).
double DriftPerHour(const LineFit& fit, std::int32_t interval_s);

// ---- the heart-rate changes: per minute, from the neighbours of each record ----
struct HeartRateChanges {
    RecordSpan span;
    float hr_max = 0;
    std::vector<float> per_minute;      // by record
    std::vector<std::uint8_t> falling;  // by record
};
HeartRateChanges ScanHeartRateChanges(std::span<const float> hr_s, std::int32_t count,
                                      std::int32_t margin, std::int32_t interval_s);

// ---- time axis and zoom over record positions ----
// The distance in records between two time labels on a chart of that many pixels: at least
// one minute and at least 30 records.
std::int32_t TimeLabelStep(std::int32_t visible_records, int chart_width_px,
                           std::int32_t interval_s);
// "h:mm" of the time at record r.
std::string TimeLabel(std::int32_t r, std::int32_t interval_s);

struct RecordWindow {
    std::int32_t start = 0;
    std::int32_t width = 0;
};
// Zoom in: half the width around the middle. Zoom out: double the width (at most count),
// starting half the new width further left.
// Pan: two thirds of the width left or right. The window stays inside 0 .. count.
RecordWindow ZoomIn(RecordWindow w, std::int32_t count);
RecordWindow ZoomOut(RecordWindow w, std::int32_t count);
RecordWindow PanLeft(RecordWindow w, std::int32_t count);
RecordWindow PanRight(RecordWindow w, std::int32_t count);

}  // namespace vx
