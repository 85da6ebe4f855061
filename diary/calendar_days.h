// The calendar's figures: one record per day of the week rows, summed from the summary store
// records of the day's entries of one sport, the marks of the other sports' entries, and the
// sums of a week row.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "diary/calendar_origin.h"
#include "trip/summary_records.h"
#include "trip/summary_store.h"
#include "trip/trip_list.h"

namespace vx {

// Averages are weighted by the entries' total time unless said otherwise; an average whose
// weights add up to 0 is 0.
struct DayTotals {
    std::int32_t trips = 0;           // entries summed
    std::int32_t time_s = 0;          // sum of total times
    std::int32_t time_min = 0;        // (sum of total times in s) div 60
    std::int32_t power_time_min = 0;  // (sum of times with power in s) div 60
    float distance_km = 0;
    float ascent_m = 0;
    float avg_power_w = 0;          // zero samples included
    float avg_power_nonzero_w = 0;  // weighted by the time with power
    float np_w = 0;
    float intensity_factor = 0;
    float tss = 0;
    float work_kj = 0;
    float avg_hr = 0;  // over the entries with a heart rate only
    float avg_cadence = 0;
    float avg_speed_kmh = 0;
    float avg_temperature_c = 0;   // over the entries with a temperature only
    bool has_temperature = false;  // false: no entry had one, the figure shows "-"
    float weight_kg = 0;
    std::array<std::int32_t, kZoneBins> zone_s{};  // seconds per zone bin

    bool operator==(const DayTotals&) const = default;
};

struct CalendarModel {
    CalendarOrigin origin;
    std::vector<DayTotals> days;      // indexed by day index, origin.days() of them
    std::vector<std::int32_t> marks;  // per day: bit 2^d for each entry of another sport digit d

    bool empty() const { return origin.rows == 0; }
    int rows() const { return origin.rows; }
    const DayTotals* Day(int index) const {
        return index >= 0 && index < static_cast<int>(days.size()) ? &days[index] : nullptr;
    }
    std::int32_t Marks(int index) const {
        return index >= 0 && index < static_cast<int>(marks.size()) ? marks[index] : 0;
    }
};

// Builds the calendar of the list's entries (trip numbers 1..999 with valid store records) of
// the sport digit filter (0, 1 or 2). Entries of other sports only set their marks. A list
// without entries gives an empty model. Every entry adds to the record of its own date, so the
// order of the list does not matter.
CalendarModel BuildCalendar(const TripList& list, const SummaryStore& store, int sport_filter);

// The figures of week row `row` (1 .. rows), summed or averaged over its seven days: sums of
// the times, distance and zone seconds; ascent, TSS and work as sums of the day values each
// rounded to whole numbers; the other averages weighted by the days' riding minutes (the heart
// rate over the days with one only), the power without zeros by the days' minutes with power.
DayTotals WeekTotals(const CalendarModel& model, int row);

}  // namespace vx
