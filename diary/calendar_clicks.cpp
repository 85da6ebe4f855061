#include "diary/calendar_clicks.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "diary/diary_distributions.h"

namespace vx {

int CalendarColumnWidth(int client_width) {
    return std::max(1, (client_width - kCalendarNumberWidth - 8) / 8);
}

int CalendarColumnAt(int x, int client_width) {
    if (x < 0) return -1;
    if (x < kCalendarNumberWidth) return 0;
    const int column = (x - kCalendarNumberWidth) / CalendarColumnWidth(client_width) + 1;
    return column <= 8 ? column : -1;
}

CalendarClick CalendarHit(const CalendarModel& model, int row, int column, int y_in_row) {
    CalendarClick c;
    if (row < 1 || row > model.rows() || column < 0 || column > 8 || y_in_row < 0) return c;
    c.row = row;
    const bool day = column >= 1 && column <= 7;
    c.day_index = (row - 1) * 7 + (day ? column - 1 : 0);
    c.date = model.origin.DateOfIndex(c.day_index);
    if (column == 0)
        c.action = CalendarAction::WeekChart;
    else if (day && y_in_row < 20)
        c.action = CalendarAction::DayChart;
    else if (y_in_row < 40)
        c.action = day ? CalendarAction::DayPie : CalendarAction::WeekPie;
    else
        c.action = day ? CalendarAction::DayDiary : CalendarAction::WeekDiary;
    return c;
}

namespace {

ZonePieContent ZonePie(const std::array<std::int64_t, kZoneBins>& bins, int zones_shown,
                       const std::vector<std::string>& zone_names) {
    ZonePieContent pie;
    const int shown = std::clamp(zones_shown, 0, kZoneBins);
    double total = 0;
    for (int k = 0; k < shown; ++k) total += static_cast<double>(bins[k]);
    for (int k = 0; k < shown; ++k) {
        const double s = static_cast<double>(bins[k]);
        const long whole = static_cast<long>(std::trunc(s));
        const std::string name =
            static_cast<std::size_t>(k) < zone_names.size() ? zone_names[k] : std::string();
        char label[96];
        std::snprintf(label, sizeof label, "%-5.5s %02li:%02li:%02li / %4.1f%% ", name.c_str(),
                      whole / 3600, whole % 3600 / 60, whole % 60,
                      total != 0 ? s * 100 / total : 0.0);
        pie.rows.push_back({label, s, k});
    }
    pie.show = total != 0;
    return pie;
}

}  // namespace

ZonePieContent DayZonePie(const CalendarModel& model, int day_index, int zones_shown,
                          const std::vector<std::string>& zone_names, std::uint8_t unit_flags) {
    std::array<std::int64_t, kZoneBins> bins{};
    if (const DayTotals* d = model.Day(day_index))
        for (int k = 0; k < kZoneBins; ++k) bins[k] = d->zone_s[k];
    ZonePieContent pie = ZonePie(bins, zones_shown, zone_names);
    pie.title = CalendarDateText(model.origin.DateOfIndex(day_index), unit_flags);
    return pie;
}

ZonePieContent WeekZonePie(const CalendarModel& model, int row, int zones_shown,
                           const std::vector<std::string>& zone_names, std::uint8_t unit_flags,
                           const std::string& week_text) {
    std::array<std::int64_t, kZoneBins> bins{};
    for (int c = 0; c < 7; ++c)
        if (const DayTotals* d = model.Day((row - 1) * 7 + c))
            for (int k = 0; k < kZoneBins; ++k) bins[k] += d->zone_s[k];
    ZonePieContent pie = ZonePie(bins, zones_shown, zone_names);
    const double monday = model.origin.DateOfIndex((row - 1) * 7);
    pie.title = week_text + "  " + CalendarDateText(monday, unit_flags) + " - " +
                CalendarDateText(monday + 6, unit_flags);
    return pie;
}

int WeekChoiceWeeks(std::int32_t stored) {
    return stored == 1 || stored == 2 || stored == 4 ? stored : 8;
}

std::int32_t NextWeekChoice(std::int32_t stored) {
    switch (stored) {
        case 1:
            return 2;
        case 2:
            return 4;
        case 4:
            return 8;
        case 8:
            return 1;
        default:
            return 8;
    }
}

std::string WeekChoiceLabel(std::int32_t stored) {
    return std::to_string(WeekChoiceWeeks(stored)) + "W";
}

CalendarRange LongTermRange(const CalendarModel& model, int last_row, std::int32_t week_choice) {
    CalendarRange r;
    if (model.rows() < 1) return r;
    r.last_row = std::clamp(last_row, 1, model.rows());
    r.first_row = std::max(1, r.last_row - WeekChoiceWeeks(week_choice) + 1);
    r.first_index = (r.first_row - 1) * 7;
    r.first_date = model.origin.DateOfIndex(r.first_index);
    r.days = (r.last_row - r.first_row + 1) * 7;
    return r;
}

std::string WeekChoiceHint(const CalendarModel& model, int last_row, std::int32_t week_choice) {
    const CalendarRange r = LongTermRange(model, last_row, week_choice);
    char text[32];
    if (WeekChoiceWeeks(week_choice) > 1)
        std::snprintf(text, sizeof text, "KW%3i - KW%3i", model.origin.WeekNumber(r.first_row),
                      model.origin.WeekNumber(r.last_row));
    else
        std::snprintf(text, sizeof text, "KW%3i", model.origin.WeekNumber(r.last_row));
    return text;
}

}  // namespace vx
