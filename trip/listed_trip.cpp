/*
 * Checks a list line step by step before the caller's trip is touched: the entry kind, base name
 * and number, then the file read and record count. Only after these checks does ReadTripBytes fill
 * the trip, and with write_back WriteTripPath stores it again.
 */
#include "trip/listed_trip.h"

#include <cstdint>
#include <vector>

#include "trip/byte_io.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/trip_list.h"

namespace vx {

namespace {

// A name with a separator or ".." is refused, so the path is always the rider folder plus one
// name.
bool SafeBaseName(const std::string& base) {
    return !base.empty() && base.find('/') == std::string::npos &&
           base.find('\\') == std::string::npos && base.find("..") == std::string::npos;
}

}  // namespace

ListedTripLoad LoadListedTrip(const std::string& rider_folder, std::string_view line, Trip& trip,
                              const RiderZones& rider_zones, bool write_back) {
    ListedTripLoad result;
    if (IsManualEntry(line)) {
        result.reason = "diary entry without a recording";
        return result;
    }
    const std::string base = BaseNameOfLine(line);
    if (!SafeBaseName(base)) {
        result.reason = "not a trip name: " + base;
        return result;
    }
    const int number = TripNumberOfLine(line);
    if (number < 1 || number > kMaxTripNumber) {
        result.reason = "no trip number 1..999: " + base;
        return result;
    }
    result.path = rider_folder + "/" + base + ".DEO";

    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileBytes(result.path, bytes, &error) != ReadFileStatus::Ok) {
        result.reason = error;
        return result;
    }
    // The count leads the file: a short trip is refused before it replaces the caller's trip.
    ByteReader head(bytes);
    std::int32_t count = 0;
    // When the count cannot be read, the same reason is given as for a short trip.
    if (!head.i32(count) || count < kMinListedTripCount) {
        result.reason = "fewer than 60 records: " + result.path;
        return result;
    }
    TripLoad load = ReadTripBytes(bytes, trip, rider_zones);
    if (!load) {
        result.reason = load.reason;
        return result;
    }
    result.loaded = true;
    // A failed write-back sets loaded to false, yet trip already holds the file's data.
    if (write_back && !WriteTripPath(result.path, trip, &error)) {
        result.loaded = false;
        result.reason = error;
    }
    return result;
}

}  // namespace vx
