// Where the calendar's grid begins: dates as days since 30 December 1899, the Monday of the
// first entry's week, the week rows and their week numbers.
#pragma once

#include <cstdint>
#include <vector>

namespace vx {

struct CivilDate {
    int year = 1899, month = 12, day = 30;
    bool operator==(const CivilDate&) const = default;
};

// The civil date of a serial date (days since 30 December 1899, fractions ignored).
CivilDate CivilDateOf(double serial_date);
// Monday = 0 ... Sunday = 6.
int WeekdayOf(double serial_date);
// The Monday on or before the date.
std::int32_t MondayOf(double serial_date);

struct CalendarOrigin {
    std::int32_t first_monday = 0;  // serial date of day index 0, the Monday of the first entry
    std::int32_t last_sunday = 0;   // the Sunday of the last entry's week
    int rows = 0;                   // week rows (grid rows 1 .. rows)
    std::vector<int> week_numbers;  // one per week row: week_numbers[row - 1]

    int days() const { return rows * 7; }
    // Day index of a date, or -1 when the date lies outside the rows.
    int DayIndex(double serial_date) const;
    double DateOfIndex(int index) const { return first_monday + index; }
    // The week number of a grid row (1 .. rows); 0 for any other row.
    int WeekNumber(int row) const;
};

// The origin for entries from first to last (serial dates, first <= last). Row 1 gets the
// number of weeks since the Monday on or before 1 January of the first entry's year, plus one;
// each next row counts on, except that the row whose Sunday falls on 1 ... 7 January starts
// again at 1.
CalendarOrigin MakeCalendarOrigin(double first, double last);

}  // namespace vx
