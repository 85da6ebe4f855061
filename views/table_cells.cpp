/*
 * Formats the data table's text on demand. TableTimes builds the running clock once per trip
 * version, and TableCell reads it together with one record and the display factors to produce a
 * single cell. The column names and unit strings are fixed English texts chosen by column index
 * and unit factors.
 */
#include "views/table_cells.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace vx {

namespace {

// Formats one number into a 64-byte buffer; every format used here fits comfortably.
std::string Format(const char* format, double v) {
    char buffer[64];
    std::snprintf(buffer, sizeof buffer, format, v);
    return buffer;
}

}  // namespace

const char* TableColumnName(int column) {
    static const char* const names[kTableColumns] = {"Time",     "Distance", "Power",    "Speed",
                                                     "HR",       "RPM",      "Altitude", "Temp.",
                                                     "Interval", "Break"};
    // An index outside the columns gives an empty name rather than reading past the array.
    return column >= 0 && column < kTableColumns ? names[column] : "";
}

const char* TableColumnUnit(int column, const DisplayFactors& factors) {
    // Any distance factor other than 1 is taken as miles, for both distance and speed.
    const bool miles = factors.distance_factor != 1;
    switch (column) {
        case kColDistance:
            return miles ? " [mi]" : " [km]";
        case kColSpeed:
            return miles ? " [mph]" : " [km/h]";
        case kColHeartRate:
            return " [1/min]";
        case kColCadence:
            return " .Re/Li";
        case kColAltitude:
            return factors.altitude_factor != 1 ? " [ft]" : " [m]";
        case kColTemperature:
            return factors.fahrenheit ? " [\u00b0F]" : " [\u00b0C]";
        case kColBreak:
            return " [sec]";
        default:
            return "";
    }
}

std::vector<std::int64_t> TableTimes(const Trip& trip) {
    const std::int32_t n = std::clamp(trip.count, 0, kMaxTripCount);
    // The vector holds at least one element, so indexing sample 0 is valid even for an empty trip.
    // The trip's count is clamped into 0 .. kMaxTripCount.
    std::vector<std::int64_t> times(static_cast<std::size_t>(std::max(n, 1)), 0);
    std::int64_t pauses = 0;
    for (std::int32_t i = 1; i < n; ++i) {
        const TripRecord& r = trip.records[static_cast<std::size_t>(i)];
        // A sample's time carries only the pauses of earlier samples, never its own. Example: with
        // pauses of 10 s at samples 1 and 2, sample 3 shows time_s + 20.
        times[static_cast<std::size_t>(i)] = r.time_s + pauses;
        pauses += r.pause_s & 0xFFFFFF;
    }
    return times;
}

std::string TableCell(const Trip& trip, const std::vector<std::int64_t>& times, int column,
                      std::int32_t sample, const DisplayFactors& factors) {
    // The times vector is checked too, so a vector built before samples were added cannot be
    // overrun.
    if (sample < 1 || sample >= trip.count || static_cast<std::size_t>(sample) >= times.size())
        return {};
    const TripRecord& r = trip.records[static_cast<std::size_t>(sample)];
    switch (column) {
        case kColTime: {
            const std::int64_t t = times[static_cast<std::size_t>(sample)];
            char buffer[48];
            // Hours are not wrapped at 24, so a clock past a day shows more than two hour digits.
            std::snprintf(buffer, sizeof buffer, "%02lld:%02lld:%02lld",
                          static_cast<long long>(t / 3600), static_cast<long long>(t / 60 % 60),
                          static_cast<long long>(t % 60));
            return buffer;
        }
        case kColDistance:
            return Format("%8.3f", r.distance_km * factors.distance_factor);
        case kColPower:
            return Format("%8.0f", r.power_w);
        case kColSpeed:
            return Format("%8.1f", r.speed_kmh * factors.distance_factor);
        case kColHeartRate:
            return Format("%8.0f", r.heart_rate_bpm);
        case kColCadence:
            return Format("%8.2f", r.cadence_rpm);
        case kColAltitude:
            return Format("%8.1f", r.altitude_m * factors.altitude_factor);
        case kColTemperature:
            return Format("%8.1f", CelsiusToDisplay(r.temperature_c, factors.fahrenheit));
        case kColInterval: {
            // Only the low five bits hold the interval number; 0 shows as an empty cell.
            const int k = r.interval_no & 0x1F;
            return k == 0 ? std::string() : Format("%8.0f", k);
        }
        case kColBreak:
            return r.pause_s == 0 ? std::string() : Format("%8.0f", r.pause_s);
        default:
            return {};
    }
}

}  // namespace vx
