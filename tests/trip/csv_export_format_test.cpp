// The CSV tables are exactly what printf in the C locale writes with the table's formats, for
// every kind of value a trip may hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <memory>
#include <random>

#include "trip/csv_file.h"

namespace vx {
namespace {

double Finite(float v) {
    return std::isfinite(v) ? v : 0.0;
}

// The table written line by line with snprintf (lines cut at 255 characters).
std::string PrintfCsv(const Trip& trip, CsvLayout layout) {
    std::string out;
    const std::int32_t n = std::clamp<std::int32_t>(trip.count, 0, kMaxTripCount);
    char line[256];
    if (layout == CsvLayout::Plain) {
        out += "ZEIT,STRECKE,POWER,RPM,SPEED,PULS,H\xD6HE,TEMP,INTERVAL,PAUSE\r\n";
        out +=
            "L_SEC,KM,WATT,RPM,KM/H,BPM,METER,\xB0"
            "C,NUM,SEC\r\n";
        for (std::int32_t i = 1; i < n; ++i) {
            const TripRecord& r = trip.records[i];
            int len = std::snprintf(
                line, sizeof line, "%6li,%8.3f,%5.0f,%4.0f,%5.1f,%4.0f,%6.1f,%5.1f,%3i,%6i",
                static_cast<long>(r.time_s), Finite(r.distance_km), Finite(r.power_w),
                Finite(r.cadence_rpm), Finite(r.speed_kmh), Finite(r.heart_rate_bpm),
                Finite(r.altitude_m), Finite(r.temperature_c), int(r.interval_no), int(r.pause_s));
            len = std::min<int>(len, sizeof line - 1);
            std::replace(line, line + len, '.', ',');
            out.append(line, static_cast<std::size_t>(len));
            out += "\r\n";
        }
    } else {
        out += " Minutes, Torq (N-m), Km/h, Watts, Km, Cadence, Hrate,ID \r\n";
        double pause_minutes = 0;
        for (std::int32_t i = 1; i < n; ++i) {
            const TripRecord& r = trip.records[i];
            const double minutes = r.time_s / 60.0 + pause_minutes;
            if (r.pause_s > 0) pause_minutes += r.pause_s / 60.0;
            const int len = std::snprintf(
                line, sizeof line, "%8.3f,   ,%6.1f,%5.0f,%8.3f,%4.0f,%4.0f,    ", minutes,
                Finite(r.speed_kmh), Finite(r.power_w), Finite(r.distance_km),
                Finite(r.cadence_rpm), Finite(r.heart_rate_bpm));
            out.append(line, static_cast<std::size_t>(std::min<int>(len, sizeof line - 1)));
            out += "\r\n";
        }
    }
    return out;
}

// Plain ride values, values on the rounding edges of every precision, negative values and
// zeros, damaged values (not numbers, infinite, far beyond any measurement).
std::unique_ptr<Trip> VariedTrip() {
    auto trip = std::make_unique<Trip>();
    std::mt19937 random(20140705);
    std::uniform_real_distribution<float> any(-2000, 2000);
    std::uniform_int_distribution<int> edge(-4000, 4000);
    const float inf = std::numeric_limits<float>::infinity();
    const float odd[] = {0.0f,  -0.0f,    0.5f,    1.5f,    2.5f,          -2.5f,  0.05f,
                         0.25f, 0.125f,   0.0005f, 0.0625f, 99999.95f,     -0.04f, 1e7f,
                         1e30f, -3.4e38f, inf,     -inf,    std::nanf(""), 5e-39f};
    const std::int32_t n = 5000;
    for (std::int32_t i = 1; i <= n; ++i) {
        TripRecord& r = trip->records[static_cast<std::size_t>(i)];
        auto value = [&](int k) {
            if (i % 50 == 0) return -3.4e38f;  // a line longer than any table line
            switch ((i + k) % 4) {
                case 0:
                    return any(random);
                case 1:
                    return edge(random) * 0.05f;  // halves, tenths and twentieths
                case 2:
                    return edge(random) * 0.0005f;
                default:
                    return odd[static_cast<std::size_t>(i * 7 + k) % std::size(odd)];
            }
        };
        r.time_s = i % 97 == 0 ? -i : i;
        r.distance_km = value(0);
        r.power_w = value(1);
        r.cadence_rpm = value(2);
        r.altitude_m = value(3);
        r.speed_kmh = value(4);
        r.temperature_c = value(5);
        r.heart_rate_bpm = value(6);
        r.pause_s = i % 13 == 0 ? i * 1000 : i % 17 == 0 ? -i : 0;
        r.interval_no = static_cast<std::uint8_t>(i % 256);
    }
    trip->count = n;
    return trip;
}

TEST(CsvExportFormat, TablesAreWhatPrintfWrites) {
    const auto trip = VariedTrip();
    // some lines are cut at 255 characters
    const std::string plain = PrintfCsv(*trip, CsvLayout::Plain);
    std::size_t longest = 0;
    for (std::size_t a = 0, b; (b = plain.find("\r\n", a)) != std::string::npos; a = b + 2)
        longest = std::max(longest, b - a);
    ASSERT_EQ(longest, 255u);
    for (const CsvLayout layout : {CsvLayout::Plain, CsvLayout::Wko}) {
        SCOPED_TRACE(static_cast<int>(layout));
        const std::string expected = PrintfCsv(*trip, layout);
        const std::string written = FormatCsv(*trip, layout);
        ASSERT_EQ(written.size(), expected.size());
        // the first differing line, to see what went wrong
        std::size_t at = 0;
        while (at < written.size() && written[at] == expected[at]) ++at;
        const std::size_t from = expected.rfind('\n', at) + 1;
        EXPECT_EQ(written.substr(from, 300), expected.substr(from, 300));
    }
    // short trips: the header alone
    Trip empty;
    for (std::int32_t count : {0, 1}) {
        empty.count = count;
        EXPECT_EQ(FormatCsv(empty, CsvLayout::Plain), PrintfCsv(empty, CsvLayout::Plain));
        EXPECT_EQ(FormatCsv(empty, CsvLayout::Wko), PrintfCsv(empty, CsvLayout::Wko));
    }
}

}  // namespace
}  // namespace vx
