// Trips built sample by sample for the curve tests, and such a trip shown by a view model.
#pragma once

#include <functional>
#include <memory>

#include "trip/settings.h"
#include "trip/trip.h"
#include "views/trip_view_model.h"

namespace vx::test {

inline std::unique_ptr<Trip> CurveTrip(std::int32_t count,
                                       const std::function<void(int, TripRecord&)>& fill) {
    auto trip = std::make_unique<Trip>();
    trip->count = count;
    trip->sample_interval_s = 1;
    for (int i = 1; i < count; ++i) {
        TripRecord& r = trip->records[static_cast<std::size_t>(i)];
        r.time_s = i - 1;
        r.distance_km = (i - 1) * 0.008f;
        r.power_w = 200;
        r.cadence_rpm = 90;
        r.altitude_m = 300;
        r.speed_kmh = 28.8f;
        r.temperature_c = 18;
        r.heart_rate_bpm = 140;
        fill(i, r);
    }
    return trip;
}

// A trip shown by a view model: Show opens it with an image of the given size in pixels.
struct CurveView {
    std::unique_ptr<Trip> trip;
    Settings settings = DefaultSettings();
    std::unique_ptr<TripViewModel> view;
    void Show(int image_width, int image_height) {
        view = std::make_unique<TripViewModel>(*trip, settings);
        view->Open();
        view->SetImageSize(image_width, image_height);
    }
};

}  // namespace vx::test
