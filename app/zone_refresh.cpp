/*
 * Walks the rider's trip list line by line and, for each line naming a stored trip, reads that
 * trip's DEO file, re-derives its zone bounds from the rider's current zones, writes the file back
 * and recomputes its zone times in the summary store. One Trip object is allocated before the loop
 * and handed to CurrentTrip::WithTripOf for every line, which decides the object the work runs on.
 * Only lambdas that return true mark the list modified and add to the count returned.
 */
#include "app/zone_refresh.h"

#include <memory>

#include "analysis/evaluation_zones.h"
#include "trip/deo_file.h"
#include "trip/trip_list.h"
#include "trip/zone_bounds.h"

namespace vx {

int RefreshAllZoneTimes(RiderTrips& trips, const Settings& settings, CurrentTrip& current,
                        const std::function<void(std::size_t, std::size_t)>& progress) {
    // Allocated once on the heap and reused for every line rather than created per trip.
    auto trip = std::make_unique<Trip>();
    const RiderZones& zones = settings.current_zones();
    int refreshed = 0;
    const std::size_t n = trips.list.entry_count();
    for (std::size_t i = 0; i < n; ++i) {
        if (progress) progress(i, n);
        const std::string& line = trips.list.lines[i];
        const int number = TripNumberOfLine(line);
        // Manual entries, lines of 15 characters or fewer and numbers outside 1 ..
        // zone_times.size() - 1 are skipped, which keeps the indexes into zone_times and
        // distributions below in range; number 0 is skipped too.
        if (IsManualEntry(line) || line.size() <= 15 || number < 1 ||
            number >= static_cast<int>(trips.store.zone_times.size()))
            continue;
        const std::string path = trips.paths.rider_folder + "/" + BaseNameOfLine(line) + ".DEO";
        const bool done = current.WithTripOf(path, *trip, [&](Trip& t) {
            if (!ReadTripPath(path, t, zones)) return false;
            TripHeader h = t.header();
            // A sport type at or beyond kSportTypeCount falls back to 0, which also keeps
            // zones[sport] in range; sport 0 takes the header's zone threshold, 1 the bike
            // heart-rate threshold, any other the run one.
            const int sport = h.sport_type() < kSportTypeCount ? h.sport_type() : 0;
            const float threshold = sport == 0   ? h.zone_threshold()
                                    : sport == 1 ? h.threshold_hr_bike()
                                                 : h.threshold_hr_run();
            ApplyZoneBounds(t.zone_bounds, zones[sport], threshold);
            // The file is written before the zone times are computed, so a failed write leaves
            // this number's store entry as it was.
            if (!WriteTripPath(path, t)) return false;
            ComputeZoneTimes(t, sport, trips.store.zone_times[number],
                             trips.store.distributions[number]);
            return true;
        });
        if (!done) continue;
        trips.list.modified = true;
        ++refreshed;
    }
    // After the per-line calls reporting (i, n) before each line, a last call reports (n, n).
    if (progress) progress(n, n);
    return refreshed;
}

}  // namespace vx
