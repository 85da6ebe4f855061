#include "views/season_curve.h"

#include <memory>

#include "analysis/evaluation_passes.h"
#include "trip/listed_trip.h"

namespace vx {

RiderSeason RiderSeasonCurve(const std::string& rider_folder, const TripList& list,
                             const RiderZones& rider_zones, double from, double to) {
    RiderSeason season;
    std::vector<std::vector<MeanMaxPoint>> curves;
    std::vector<std::string> names;
    auto trip = std::make_unique<Trip>();  // 8 MB of records: one for all trips
    const std::size_t n = std::min(list.table.size(), list.entry_count());
    for (std::size_t i = 0; i < n; ++i) {
        const TripTableEntry& e = list.table[i];
        if (e.trip_number == 0 || e.date < from || e.date > to) continue;
        const std::string& line = list.lines[i];
        const ListedTripLoad load = LoadListedTrip(rider_folder, line, *trip, rider_zones);
        if (!load) {
            season.skipped.push_back(BaseNameOfLine(line) + ": " + load.reason);
            continue;
        }
        if (NormalizeSportType(RecordedSportType(*trip)) != 0) continue;
        curves.push_back(TripMeanMaxCurve(*trip));
        names.push_back(BaseNameOfLine(line));
    }
    season.trips = static_cast<int>(curves.size());
    season.curve = SeasonCurve(curves, names);
    return season;
}

}  // namespace vx
