#include "diary/calendar_origin.h"

#include <algorithm>
#include <cmath>

#include "trip/trip_list.h"

namespace vx {

namespace {

std::int32_t Day(double serial_date) {
    return static_cast<std::int32_t>(std::floor(serial_date));
}

}  // namespace

CivilDate CivilDateOf(double serial_date) {
    // Civil date from days since 1 January 1970 (proleptic Gregorian).
    const long z = static_cast<long>(Day(serial_date)) - 25569 + 719468;
    const long era = (z >= 0 ? z : z - 146096) / 146097;
    const long doe = z - era * 146097;
    const long yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const long doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const long mp = (5 * doy + 2) / 153;
    CivilDate c;
    c.day = static_cast<int>(doy - (153 * mp + 2) / 5 + 1);
    c.month = static_cast<int>(mp < 10 ? mp + 3 : mp - 9);
    c.year = static_cast<int>(yoe + era * 400 + (c.month <= 2));
    return c;
}

int WeekdayOf(double serial_date) {
    // Serial day 2 (1 January 1900) was a Monday.
    const int w = static_cast<int>((Day(serial_date) - 2) % 7);
    return w < 0 ? w + 7 : w;
}

std::int32_t MondayOf(double serial_date) {
    return Day(serial_date) - WeekdayOf(serial_date);
}

int CalendarOrigin::DayIndex(double serial_date) const {
    const std::int64_t i = std::int64_t{Day(serial_date)} - first_monday;
    return i >= 0 && i < days() ? static_cast<int>(i) : -1;
}

int CalendarOrigin::WeekNumber(int row) const {
    return row >= 1 && row <= rows ? week_numbers[static_cast<std::size_t>(row - 1)] : 0;
}

CalendarOrigin MakeCalendarOrigin(double first, double last) {
    CalendarOrigin o;
    o.first_monday = MondayOf(first);
    o.last_sunday = MondayOf(std::max(first, last)) + 6;
    o.rows = (o.last_sunday - o.first_monday) / 7 + 1;
    const std::int32_t year_monday = MondayOf(SerialDate(CivilDateOf(first).year, 1, 1));
    o.week_numbers.resize(static_cast<std::size_t>(o.rows));
    o.week_numbers[0] = (o.first_monday - year_monday) / 7 + 1;
    for (int r = 2; r <= o.rows; ++r) {
        const CivilDate sunday = CivilDateOf(o.first_monday + (r - 1) * 7 + 6);
        const bool early_january = sunday.month == 1 && sunday.day <= 7;
        o.week_numbers[static_cast<std::size_t>(r - 1)] =
            early_january ? 1 : o.week_numbers[static_cast<std::size_t>(r - 2)] + 1;
    }
    return o;
}

}  // namespace vx
