// ANNA's rider folder in a temporary data root for the core tests: her settings with her three
// zone tables, her trip list and summary store as loaded from the folder, and steady rides.
#pragma once

#include <cstdint>

#include "support/temp_dir.h"
#include "trip/settings.h"
#include "trip/trip_store.h"

namespace vx::test {

struct RiderFolder {
    TempDir dir;
    Settings settings = DefaultSettings();
    RiderTrips trips;

    explicit RiderFolder(float weight_kg) {
        settings.riders[0].SetName("ANNA");
        settings.riders[0].weight_kg = weight_kg;
        settings.rider_folder = "ANNA";
        settings.zones[0][0] = {250, 55, 75, 90, 105, 120, 2500, 0, 0, 0};
        settings.zones[0][1] = {165, 60, 70, 80, 90, 100, 2500, 0, 0, 0};
        settings.zones[0][2] = {175, 60, 70, 80, 90, 100, 2500, 0, 0, 0};
        trips.paths = BuildPaths(dir.path(), "ANNA", nullptr);
        LoadTripList(trips, false, nullptr);
    }
};

// Fills the trip with a steady ride of n samples `interval` seconds apart at 29 km/h
// (8 m a second), 90/min, 140/min and 300 m.
inline void FillSteadyRide(Trip& trip, int n, float power, float interval, float temperature_c) {
    trip.resetForImport();
    trip.count = n + 1;
    for (int i = 1; i <= n; ++i) {
        TripRecord& r = trip.records[i];
        r.time_s = static_cast<std::int32_t>((i - 1) * interval);
        r.distance_km = i * 0.008f * interval;
        r.power_w = power;
        r.cadence_rpm = 90;
        r.speed_kmh = 29;
        r.heart_rate_bpm = 140;
        r.altitude_m = 300;
        r.temperature_c = temperature_c;
    }
}

}  // namespace vx::test
