#include "device/download_request.h"

#include <algorithm>
#include <cstdio>

#include "device/torkon_protocol.h"

namespace vx {

namespace {

// Days from 1970-01-01 of a proleptic Gregorian date, and back.
std::int64_t DaysFromCivil(int y, int m, int d) {
    y -= m <= 2;
    const std::int64_t era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = static_cast<int>(y - era * 400);
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

void CivilFromDays(std::int64_t z, int& y, int& m, int& d) {
    z += 719468;
    const std::int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = static_cast<int>(z - era * 146097);
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    d = doy - (153 * mp + 2) / 5 + 1;
    m = mp + (mp < 10 ? 3 : -9);
    y = static_cast<int>(yoe + era * 400) + (m <= 2);
}

const std::int64_t kEpochDays = DaysFromCivil(2001, 1, 1);

bool AllDigits(std::string_view s) {
    return !s.empty() &&
           std::all_of(s.begin(), s.end(), [](char c) { return c >= '0' && c <= '9'; });
}

int Number(std::string_view s) {
    int v = 0;
    for (char c : s) v = v * 10 + (c - '0');
    return v;
}

}  // namespace

CivilTime DeviceClockToCivil(std::uint32_t seconds) {
    CivilTime t;
    const std::int64_t days = seconds / 86400;
    const std::int64_t rest = seconds % 86400;
    CivilFromDays(kEpochDays + days, t.year, t.month, t.day);
    t.hour = static_cast<int>(rest / 3600);
    t.minute = static_cast<int>(rest / 60 % 60);
    t.second = static_cast<int>(rest % 60);
    return t;
}

std::uint32_t CivilToDeviceClock(const CivilTime& t) {
    const std::int64_t days = DaysFromCivil(t.year, t.month, t.day) - kEpochDays;
    const std::int64_t s = days * 86400 + t.hour * 3600 + t.minute * 60 + t.second;
    return s < 0 ? 0 : static_cast<std::uint32_t>(s);
}

bool DatePlausible(const CivilTime& today, const CivilTime& trip) {
    const long now = (static_cast<long>(today.year) * 12 + today.month) * 31 + today.day;
    const long then = (static_cast<long>(trip.year) * 12 + trip.month) * 31 + trip.day;
    const long d = now - then;
    return d > -2 && d < 80;
}

DownloadRequest ParseDownloadRequest(std::string_view list_line) {
    DownloadRequest r;
    const std::string field = TripField(FromFirstPrintable(list_line));
    const DeviceTrip trip = ParseDeviceTrip(list_line);
    r.number = trip.number;
    r.expected_records = trip.records;
    r.echo_prefix = field.substr(0, 12);
    const std::string_view f(field);
    const std::string_view parts[] = {f.substr(5, 2),  f.substr(8, 2),  f.substr(11, 4),
                                      f.substr(16, 2), f.substr(19, 2), f.substr(22, 2)};
    r.has_date = std::all_of(std::begin(parts), std::end(parts), AllDigits);
    if (r.has_date) {
        r.date = {Number(parts[2]), Number(parts[1]), Number(parts[0]),
                  Number(parts[3]), Number(parts[4]), Number(parts[5])};
        const CivilTime& d = r.date;
        r.has_date = d.month >= 1 && d.month <= 12 && d.day >= 1 && d.day <= 31 && d.hour < 24 &&
                     d.minute < 60 && d.second < 60;
    }
    if (r.has_date) {
        char text[40];
        std::snprintf(text, sizeof text, "%02i.%02i.%04i - %02i:%02i", r.date.day, r.date.month,
                      r.date.year, r.date.hour, r.date.minute);
        r.date_text = text;
    }
    return r;
}

std::string TripRequestCommand(int number) {
    return std::to_string(number) + "\r";
}

bool EchoMatches(std::string_view line, std::string_view echo_prefix) {
    return !echo_prefix.empty() && line.find(echo_prefix) != std::string_view::npos;
}

int DownloadProgress(long blocks, long expected_records) {
    if (expected_records <= 0) return 0;
    const long long p = static_cast<long long>(blocks) * 2000 / expected_records;
    return static_cast<int>(std::clamp<long long>(p, 0, 100));
}

}  // namespace vx
