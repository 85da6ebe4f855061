/*
 * Edits a trip's records for the data table. Columns are numbered as in the table, from 0 (time)
 * to 9 (break); samples run from 1 to count - 1, and record 0 is never changed. Checks run before
 * any change, so a refused call leaves the trip as it was; edits report through EditResult with
 * English texts. Cell, range and command-word edits convert between display and stored units.
 * Deleting and truncating shorten count and then clear the records freed behind the new end.
 */
#include "views/trip_editor.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cmath>
#include <cstdio>

#include "trip/message_text.h"
#include "trip/sample_limits.h"

namespace vx {

namespace {

TripRecord& At(Trip& trip, std::int32_t i) {
    return trip.records[static_cast<std::size_t>(i)];
}
const TripRecord& At(const Trip& trip, std::int32_t i) {
    return trip.records[static_cast<std::size_t>(i)];
}

// Two is the smallest count that still has one data sample at index 1.
bool ValidCount(const Trip& trip) {
    return trip.count >= 2 && trip.count <= kMaxTripCount;
}

bool InTrip(const Trip& trip, std::int32_t sample) {
    return ValidCount(trip) && sample >= 1 && sample < trip.count;
}

// The clamp keeps a huge double from turning into an infinite float; 3.0e38 lies just below the
// float maximum.
float ToFloat(double v) {
    constexpr double limit = 3.0e38;
    return static_cast<float>(std::clamp(v, -limit, limit));
}

// Out-of-range values are clamped to the int32 range before the cast, so the conversion is always
// defined.
std::int32_t ToInt(double v) {
    return static_cast<std::int32_t>(std::clamp(std::trunc(v), -2147483648.0, 2147483647.0));
}

// The stored value of a cell (metric units), for the linear run.
double StoredValue(const TripRecord& r, int column) {
    // Columns 0, 1 and 8 (time, distance, interval) give 0, and SetStored ignores them; EditRange
    // refuses those columns before using either.
    switch (column) {
        case 2:
            return r.power_w;
        case 3:
            return r.speed_kmh;
        case 4:
            return r.heart_rate_bpm;
        case 5:
            return r.cadence_rpm;
        case 6:
            return r.altitude_m;
        case 7:
            return r.temperature_c;
        case 9:
            return r.pause_s;
        default:
            return 0;
    }
}

void SetStored(TripRecord& r, int column, double v) {
    switch (column) {
        case 2:
            r.power_w = ToFloat(v);
            break;
        case 3:
            r.speed_kmh = ToFloat(v);
            break;
        case 4:
            r.heart_rate_bpm = ToFloat(v);
            break;
        case 5:
            r.cadence_rpm = ToFloat(v);
            break;
        case 6:
            r.altitude_m = ToFloat(v);
            break;
        case 7:
            r.temperature_c = ToFloat(v);
            break;
        case 9:
            // Break values are whole seconds; the fraction is truncated.
            r.pause_s = ToInt(v);
            break;
        default:
            break;
    }
}

std::string Trimmed(const std::string& text) {
    std::size_t a = 0, b = text.size();
    while (a < b && std::isspace(static_cast<unsigned char>(text[a]))) ++a;
    while (b > a && std::isspace(static_cast<unsigned char>(text[b - 1]))) --b;
    return text.substr(a, b - a);
}

const char* const kNotPositive = "The value after %1 must be a number above 0.";
const char* const kTooShort = "A trip must keep at least %1 samples.";
const char* const kOutside = "The rows lie outside the trip.";

const char* const kOutsideLimits = "The value must lie between %1 and %2.";

// A typed value (display units) refused when its stored value lies outside what a trip can
// hold; the limits are given back in the units shown.
std::optional<std::string> OutsideLimits(int column, double typed, const DisplayFactors& f) {
    SampleLimits limits{};
    double scale = 1;  // stored -> shown
    bool temperature = false;
    switch (column) {
        case 1:
            limits = kDistanceLimits;
            scale = f.distance_factor;
            break;
        case 2:
            limits = kPowerLimits;
            break;
        case 3:
            limits = kSpeedLimits;
            scale = f.distance_factor;
            break;
        case 4:
            limits = kHeartRateLimits;
            break;
        case 5:
            limits = kCadenceLimits;
            break;
        case 6:
            limits = kAltitudeLimits;
            scale = f.altitude_factor;
            break;
        case 7:
            limits = kTemperatureLimits;
            temperature = true;
            break;
        case 9:
            limits = kBreakLimits;
            break;
        default:
            return std::nullopt;
    }
    const double stored = temperature ? DisplayToCelsius(typed, f.fahrenheit)
                                      : (column == 9 ? std::trunc(typed) : typed / scale);
    if (limits.holds(stored)) return std::nullopt;
    // Each limit is shown in display units with up to two decimals and no trailing zeros: 120.50
    // becomes "120.5" and 200.00 becomes "200". Temperature limits are turned into Fahrenheit when
    // needed.
    auto shown = [&](double v) {
        if (temperature && f.fahrenheit) v = v * 1.8 + 32;
        char buf[32];
        std::snprintf(buf, sizeof buf, "%.2f", temperature ? v : v * scale);
        std::string text(buf);  // without the trailing zeros of the two decimals
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
        return text;
    };
    return FillMessage(kOutsideLimits, {shown(limits.low), shown(limits.high)});
}

// Clears records from the new count up to one past the larger of the old and new counts, capped at
// the buffer size. Example: shrinking 100 to 90 clears indices 90 through 100.
void ClearBehindEnd(Trip& trip, std::int32_t old_count) {
    const auto end = static_cast<std::size_t>(std::min<std::int32_t>(
        std::max(old_count, trip.count) + 1, static_cast<std::int32_t>(trip.records.size())));
    for (std::size_t i = static_cast<std::size_t>(trip.count); i < end; ++i) trip.records[i] = {};
}

}  // namespace

bool CellEditable(const Trip& trip, int column, std::int32_t sample) {
    if (!InTrip(trip, sample) || column == 0 || column == 8 || column < 0 || column > 9)
        return false;
    // Distance can be typed only at sample 1 or the last two samples. Whichever of them is edited,
    // the value becomes the trip's total distance.
    if (column == 1) return sample == 1 || sample >= trip.count - 2;
    return true;
}

EditResult EditCell(Trip& trip, int column, std::int32_t sample, double value,
                    const DisplayFactors& f) {
    // Every check in this function comes before the first write, so a refused value changes
    // nothing.
    if (!CellEditable(trip, column, sample)) return EditResult::Refused(kOutside);
    if (!std::isfinite(value)) return EditResult::Refused("The value is not a number.");
    if (column == 1 && !(value > 0))
        return EditResult::Refused("The total distance must be above 0.");
    if (std::optional<std::string> why = OutsideLimits(column, value, f))
        return EditResult::Refused(std::move(*why));
    const std::int32_t n = trip.count;
    TripRecord& r = At(trip, sample);
    switch (column) {
        case 1: {
            const double total = value / f.distance_factor;
            if (!(total > 0)) return EditResult::Refused("The total distance must be above 0.");
            const double last = At(trip, n - 1).distance_km;
            if (last > 0) {
                // Distances and speeds are scaled by the same factor. Example: a last distance of
                // 40 km and a typed total of 44 give q = 1.1 for every sample.
                const double q = total / last;
                for (std::int32_t i = 1; i < n; ++i) {
                    At(trip, i).distance_km = ToFloat(At(trip, i).distance_km * q);
                    At(trip, i).speed_kmh = ToFloat(At(trip, i).speed_kmh * q);
                }
            } else {
                // no distance to scale: spread it evenly, at the speed that covers it
                const double step = total / (n - 1);
                // Example: 3601 samples and a total of 36 km give a step of 0.01 km. At a 1 s
                // interval that is 36 km/h, and sample 1 starts at distance 0.
                const double speed = step * 3600 / std::max(trip.sample_interval_s, 1);
                for (std::int32_t i = 1; i < n; ++i) {
                    At(trip, i).distance_km = ToFloat(step * (i - 1));
                    At(trip, i).speed_kmh = ToFloat(speed);
                }
            }
            return EditResult::Done();
        }
        case 3:
            r.speed_kmh = ToFloat(value / f.distance_factor);
            return EditResult::Done();
        case 6: {
            const double a = value / f.altitude_factor;
            if (sample == 1) {
                // Editing the first altitude shifts the whole profile by the same amount.
                const double shift = a - At(trip, 1).altitude_m;
                for (std::int32_t i = 1; i < n; ++i)
                    At(trip, i).altitude_m = ToFloat(At(trip, i).altitude_m + shift);
            } else if (sample == n - 1) {
                // Editing the last altitude spreads the difference linearly over the trip plus
                // 0.02 m. Example: n = 1000 and a drift of 10 m raise sample 500 by 5.02 m and
                // sample 999 by 10.01 m.
                const double drift = a - At(trip, n - 1).altitude_m;
                for (std::int32_t i = 1; i < n; ++i)
                    At(trip, i).altitude_m = ToFloat(At(trip, i).altitude_m + i * drift / n + 0.02);
            } else {
                r.altitude_m = ToFloat(a);
            }
            return EditResult::Done();
        }
        case 7:
            r.temperature_c = ToFloat(DisplayToCelsius(value, f.fahrenheit));
            return EditResult::Done();
        default:
            // Power, heart rate, cadence and break have no display factor, so the typed value is
            // stored as it is.
            SetStored(r, column, value);
            return EditResult::Done();
    }
}

EditResult EditRange(Trip& trip, int column, std::int32_t start, double start_value,
                     std::int32_t end, double end_value, const DisplayFactors& f) {
    // Time, distance and interval cannot be range-edited.
    if (column < 2 || column == 8 || column > 9 || !InTrip(trip, start) || !InTrip(trip, end))
        return EditResult::Refused(kOutside);
    if (end < start) {
        std::swap(start, end);
        std::swap(start_value, end_value);
    }
    if (!std::isfinite(start_value) || !std::isfinite(end_value))
        return EditResult::Refused("The value is not a number.");
    // Both values are checked before either end is written, so a refused range touches no sample.
    for (double v : {start_value, end_value})
        if (std::optional<std::string> why = OutsideLimits(column, v, f))
            return EditResult::Refused(std::move(*why));
    // The ends go through EditCell, so unit conversion and the altitude rules for samples 1 and
    // count - 1 apply to them as well.
    EditCell(trip, column, start, start_value, f);
    EditCell(trip, column, end, end_value, f);
    if (end - start < 2) return EditResult::Done();
    const double a = StoredValue(At(trip, start), column);
    const double b = StoredValue(At(trip, end), column);
    // Interpolation reads the ends back as stored values. Example: 100 at sample 10 and 200 at
    // sample 14 give 125, 150 and 175 at samples 11 to 13.
    for (std::int32_t i = start; i < end; ++i)
        SetStored(At(trip, i), column, a + (i - start) * (b - a) / (end - start));
    return EditResult::Done();
}

CommandWordRead ReadCommandWord(const Trip& trip, int column, std::int32_t sample,
                                const std::string& text) {
    CommandWordRead read;
    const std::string t = Trimmed(text);
    // A word counts only as a prefix of the trimmed text.
    auto starts = [&t](const char* word) { return t.rfind(word, 0) == 0; };
    auto numbered = [&](CommandWordKind kind, const char* word) {
        const std::string rest = t.substr(std::char_traits<char>::length(word));
        const std::optional<double> v = ParseTypedNumber(rest);
        // Example: "M=1.05" reads as a power factor of 1.05. "M=0" or "M=x" give the refusal with
        // the word filled in.
        if (!v || !(*v > 0)) {
            read.refusal = FillMessage(kNotPositive, {word});
        } else {
            read.word = CommandWord{kind, *v};
        }
    };
    // Sample 1 takes only prefix words and returns; a text matching none of them leaves read
    // empty.
    if (sample == 1) {
        if (column == 1 && starts("CALC_DIS"))
            read.word = CommandWord{CommandWordKind::DistanceFromSpeed};
        else if (column == 2 && starts("M="))
            numbered(CommandWordKind::PowerFactor, "M=");
        else if (column == 2 && starts("BAD_O"))
            read.word = CommandWord{CommandWordKind::OffsetPanel};
        else if (column == 2 && starts("BAD_TM"))
            read.word = CommandWord{CommandWordKind::PowerOffsetPanel};
        else if (column == 2 && starts("CTP"))
            read.word = CommandWord{CommandWordKind::ModelPower};
        else if (column == 4 && starts(">="))
            numbered(CommandWordKind::HeartRateLimit, ">=");
        else if (column == 6 && starts("TEMP_C"))
            read.word = CommandWord{CommandWordKind::TemperatureAltitude};
        return read;
    }
    // NO_JUMP may appear anywhere in an altitude cell below sample 1 and before the last sample.
    if (column == 6 && sample < trip.count - 1 && t.find("NO_JUMP") != std::string::npos)
        read.word = CommandWord{CommandWordKind::RemoveAltitudeStep};
    return read;
}

EditResult ApplyCommandWord(Trip& trip, const CommandWord& word, std::int32_t sample) {
    if (!ValidCount(trip)) return EditResult::Refused(kOutside);
    const std::int32_t n = trip.count;
    switch (word.kind) {
        case CommandWordKind::DistanceFromSpeed: {
            // The step is the sample interval in hours. Each sample's speed gives the distance to
            // the next sample: 36 km/h over 5 s adds 0.05 km.
            const double step = std::max(trip.sample_interval_s, 1) / 3600.0;
            At(trip, 1).distance_km = 0;
            for (std::int32_t i = 1; i + 1 < n; ++i)
                At(trip, i + 1).distance_km =
                    ToFloat(At(trip, i).distance_km + At(trip, i).speed_kmh * step);
            return EditResult::Done();
        }
        case CommandWordKind::PowerFactor:
            // The value is checked again here, since a CommandWord can reach this function without
            // passing through ReadCommandWord.
            if (!(word.value > 0) || !std::isfinite(word.value))
                return EditResult::Refused(FillMessage(kNotPositive, {"M="}));
            for (std::int32_t i = 1; i < n; ++i)
                At(trip, i).power_w = ToFloat(At(trip, i).power_w * word.value);
            return EditResult::Done();
        case CommandWordKind::HeartRateLimit: {
            if (!(word.value > 0) || !std::isfinite(word.value))
                return EditResult::Refused(FillMessage(kNotPositive, {">="}));
            const float limit = ToFloat(word.value);
            for (std::int32_t i = 1; i < n; ++i)
                At(trip, i).heart_rate_bpm = std::min(At(trip, i).heart_rate_bpm, limit);
            return EditResult::Done();
        }
        case CommandWordKind::TemperatureAltitude: {
            const double t1 = At(trip, 1).temperature_c;
            for (std::int32_t i = 1; i < n; ++i)
                At(trip, i).altitude_m =
                    ToFloat(At(trip, i).altitude_m - (At(trip, i).temperature_c - t1) * 0.54);
            return EditResult::Done();
        }
        case CommandWordKind::RemoveAltitudeStep: {
            if (sample < 2 || sample >= n) return EditResult::Refused(kOutside);
            const float step = At(trip, sample).altitude_m - At(trip, sample - 1).altitude_m;
            // Subtracting the step from the sample onward makes the sample equal to the one before
            // it while keeping the later profile's shape.
            for (std::int32_t i = sample; i < n; ++i) At(trip, i).altitude_m -= step;
            return EditResult::Done();
        }
        case CommandWordKind::OffsetPanel:
        case CommandWordKind::PowerOffsetPanel:
        case CommandWordKind::ModelPower:
            // These three kinds are not handled here and end in the refusal below.
            break;
    }
    return EditResult::Refused(kOutside);
}

EditResult CorrectTorqueOffset(Trip& trip, double k, double bad, double good) {
    if (!std::isfinite(k) || !std::isfinite(bad) || !std::isfinite(good))
        return EditResult::Refused("The value is not a number.");
    // A k below 100 leaves the trip unchanged but still reports success.
    if (k < 100 || !ValidCount(trip)) return EditResult::Done();
    for (std::int32_t i = 1; i < trip.count; ++i) {
        TripRecord& r = At(trip, i);
        if (!(r.cadence_rpm > 0)) continue;
        // Only samples with cadence above 0 change, and power never goes below 0. Example: k =
        // 200, bad - good = 1 and cadence 90 add 9 W.
        r.power_w = ToFloat(std::max(0.0, r.power_w + 0.0005 * k * (bad - good) * r.cadence_rpm));
    }
    return EditResult::Done();
}

EditResult CorrectPowerOffset(Trip& trip, double rpm, double watt) {
    if (!std::isfinite(rpm) || !std::isfinite(watt))
        return EditResult::Refused("The value is not a number.");
    if (rpm < 20 || !ValidCount(trip)) return EditResult::Done();
    for (std::int32_t i = 1; i < trip.count; ++i) {
        TripRecord& r = At(trip, i);
        if (!(r.cadence_rpm > 0)) continue;
        // The correction scales with cadence: rpm 90, watt 10 and cadence 45 add 5 W. An rpm below
        // 20 leaves the trip unchanged.
        r.power_w = ToFloat(std::max(0.0, r.power_w + watt * r.cadence_rpm / rpm));
    }
    return EditResult::Done();
}

bool HasHeartRateGaps(const Trip& trip) {
    if (!ValidCount(trip)) return false;
    // Only an exact 0 counts as a gap, and the last sample is not looked at.
    for (std::int32_t i = 1; i + 1 < trip.count; ++i)
        if (At(trip, i).heart_rate_bpm == 0) return true;
    return false;
}

std::optional<std::int32_t> NextHeartRateGap(const Trip& trip, std::int32_t from) {
    if (!ValidCount(trip)) return std::nullopt;
    for (std::int32_t i = std::max(from, 1); i + 1 < trip.count; ++i)
        if (At(trip, i).heart_rate_bpm == 0) return i;
    return std::nullopt;
}

void RepairHeartRateGaps(Trip& trip) {
    if (!ValidCount(trip)) return;
    const std::int32_t n = trip.count;
    // Sample 1 is pulled up to 80 when it is below 50, so every gap has a valid start to
    // interpolate from.
    if (At(trip, 1).heart_rate_bpm < 50) At(trip, 1).heart_rate_bpm = 80;
    std::int32_t valid = 1;  // the last valid sample
    for (std::int32_t i = 2; i < n; ++i) {
        // A value of 50 or less counts as missing. Example: 120 at sample 3 and 140 at sample 7
        // give 125, 130 and 135 in between.
        if (!(At(trip, i).heart_rate_bpm > 50)) continue;
        const float from = At(trip, valid).heart_rate_bpm;
        const float to = At(trip, i).heart_rate_bpm;
        for (std::int32_t j = valid + 1; j < i; ++j)
            At(trip, j).heart_rate_bpm =
                ToFloat(from + (to - from) * static_cast<double>(j - valid) / (i - valid));
        valid = i;
    }
    // Samples after the last valid one copy its value.
    for (std::int32_t j = valid + 1; j < n; ++j)
        At(trip, j).heart_rate_bpm = At(trip, valid).heart_rate_bpm;
}

std::optional<std::int32_t> NextSprintStart(const Trip& trip, std::int32_t& position) {
    if (!ValidCount(trip)) return std::nullopt;
    const std::int32_t n = trip.count;
    for (std::int32_t p = std::max(position, 1); p + 2 < n; ++p) {
        const TripRecord& a = At(trip, p);
        const TripRecord& b = At(trip, p + 1);
        const TripRecord& c = At(trip, p + 2);
        // A sprint starts where cadence goes from below 5 to a value that repeats on the next
        // sample, with power above 350 W on that next sample. p, the last sample before pedalling,
        // is returned.
        if (!(a.cadence_rpm < 5 && b.cadence_rpm > 5 && b.cadence_rpm == c.cadence_rpm &&
              c.power_w > 350))
            continue;
        std::int32_t next = p + 4;
        while (next < n && At(trip, next).cadence_rpm > 0) ++next;
        position = next;
        return p;
    }
    // With no sprint found, position is set to count, so a further call finds nothing at once.
    position = n;
    return std::nullopt;
}

void PaintInterval(Trip& trip, std::int32_t from, std::int32_t to, int k) {
    if (!ValidCount(trip)) return;
    if (to < from) std::swap(from, to);
    from = std::max(from, 1);
    to = std::min(to, trip.count - 1);
    // Numbers outside 0 .. 30 clear the interval. Only the low five bits change; the upper three
    // bits of interval_no are kept.
    const auto number = static_cast<std::uint8_t>(k < 0 || k > 30 ? 0 : k);
    for (std::int32_t i = from; i <= to; ++i)
        At(trip, i).interval_no =
            static_cast<std::uint8_t>((At(trip, i).interval_no & ~0x1F) | number);
}

EditResult DeleteSamples(Trip& trip, std::int32_t a, std::int32_t b) {
    if (b < a) std::swap(a, b);
    if (!InTrip(trip, a) || !InTrip(trip, b)) return EditResult::Refused(kOutside);
    const std::int32_t n = trip.count;
    const std::int32_t removed = b - a + 1;
    if (n - removed < kMinEditedCount)
        return EditResult::Refused(FillMessage(kTooShort, {std::to_string(kMinEditedCount)}));
    // the distance one behind the stretch, less the distance one behind its first sample
    const float shift = (b + 1 < n ? At(trip, b + 1).distance_km : At(trip, b).distance_km) -
                        (a + 1 < n ? At(trip, a + 1).distance_km : At(trip, a).distance_km);
    for (std::int32_t i = b + 1; i < n; ++i) {
        TripRecord moved = At(trip, i);
        // A moved record takes the time stamp of the slot it lands in. That slot has not been
        // overwritten yet, so the time stamps stay unbroken.
        moved.time_s = At(trip, i - removed).time_s;
        moved.distance_km -= shift;
        At(trip, i - removed) = moved;
    }
    trip.count = n - removed;
    // When the stretch starts at sample 1, the new first sample's distance is set to 0.
    if (a == 1) At(trip, 1).distance_km = 0;
    ClearBehindEnd(trip, n);
    return EditResult::Done();
}

EditResult TruncateAfter(Trip& trip, std::int32_t sample) {
    if (!InTrip(trip, sample)) return EditResult::Refused(kOutside);
    if (sample + 1 < kMinEditedCount)
        return EditResult::Refused(FillMessage(kTooShort, {std::to_string(kMinEditedCount)}));
    const std::int32_t n = trip.count;
    // The sample itself is kept, so sample 99 leaves a count of 100.
    trip.count = sample + 1;
    ClearBehindEnd(trip, n);
    return EditResult::Done();
}

WeightCheck CheckWeightAndThreshold(double weight, double threshold, double weight_factor) {
    WeightCheck c;
    // The weight is converted to kg before the range check; a factor of 0 or less counts as 1.
    const double kg = weight / (weight_factor > 0 ? weight_factor : 1);
    // The negated comparisons make NaN fail as well. Weight is checked first, so only one field is
    // reported at a time.
    if (!(kg >= 8 && kg <= 200)) {
        c.bad = WeightField::Weight;
        c.refusal = "The weight must lie between 8 and 200 kg.";
    } else if (!(threshold >= 50 && threshold <= 500)) {
        c.bad = WeightField::Threshold;
        c.refusal = "The threshold must lie between 50 and 500.";
    }
    return c;
}

EditResult ApplyWeightAndThreshold(Trip& trip, double weight, double threshold, ThresholdMode mode,
                                   double weight_factor) {
    const WeightCheck c = CheckWeightAndThreshold(weight, threshold, weight_factor);
    if (c.bad != WeightField::None) return EditResult::Refused(c.refusal);
    TripHeader h = trip.header();
    // The weight is stored as tenths of a kilogram, truncated: 72.35 kg gives 723.
    h.weight_x10() = static_cast<float>(std::trunc(weight / weight_factor * 10));
    const auto t = static_cast<float>(std::trunc(threshold));
    const std::uint8_t sport = NormalizeSportType(h.sport_type());
    if (mode == ThresholdMode::Power) {
        h.zone_threshold() = t;
    } else {
        h.threshold_hr_bike() = t;
        if (sport != 0) h.zone_threshold() = t;
        if (sport == 2) h.threshold_hr_run() = t;
    }
    return EditResult::Done();
}

}  // namespace vx
