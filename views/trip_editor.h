// Corrections of a trip's samples, as the data table offers them: single cells, linear runs,
// command words, the offset panels, heart-rate gap repair, interval numbers, deletion and
// truncation. Each edit works on the trip in memory and either changes it or refuses with a
// reason and leaves it untouched; saving is separate (table_save.h).
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "trip/trip.h"
#include "trip/typed_number.h"  // ParseTypedNumber, the table's reading of a typed cell
#include "trip/units.h"

namespace vx {

// A trip the table edits keeps at least this many records.
constexpr std::int32_t kMinEditedCount = 60;

struct EditResult {
    bool ok = false;
    // Why nothing was changed: an English text with %1.. arguments for the window to translate.
    std::string refusal;
    static EditResult Done() { return {true, {}}; }
    static EditResult Refused(std::string why) { return {false, std::move(why)}; }
};

// Whether the single-cell edit is offered for the cell of sample in column: not for the time
// and interval columns; the distance only at the first sample and the last two.
bool CellEditable(const Trip& trip, int column, std::int32_t sample);

// A typed value (display units) for the cell of sample in column:
//  - distance: the new total distance; every distance and speed is scaled to it (or, on a trip
//    without distance, spread evenly with the speed it gives);
//  - altitude at the first sample shifts every altitude, at the last sample spreads the drift
//    over the trip, elsewhere sets the cell;
//  - power, speed, heart rate, cadence, temperature and break set the cell.
EditResult EditCell(Trip& trip, int column, std::int32_t sample, double value,
                    const DisplayFactors& factors);

// A linear run: the start and end cells take their values as single cells, then every sample
// between them (the end excluded) lies on the straight line between the two. Columns power to
// temperature and break; start and end are ordered.
EditResult EditRange(Trip& trip, int column, std::int32_t start, double start_value,
                     std::int32_t end, double end_value, const DisplayFactors& factors);

enum class CommandWordKind {
    DistanceFromSpeed,    // CALC_DIS
    PowerFactor,          // M=f
    OffsetPanel,          // BAD_O
    PowerOffsetPanel,     // BAD_TM
    ModelPower,           // CTP
    HeartRateLimit,       // >=h
    TemperatureAltitude,  // TEMP_C
    RemoveAltitudeStep,   // NO_JUMP
};

struct CommandWord {
    CommandWordKind kind{};
    double value = 0;  // the factor of M=, the limit of >=
};

// The command word typed into the cell of sample in column (the text already upper case), or
// nothing when the text is no command word there. A word whose number is missing, not a
// number or not positive is recognised but refused (refusal set).
struct CommandWordRead {
    std::optional<CommandWord> word;
    std::string refusal;
};
CommandWordRead ReadCommandWord(const Trip& trip, int column, std::int32_t sample,
                                const std::string& text);

// Applies a word that changes the trip at once (not the panels and CTP); sample is the cell's.
EditResult ApplyCommandWord(Trip& trip, const CommandWord& word, std::int32_t sample);

// The offset panel: with K below 100 nothing happens; otherwise every sample with cadence
// adds 0.0005 K (bad - ok) cadence to its power, at least 0.
EditResult CorrectTorqueOffset(Trip& trip, double k_factor, double bad_offset, double good_offset);
// The power-offset panel: with rpm below 20 nothing happens; otherwise every sample with
// cadence adds watt x cadence / rpm to its power, at least 0.
EditResult CorrectPowerOffset(Trip& trip, double rpm, double watt);

// Whether a sample before the last has no heart rate (the repair is offered then).
bool HasHeartRateGaps(const Trip& trip);
// The first sample from `from` on whose heart rate is 0, or nothing.
std::optional<std::int32_t> NextHeartRateGap(const Trip& trip, std::int32_t from);
// Fills every run of heart rates of 50 and below linearly between the valid samples around it;
// a run at the end keeps the last valid value; a first sample below 50 becomes 80.
void RepairHeartRateGaps(Trip& trip);

// The next sprint start from position on: a sample with cadence below 5 whose successor pedals
// above 5 at the cadence of the sample after it, which has more than 350 W. position moves on
// past the sprint. Nothing when no sprint is left.
std::optional<std::int32_t> NextSprintStart(const Trip& trip, std::int32_t& position);

// Interval number k (0..30) into samples from .. to (either order), keeping the upper bits.
void PaintInterval(Trip& trip, std::int32_t from, std::int32_t to, int k);

// Removes samples first .. last (either order): later samples move up with their fields but
// the time stamps stay with their places, so the times run on; their distance drops by the
// distance the removed stretch covered. Refused when fewer than kMinEditedCount records would
// remain or the range is outside the trip. Records behind the new end are cleared.
EditResult DeleteSamples(Trip& trip, std::int32_t first, std::int32_t last);
// Makes sample the last one. Refused as DeleteSamples.
EditResult TruncateAfter(Trip& trip, std::int32_t sample);

// The weight and threshold panel. weight in display units; threshold in W or 1/min by mode.
enum class ThresholdMode { Power, HeartRate };
enum class WeightField { None, Weight, Threshold };
struct WeightCheck {
    WeightField bad = WeightField::None;
    std::string refusal;
};
// Save's rule: weight 8 .. 200 kg, threshold 50 .. 500.
WeightCheck CheckWeightAndThreshold(double weight, double threshold, double weight_factor);
// Stores both in the header after CheckWeightAndThreshold passed: weight_x10, and the
// threshold as zone_threshold (power mode) or threshold_hr_bike; on heart-rate sports also as
// zone_threshold, and for running as threshold_hr_run, so that the zones follow it.
EditResult ApplyWeightAndThreshold(Trip& trip, double weight, double threshold, ThresholdMode mode,
                                   double weight_factor);

}  // namespace vx
