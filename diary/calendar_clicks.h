// What a click on the calendar grid opens, the zone pie of a day or a week, the week range the
// long-term graphs get and the week choice of that range.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "diary/calendar_days.h"

namespace vx {

// Grid geometry: a title row of 25 px, week rows of 120 px, a week-number column of 25 px and
// eight equal columns sharing the rest of the width.
constexpr int kCalendarTitleHeight = 25;
constexpr int kCalendarRowHeight = 120;
constexpr int kCalendarNumberWidth = 25;

int CalendarColumnWidth(int client_width);  // (client width - 25 - 8) div 8, at least 1
// The column (0 .. 8) under x, or -1 beyond the grid.
int CalendarColumnAt(int x, int client_width);

enum class CalendarAction { None, WeekChart, DayChart, DayPie, WeekPie, DayDiary, WeekDiary };

struct CalendarClick {
    CalendarAction action = CalendarAction::None;
    int row = 0;        // week row 1 .. rows
    int day_index = 0;  // the day clicked (day actions) or the row's Monday (week actions)
    double date = 0;    // serial date of that day
    bool operator==(const CalendarClick&) const = default;
};

// A click in grid row `row` (week rows 1 .. rows), column 0 .. 8, y_in_row px below the row's
// top: the week number opens the week's charts; in a day the date band (first 20 px) its
// charts, the next 20 px its zone pie, below that the diary; in the week column the first 40 px
// the week's zone pie, below that the diary. Title row, rows beyond the model and columns
// outside the grid give None.
CalendarClick CalendarHit(const CalendarModel& model, int row, int column, int y_in_row);

struct ZonePieRow {
    std::string label;  // "%-5.5s %02i:%02i:%02i / %4.1f%% "
    double seconds = 0;
    int zone = 0;  // zone bin and colour index
};

struct ZonePieContent {
    bool show = false;  // only when the zone time is not 0
    std::string title;
    std::vector<ZonePieRow> rows;
};

// The zone pie of a day (day index) or of a week row: one row per zone shown, the title the
// day's date text, or week_text, two blanks, the Monday's and " - " the Sunday's date text.
ZonePieContent DayZonePie(const CalendarModel& model, int day_index, int zones_shown,
                          const std::vector<std::string>& zone_names, std::uint8_t unit_flags);
ZonePieContent WeekZonePie(const CalendarModel& model, int row, int zones_shown,
                           const std::vector<std::string>& zone_names, std::uint8_t unit_flags,
                           const std::string& week_text);

// The week choice of the long-term graphs: 1, 2, 4 or 8 weeks; any other stored value works as
// 8. Each step goes 1 -> 2 -> 4 -> 8 -> 1 (any other value -> 8).
int WeekChoiceWeeks(std::int32_t stored);
std::int32_t NextWeekChoice(std::int32_t stored);
std::string WeekChoiceLabel(std::int32_t stored);  // "1W", "2W", "4W", "8W"

// The weeks of the long-term graphs ending with week row `last_row`: as many as the choice
// asks, but never before row 1.
struct CalendarRange {
    int first_row = 0, last_row = 0;
    double first_date = 0;  // the Monday of first_row
    int days = 0;
    int first_index = 0;  // day index of that Monday
    bool operator==(const CalendarRange&) const = default;
};
CalendarRange LongTermRange(const CalendarModel& model, int last_row, std::int32_t week_choice);
// "KW%3i" of the row's week number, or "KW%3i - KW%3i" over the range for more than one week.
std::string WeekChoiceHint(const CalendarModel& model, int last_row, std::int32_t week_choice);

}  // namespace vx
