// The long-term graphs: six bar charts over a sequence of trips or calendar days, each showing
// one quantity of the entries (absolute or in percent of the largest), chart 1 also each
// entry's duration on a second axis.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "diary/calendar_days.h"
#include "trip/summary_store.h"
#include "trip/trip_list.h"
#include "trip/units.h"

namespace vx {

constexpr int kLongTermCharts = 6;
constexpr int kLongTermQuantities = 11;  // codes 0 .. 10
constexpr int kLongTermPercentSlot = 7;  // settings elements 7 .. 12: percent flag per chart

enum class LongTermQuantity : int {
    Distance = 0,
    Power = 1,  // average power of the samples above 0
    Speed = 2,
    Ascent = 3,
    Cadence = 4,
    HeartRate = 5,
    Tss = 6,
    Np = 7,
    If = 8,
    Work = 9,
    Temperature = 10,
};

// How the window was opened, and so where its entries come from.
enum class LongTermMode { Settings, Calendar, TripList, Plain };

struct LongTermEntry {
    int trip_number = 0;     // 1..999 for trips, 0 for calendar days
    std::size_t source = 0;  // the list line (trips) or the day index (days)
    double date = 0;         // days since 30 December 1899
    std::string date_text;   // "dd.mm.yyyy", or "mm/dd/yyyy" with the US date flag
};

// The trip number of a list line: the three digits after the first ";" (followed by the end,
// ";" or the COLLECTION's "PF"), 1..999; 0 for anything else.
int LongTermTripNumber(std::string_view line);

// The entries of lines [start, start + count) (the count is cut to the lines there are): lines
// too short to hold a base name, diary entries without a recording ("N" at index 13 or "R" at
// index 14), lines without a valid trip number and lines without a valid date are skipped.
std::vector<LongTermEntry> CollectTripEntries(const std::vector<std::string>& lines,
                                              std::size_t start, std::size_t count,
                                              std::uint8_t unit_flags);

// The settings mode: the first 10 entry lines of the list (fewer when it is shorter).
std::vector<LongTermEntry> SettingsModeEntries(const TripList& list, std::uint8_t unit_flags);

// The calendar mode: one entry per day of [first_index, first_index + days) that the model
// holds.
std::vector<LongTermEntry> CalendarEntries(const CalendarModel& model, int first_index, int days,
                                           std::uint8_t unit_flags);

// The quantity code and percent flag of chart j (0..5) from the 14 stored values; a stored code
// outside 0..10 counts as the chart's default (chart j shows code j).
int ChartQuantity(const std::array<std::int32_t, 14>& stored, int chart);
bool ChartPercent(const std::array<std::int32_t, 14>& stored, int chart);

// A quantity of a trip's summary or of a day's totals, in display units.
double TripQuantity(const TripSummary& s, int code, const DisplayFactors& f);
double DayQuantity(const DayTotals& d, int code, const DisplayFactors& f);

// Every value in percent of the largest; all values 0 when the largest is not above 0.
std::vector<double> ToPercent(const std::vector<double>& values);

// The left axis starts at 0..3 and goes to 1.05 x a value whenever that value exceeds it.
double LeftAxisMaximum(const std::vector<double>& values);

// Chart 1's right axis in minutes: the longest duration plus 20, or with a remembered speed v
// above 10, left maximum x 60 / v.
double RightAxisMaximum(const std::vector<double>& minutes, double left_max,
                        std::int32_t remembered_speed);

struct LongTermChart {
    int quantity = 0;
    bool percent = false;
    std::vector<double> values;   // one bar per entry
    std::vector<double> minutes;  // the entries' durations
    double left_max = 3;
};

// The values and durations of every entry for one chart: trips from the summary store (NP
// above 2000 W counts as invalid: NP, IF and TSS 0), days from the calendar's day records.
LongTermChart FillTripChart(const std::vector<LongTermEntry>& entries, const SummaryStore& store,
                            int quantity, bool percent, const DisplayFactors& f);
LongTermChart FillDayChart(const std::vector<LongTermEntry>& entries, const CalendarModel& model,
                           int quantity, bool percent, const DisplayFactors& f);

// The unit part of a chart's left axis title: " [km]", " [W]", ... or " [%]".
std::string QuantityUnit(int quantity, bool percent, std::uint8_t unit_flags);

}  // namespace vx
