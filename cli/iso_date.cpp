#include "cli/iso_date.h"

#include <charconv>
#include <cstdio>

#include "diary/calendar_origin.h"
#include "trip/trip_list.h"

namespace vx::cli {

// "YYYY-MM-DD" as a serial date, or nothing.
std::optional<double> ParseIsoDate(const std::string& s) {
    if (s.size() != 10 || s[4] != '-' || s[7] != '-') return std::nullopt;
    auto digits = [&](std::size_t at, std::size_t n) {
        int v = 0;
        auto [p, ec] = std::from_chars(s.data() + at, s.data() + at + n, v);
        return ec == std::errc() && p == s.data() + at + n ? v : -1;
    };
    const int y = digits(0, 4), m = digits(5, 2), d = digits(8, 2);
    if (y < 1900 || m < 1 || m > 12 || d < 1) return std::nullopt;
    const double date = SerialDate(y, m, d);
    if (CivilDateOf(date) != CivilDate{y, m, d}) return std::nullopt;  // 31 April and the like
    return date;
}

std::string IsoDate(double serial_date) {
    const CivilDate c = CivilDateOf(serial_date);
    char text[16];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", c.year, c.month, c.day);
    return text;
}

}  // namespace vx::cli
