/*
 * Reads a trip file into the caller's trip and accepts it for the view only when it holds at least
 * kMinShownTripRecords records and the time step from record 2 to record 3 lies in 1 ..
 * kMaxRecordInterval seconds.
 */
#include "views/shown_trip_file.h"

#include <filesystem>

#include "trip/deo_file.h"

namespace vx {

ShownTripLoad ReadShownTrip(const std::string& path, Trip& trip, const RiderZones& rider_zones) {
    const TripLoad load = ReadTripPath(path, trip, rider_zones);
    if (!load) return {ShownTripProblem::Unreadable, load.reason};
    if (trip.count < kMinShownTripRecords)
        return {ShownTripProblem::TooShort, std::to_string(trip.count)};
    const std::int64_t step =
        std::int64_t{trip.records[3].time_s} - std::int64_t{trip.records[2].time_s};
    if (step < 1 || step > kMaxRecordInterval)
        return {ShownTripProblem::BadInterval, std::to_string(step)};
    return {};
}

std::string FileTitle(const std::string& path) {
    return std::filesystem::path(path).filename().string();
}

}  // namespace vx
