// A rider folder for the diary tests: settings, trip list and store in a temporary folder, and
// helpers that store rides through the ordinary store path or write lists directly.
#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "storing/store_new_trip.h"
#include "support/rider_folder.h"

namespace vx::test {

struct DiaryFixture : RiderFolder {
    std::unique_ptr<Trip> trip = std::make_unique<Trip>();

    DiaryFixture() : RiderFolder(70) {}

    // Fills the trip with a ride of n one-second samples at 18 degrees.
    void Ride(int n, float power = 200, float interval = 1) {
        FillSteadyRide(*trip, n, power, interval, 18);
    }

    // Stores a ride under the base name ("20140316_093015__ANNA" form); returns its number.
    int Store(const std::string& base, int n = 600, float power = 200, int sport = 0,
              float interval = 1) {
        Ride(n, power, interval);
        StoreResult r = StoreNewTrip(trips, settings, *trip, base, sport);
        return r.ok ? r.trip_number : -1;
    }

    // Replaces the list by these lines (the "ERASED :" line is added) without files.
    void SetLines(std::initializer_list<std::string> lines) {
        trips.list.lines.assign(lines.begin(), lines.end());
        trips.list.lines.push_back("ERASED :");
        ParseTripList(trips.list, false);
    }
    void SetLines(const std::vector<std::string>& lines) {
        trips.list.lines = lines;
        trips.list.lines.push_back("ERASED :");
        ParseTripList(trips.list, false);
    }

    std::string DeoPath(const std::string& base) const {
        return trips.paths.rider_folder + "/" + base + ".DEO";
    }
};

}  // namespace vx::test
