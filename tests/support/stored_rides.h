// A data root with rider ANNA for the window tests, and rides stored into her diary the way
// the import windows store a new trip.
#pragma once

#include <cstdio>
#include <functional>
#include <string>

#include "app/startup.h"
#include "storing/store_new_trip.h"
#include "support/temp_dir.h"
#include "trip/deo_file.h"
#include "trip/settings_file.h"
#include "trip/trip_store.h"

namespace vx::test {

// Default settings with rider ANNA, the first of the list, in her own folder.
inline Settings AnnaSettings() {
    Settings s = DefaultSettings();
    s.riders[0].SetName("ANNA");
    s.rider_folder = "ANNA";
    return s;
}

// Writes the settings file of the data root and starts the program's state on it.
inline void StartUpWith(AppState& app, const std::string& root, Settings s) {
    WriteSettings(BuildPaths(root, "ANNA", nullptr).settings_file, s);
    StartUp(app, root);
}

// ANNA's settings with her bike zones at a threshold of 250 W, and her weight when given.
inline Settings AnnaWithBikeZones(float weight_kg = 0) {
    Settings s = AnnaSettings();
    if (weight_kg > 0) s.riders[0].weight_kg = weight_kg;
    s.zones[0][0] = {250, 55, 75, 90, 105, 120, 2500, 0, 0, 0};
    return s;
}

// ANNA's settings with her bike zones at a threshold of 250 W and a further bound at 150 %.
inline Settings AnnaWithBikeZonesTo150() {
    Settings s = AnnaSettings();
    s.zones[0][0] = {250, 55, 75, 90, 105, 120, 150, 2500, 0, 0};
    return s;
}

// A temporary data root with these settings, and the program's state started on it.
struct AnnaRoot {
    TempDir dir;
    AppState app;
    explicit AnnaRoot(const Settings& s = AnnaWithBikeZones()) { StartUpWith(app, dir.path(), s); }
};

// A steady ride at 29 km/h (8 m a second) in March 2014.
struct Ride {
    int day = 11;  // of March 2014
    int minutes = 20;
    float power_w = 200;
    int interval_s = 1;
    const char* start = "093015";  // hhmmss
    float cadence_rpm = 90;
    float heart_rate_bpm = 140;
    float altitude_m = 0;
    int sport_type = 0;  // as StoreNewTrip takes it
    // Changes record i (1 ..) after the steady values.
    std::function<void(int i, TripRecord& r)> vary = nullptr;
};

// Stores the ride as a new bike trip of ANNA's, through the program's buffer app.trip.
inline StoreResult StoreRide(AppState& app, const Ride& ride) {
    Trip& t = *app.trip;
    t.resetForImport();
    t.count = ride.minutes * 60 / ride.interval_s + 1;
    for (int i = 1; i < t.count; ++i) {
        TripRecord& r = t.records[static_cast<std::size_t>(i)];
        r.time_s = i * ride.interval_s;
        r.distance_km = i * ride.interval_s * 0.008f;
        r.power_w = ride.power_w;
        r.cadence_rpm = ride.cadence_rpm;
        r.speed_kmh = 29;
        r.heart_rate_bpm = ride.heart_rate_bpm;
        r.altitude_m = ride.altitude_m;
        if (ride.vary) ride.vary(i, r);
    }
    char base[40];
    std::snprintf(base, sizeof base, "201403%02d_%s__ANNA", ride.day, ride.start);
    return StoreNewTrip(app.trips, app.settings, t, base, ride.sport_type);
}

// The path of a DEO file in the rider's folder.
inline std::string FileOf(const AppState& app, const std::string& base) {
    return app.trips.paths.rider_folder + "/" + base + ".DEO";
}

// The number of records of the trip file as read anew, or -1 when it cannot be read.
inline std::int32_t CountOnDisk(const AppState& app, const std::string& path) {
    Trip t;
    return ReadTripPath(path, t, app.settings.current_zones()) ? t.count : -1;
}

// The trip list and summary store as a fresh start reads them from disk.
inline RiderTrips TripsOnDisk(const AppState& app) {
    RiderTrips on_disk;
    on_disk.paths = app.trips.paths;
    LoadTripList(on_disk, false, nullptr);
    return on_disk;
}

}  // namespace vx::test
