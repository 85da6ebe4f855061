#include "cli/scan_trip.h"

#include "trip/deo_file.h"
#include "trip/listed_trip.h"

namespace vx::cli {

bool LoadScanTrip(const std::string& path, const Settings& settings, Trip& trip,
                  std::string& message) {
    TripLoad load = ReadTripPath(path, trip, settings.current_zones());
    if (!load) {
        message = path + ": not a loadable trip: " + load.reason;
        return false;
    }
    if (trip.count < kMinListedTripCount) {
        message = path + ": fewer than 60 records";
        return false;
    }
    return true;
}

}  // namespace vx::cli
