/*
 * Turns trip-list lines or calendar days into long-term chart data. CollectTripEntries,
 * SettingsModeEntries and CalendarEntries produce the entries with their dates. ChartQuantity and
 * ChartPercent read each chart's setup from the stored settings. FillTripChart and FillDayChart
 * share one filler that looks up each entry's value and duration through the summary store or the
 * day totals, replaces non-finite results by 0, converts to percent when asked and sets the left
 * axis maximum. RightAxisMaximum and QuantityUnit finish chart 1's second axis and each axis
 * title.
 */
#include "views/long_term_graphs.h"

#include <algorithm>
#include <cmath>

#include "diary/diary_distributions.h"
#include "trip/settings.h"

namespace vx {

namespace {

constexpr std::size_t kBaseNameMinimum = 15;  // date, "_", time and the sport digit
constexpr std::size_t kSettingsModeCount = 10;
// Summaries whose NP exceeds this many watts have their TSS, NP and IF charted as 0.
constexpr float kInvalidNp = 2000.0f;

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// Reads n decimal digits from at; the callers check beforehand that all n characters exist and are
// digits.
int Digits(std::string_view s, std::size_t at, std::size_t n) {
    int v = 0;
    for (std::size_t i = at; i < at + n; ++i) v = v * 10 + (s[i] - '0');
    return v;
}

// The date of a base name's first eight characters, or 0 when they are no date.
double DateOfLine(std::string_view line) {
    if (line.size() < 8) return 0;
    for (std::size_t i = 0; i < 8; ++i)
        if (!IsDigit(line[i])) return 0;
    const int y = Digits(line, 0, 4), m = Digits(line, 4, 2), d = Digits(line, 6, 2);
    // Only a year from 1900 on, a month of 1..12 and a day of 1..31 are accepted; anything else
    // yields 0, which callers treat as no date.
    if (y < 1900 || m < 1 || m > 12 || d < 1 || d > 31) return 0;
    return SerialDate(y, m, d);
}

double Finite(double v) {
    return std::isfinite(v) ? v : 0.0;
}

}  // namespace

int LongTermTripNumber(std::string_view line) {
    const std::size_t semi = line.find(';');
    // The three characters after the first ';' must exist and be digits; e.g. "x;042;y" yields 42.
    if (semi == std::string_view::npos || line.size() < semi + 4) return 0;
    for (std::size_t i = semi + 1; i < semi + 4; ++i)
        if (!IsDigit(line[i])) return 0;
    const std::string_view rest = line.substr(semi + 4);
    // After the digits only the end of the line, ';' or "PF" may follow, so ";0423" is rejected.
    if (!rest.empty() && rest[0] != ';' && rest.substr(0, 2) != "PF") return 0;
    const int n = Digits(line, semi + 1, 3);
    return n >= 1 && n <= kMaxTripNumber ? n : 0;
}

std::vector<LongTermEntry> CollectTripEntries(const std::vector<std::string>& lines,
                                              std::size_t start, std::size_t count,
                                              std::uint8_t unit_flags) {
    std::vector<LongTermEntry> entries;
    if (start >= lines.size()) return entries;
    const std::size_t end = start + std::min(count, lines.size() - start);
    entries.reserve(end - start);
    for (std::size_t i = start; i < end; ++i) {
        const std::string& line = lines[i];
        // Skipping lines shorter than 15 also keeps the reads at indexes 13 and 14 inside the
        // line.
        if (line.size() < kBaseNameMinimum) continue;
        if (line[13] == 'N' || line[14] == 'R') continue;  // a diary entry without recording
        const int n = LongTermTripNumber(line);
        const double date = DateOfLine(line);
        if (n == 0 || date == 0) continue;
        entries.push_back({n, i, date, CalendarDateText(date, unit_flags)});
    }
    return entries;
}

std::vector<LongTermEntry> SettingsModeEntries(const TripList& list, std::uint8_t unit_flags) {
    return CollectTripEntries(list.lines, 0, std::min(kSettingsModeCount, list.entry_count()),
                              unit_flags);
}

std::vector<LongTermEntry> CalendarEntries(const CalendarModel& model, int first_index, int days,
                                           std::uint8_t unit_flags) {
    std::vector<LongTermEntry> entries;
    for (int i = std::max(first_index, 0); i < first_index + days; ++i) {
        // The first day the model lacks ends the list, even if later days exist; a negative
        // first_index starts at 0 without moving the end.
        if (!model.Day(i)) break;
        const double date = model.origin.DateOfIndex(i);
        entries.push_back(
            {0, static_cast<std::size_t>(i), date, CalendarDateText(date, unit_flags)});
    }
    return entries;
}

int ChartQuantity(const std::array<std::int32_t, 14>& stored, int chart) {
    const std::int32_t code = stored[static_cast<std::size_t>(chart)];
    // E.g. chart 2 with a stored 42 shows code 2, its default.
    return code >= 0 && code < kLongTermQuantities ? code : chart;
}

bool ChartPercent(const std::array<std::int32_t, 14>& stored, int chart) {
    // Chart j's flag sits at element j + 7; any value above 0 means percent.
    return stored[static_cast<std::size_t>(chart + kLongTermPercentSlot)] > 0;
}

double TripQuantity(const TripSummary& s, int code, const DisplayFactors& f) {
    // Decided once per summary and applied only to the three NP-derived quantities.
    const bool invalid_np = s.np_w > kInvalidNp;
    switch (static_cast<LongTermQuantity>(code)) {
        case LongTermQuantity::Distance:
            return s.distance_km * f.distance_factor;
        case LongTermQuantity::Power:
            return s.avg_power_nonzero_w;
        case LongTermQuantity::Speed:
            return s.avg_speed_kmh * f.distance_factor;
        case LongTermQuantity::Ascent:
            return s.ascent_m * f.altitude_factor;
        case LongTermQuantity::Cadence:
            return s.avg_cadence;
        case LongTermQuantity::HeartRate:
            return s.avg_hr;
        case LongTermQuantity::Tss:
            return invalid_np ? 0.0 : s.tss;
        case LongTermQuantity::Np:
            return invalid_np ? 0.0 : s.np_w;
        case LongTermQuantity::If:
            return invalid_np ? 0.0 : s.intensity_factor;
        case LongTermQuantity::Work:
            return s.work_kj;
        case LongTermQuantity::Temperature:
            return s.avg_temperature_c;
    }
    // Codes outside the enum return 0.
    return 0;
}

double DayQuantity(const DayTotals& d, int code, const DisplayFactors& f) {
    switch (static_cast<LongTermQuantity>(code)) {
        case LongTermQuantity::Distance:
            return d.distance_km * f.distance_factor;
        case LongTermQuantity::Power:
            return d.avg_power_nonzero_w;
        case LongTermQuantity::Speed:
            return d.avg_speed_kmh * f.distance_factor;
        case LongTermQuantity::Ascent:
            return d.ascent_m * f.altitude_factor;
        case LongTermQuantity::Cadence:
            return d.avg_cadence;
        case LongTermQuantity::HeartRate:
            return d.avg_hr;
        case LongTermQuantity::Tss:
            return d.tss;
        case LongTermQuantity::Np:
            return d.np_w;
        case LongTermQuantity::If:
            return d.intensity_factor;
        case LongTermQuantity::Work:
            return d.work_kj;
        case LongTermQuantity::Temperature:
            return d.avg_temperature_c;
    }
    return 0;
}

std::vector<double> ToPercent(const std::vector<double>& values) {
    double largest = 0;
    // The largest starts at 0, so if no value is positive the result is all zeros.
    for (double v : values) largest = std::max(largest, v);
    std::vector<double> out(values.size(), 0.0);
    if (largest > 0)
        for (std::size_t i = 0; i < values.size(); ++i) out[i] = values[i] * 100.0 / largest;
    return out;
}

double LeftAxisMaximum(const std::vector<double>& values) {
    // The axis starts at 3, and each value above the current maximum raises it to 1.05 times that
    // value: 10, 5, 20 give 10.5, then 21. A later value that does not exceed the current maximum
    // leaves it unchanged.
    double max = 3;
    for (double v : values)
        if (v > max) max = 1.05 * v;
    return max;
}

double RightAxisMaximum(const std::vector<double>& minutes, double left_max,
                        std::int32_t remembered_speed) {
    // E.g. a left maximum of 100 and a speed of 25 give 240 minutes; a speed of 10 or less uses
    // the longest duration instead.
    if (remembered_speed > 10) return left_max * 60.0 / remembered_speed;
    double longest = 0;
    for (double m : minutes) longest = std::max(longest, m);
    return longest + 20;
}

namespace {

template <class ValueOf>
LongTermChart Fill(const std::vector<LongTermEntry>& entries, int quantity, bool percent,
                   ValueOf value_of) {
    LongTermChart c;
    // Codes outside 0..10 are charted as code 0, and the lookups receive the clamped code.
    c.quantity = quantity >= 0 && quantity < kLongTermQuantities ? quantity : 0;
    c.percent = percent;
    c.values.resize(entries.size());
    c.minutes.resize(entries.size());
    for (std::size_t i = 0; i < entries.size(); ++i) {
        // Stays 0 when the lookup returns early, so such entries get a 0 duration.
        double seconds = 0;
        c.values[i] = Finite(value_of(entries[i], c.quantity, seconds));
        c.minutes[i] = Finite(seconds / 60.0);
    }
    // Percent is applied after non-finite values have become 0 and before the axis maximum, so a
    // percent chart with a positive value gets a left maximum of 105.
    if (percent) c.values = ToPercent(c.values);
    c.left_max = LeftAxisMaximum(c.values);
    return c;
}

}  // namespace

LongTermChart FillTripChart(const std::vector<LongTermEntry>& entries, const SummaryStore& store,
                            int quantity, bool percent, const DisplayFactors& f) {
    return Fill(entries, quantity, percent,
                [&](const LongTermEntry& e, int q, double& seconds) -> double {
                    // Trip numbers outside 1 .. kTripSlots - 1 chart as 0 with no duration.
                    if (e.trip_number < 1 || e.trip_number >= kTripSlots) return 0;
                    const TripSummary& s = store.summaries[static_cast<std::size_t>(e.trip_number)];
                    seconds = s.total_time_s;
                    return TripQuantity(s, q, f);
                });
}

LongTermChart FillDayChart(const std::vector<LongTermEntry>& entries, const CalendarModel& model,
                           int quantity, bool percent, const DisplayFactors& f) {
    return Fill(entries, quantity, percent,
                [&](const LongTermEntry& e, int q, double& seconds) -> double {
                    const DayTotals* d = model.Day(static_cast<int>(e.source));
                    if (!d) return 0;
                    // Day totals hold minutes; they are handed out as seconds because the filler
                    // divides by 60.
                    seconds = d->time_min * 60.0;
                    return DayQuantity(*d, q, f);
                });
}

std::string QuantityUnit(int quantity, bool percent, std::uint8_t unit_flags) {
    const auto q = static_cast<LongTermQuantity>(quantity);
    // TSS, NP and IF titles get their units without the leading space; TSS and IF have no absolute
    // unit and fall to the empty default.
    const bool trademark =
        q == LongTermQuantity::Tss || q == LongTermQuantity::Np || q == LongTermQuantity::If;
    if (percent) return trademark ? "[%]" : " [%]";
    const bool imperial = unit_flags & kUnitFeetMiles;
    switch (q) {
        case LongTermQuantity::Distance:
            return imperial ? " [miles]" : " [km]";
        case LongTermQuantity::Power:
            return " [W]";
        case LongTermQuantity::Speed:
            return imperial ? " [mph]" : " [km/h]";
        case LongTermQuantity::Ascent:
            return imperial ? " [ft]" : " [m]";
        case LongTermQuantity::Cadence:
            return " [1/m]";
        case LongTermQuantity::HeartRate:
            return " [ 1/min]";
        case LongTermQuantity::Np:
            return "[W]";
        case LongTermQuantity::Work:
            return " [kJ]";
        case LongTermQuantity::Temperature:
            return " [\u00b0C]";
        default:
            return "";
    }
}

}  // namespace vx
