// The trips and trip lists the benchmarks work on: long trips whose records follow a rule of
// the sample number, and a full trip list of one trip a day.
#pragma once

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "diary/calendar_origin.h"
#include "trip/trip.h"
#include "trip/trip_list.h"

namespace vx::bench {

// Changes record i after the rule of the trip filled it.
using VaryRecord = std::function<void(std::int32_t i, TripRecord& r)>;

// A trip of `count` records (the header included) whose record i (1 ..) `fill` sets.
template <typename Fill>
std::unique_ptr<Trip> FilledTrip(std::int32_t count, Fill fill) {
    auto trip = std::make_unique<Trip>();
    trip->count = count;
    for (std::int32_t i = 1; i < count; ++i) fill(i, trip->records[static_cast<std::size_t>(i)]);
    return trip;
}

// The longest trip a DEO file holds, a second and 8 m apart: 200-249 W, 90/min, 30 km/h,
// 140/min, the altitude climbing 100 m every 1000 records.
inline std::unique_ptr<Trip> SteadyLongTrip(const VaryRecord& vary = nullptr) {
    return FilledTrip(kMaxTripCount, [&](std::int32_t i, TripRecord& r) {
        r.time_s = i;
        r.distance_km = i * 0.008f;
        r.power_w = 200 + i % 50;
        r.cadence_rpm = 90;
        r.altitude_m = 300 + (i % 1000) * 0.1f;
        r.speed_kmh = 30;
        r.heart_rate_bpm = 140;
        if (vary) vary(i, r);
    });
}

// The longest trip over hills from time 0: 28 +- 6 km/h, 180-269 W, 85-91/min, 250-550 m,
// 18 degrees, 135-154/min; the header's power at 250 W.
inline std::unique_ptr<Trip> HillyLongTrip(const VaryRecord& vary = nullptr) {
    auto trip = FilledTrip(kMaxTripCount, [&](std::int32_t i, TripRecord& r) {
        r.time_s = i - 1;
        r.speed_kmh = 28 + 6 * std::sin(i * 0.01f);
        r.distance_km = i * 0.0078f;
        r.power_w = 180 + i % 90;
        r.cadence_rpm = 85.3f + (i % 7);
        r.altitude_m = 400 + 150 * std::sin(i * 0.0005f);
        r.temperature_c = 18;
        r.heart_rate_bpm = 135 + i % 20;
        if (vary) vary(i, r);
    });
    trip->sample_interval_s = 1;
    trip->records[0].power_w = 250;
    return trip;
}

// The longest trip, a second and 8 m apart, its power swinging 200 +- 50 W every 188 s at a
// heart rate of 140/min; nothing else recorded.
inline std::unique_ptr<Trip> SwingingLongTrip(const VaryRecord& vary = nullptr) {
    return FilledTrip(kMaxTripCount, [&](std::int32_t i, TripRecord& r) {
        r.time_s = i;
        r.distance_km = i * 0.008f;
        r.power_w = 200 + 50 * std::sin(i / 30.0f);
        r.heart_rate_bpm = 140;
        if (vary) vary(i, r);
    });
}

// 200000 records a second apart in waves: 28 +- 6 km/h with the distance summed from the
// speed, 210 +- 80 W, 88-92/min, 135 +- 15/min, 300 +- 120 m, 18 degrees.
inline std::unique_ptr<Trip> WavyTrip(const VaryRecord& vary = nullptr) {
    float d = 0;
    return FilledTrip(200000, [&](std::int32_t i, TripRecord& r) {
        r.time_s = i;
        r.speed_kmh = 28 + 6 * std::sin(i / 300.0f);
        d += r.speed_kmh / 3600;
        r.distance_km = d;
        r.power_w = 210 + 80 * std::sin(i / 40.0f) + static_cast<float>(i % 7) * 9;
        r.cadence_rpm = 88 + static_cast<float>(i % 5);
        r.heart_rate_bpm = 135 + 15 * std::sin(i / 500.0f);
        r.altitude_m = 300 + 120 * std::sin(i / 1500.0f);
        r.temperature_c = 18;
        if (vary) vary(i, r);
    });
}

// kMaxTripNumber trips in app's trip list, one a day from 15 January 2014, and the
// "ERASED :" line after them, parsed. `entry(n, date)` gives trip n's list line and fills its
// summary.
template <typename Entry>
void ListDailyTrips(AppState& app, Entry entry) {
    const double first = SerialDate(2014, 1, 15);
    for (int n = 1; n <= kMaxTripNumber; ++n)
        app.trips.list.lines.push_back(entry(n, CivilDateOf(first + n - 1)));
    app.trips.list.lines.push_back("ERASED :");
    ParseTripList(app.trips.list, false);
}

}  // namespace vx::bench
