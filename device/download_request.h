// What the download takes from a line of the device's trip list, the dates of the device's
// clock, the plausibility of a trip date and the names a downloaded trip is stored under.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "trip/base_name.h"  // CivilTime and TripBaseName, shared with the importers

namespace vx {

// Seconds since 2001-01-01 00:00:00 (the device's clock) as a calendar date and time.
CivilTime DeviceClockToCivil(std::uint32_t seconds);
std::uint32_t CivilToDeviceClock(const CivilTime& t);

// A trip date is plausible when d = (today's year * 12 + month) * 31 + day minus the same of
// the trip lies in -2 < d < 80 (from a day in the future to about two and a half months back).
bool DatePlausible(const CivilTime& today, const CivilTime& trip);

struct DownloadRequest {
    int number = 0;             // sent with the request
    long expected_records = 0;  // the progress runs on it
    std::string echo_prefix;    // the first 12 characters of the 49-character field
    bool has_date = false;      // the date and time places hold digits only
    CivilTime date;             // valid when has_date
    std::string date_text;      // "dd.mm.yyyy - hh:mm", empty without a date
};

DownloadRequest ParseDownloadRequest(std::string_view list_line);

// The request of a trip: the number followed by CR.
std::string TripRequestCommand(int number);
// True when an echo line holds the request's prefix.
bool EchoMatches(std::string_view line, std::string_view echo_prefix);
// How often a trip is requested again after echoes that do not match.
constexpr int kMaxEchoRetries = 3;

// Progress on a 0..100 bar: 20 samples a block against the expected records.
int DownloadProgress(long blocks, long expected_records);

}  // namespace vx
