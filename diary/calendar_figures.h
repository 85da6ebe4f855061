// What the calendar writes into its cells: the display profiles, the figure lines of a day or a
// week in metric or imperial units, and the picture of the other sports of a day.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "diary/calendar_days.h"

namespace vx {

constexpr int kCalendarFigureCodes = 20;  // figure codes 0 .. 19
constexpr int kCalendarProfiles = 3;
constexpr int kCalendarMaxLines = 5;

// One display profile as the settings keep it (10 int32 per profile), read safely: a line-count
// choice outside 0 .. 3 and a figure code outside 0 .. 19 read as 0. A profile never chosen
// (all ten values 0) reads as the default: riding time and distance, then TSS and IF, rather
// than the same line twice.
struct CalendarProfile {
    int line_choice = 0;                                      // 0 .. 3 for 2 .. 5 lines
    std::array<int, kCalendarMaxLines> codes{0, 1, 0, 0, 0};  // figure code of lines 1 .. 5

    int lines() const { return line_choice + 2; }
    int spacing() const;  // 35, 25, 20 or 17 px for 2 .. 5 lines
    bool operator==(const CalendarProfile&) const = default;
};

// profile 0 .. 2 of the 30 values of the settings block.
CalendarProfile ReadCalendarProfile(const std::array<std::int32_t, 30>& block, int profile);
void WriteCalendarProfile(std::array<std::int32_t, 30>& block, int profile,
                          const CalendarProfile& p);

// The texts of one figure line; codes 0 .. 4 fill left and right, code 5 left, the others
// centre.
struct FigureLine {
    std::string left, right, centre;
    bool operator==(const FigureLine&) const = default;
};

// "%02i:%02i h" of hours and minutes.
std::string RidingTimeText(std::int32_t minutes);

// The figure line of a code for a day record (week = false) or a week record (WeekTotals,
// week = true). imperial: distances in miles, speeds in mph. rider_weight_kg stands in for a
// record weight below 5 kg (code 19).
FigureLine CalendarFigure(int code, const DayTotals& t, bool week, bool imperial,
                          float rider_weight_kg);

// The picture stamped on a day with entries of other sports, by its mark value.
// Named after the window's picture resources PIC_01 ... PIC_05 and RuS (several sports).
enum class SportPicture { None, Pic01, Pic02, Pic03, Pic04, Pic05, Several };
SportPicture PictureOfMarks(std::int32_t marks);

}  // namespace vx
