// One entry for every ride file the program reads: by its name (any case) a FIT, TCX, GPX, PWX,
// HRM or SRM file, such a file compressed with gzip ("ride.fit.gz"), or a zip archive of them
// (folders inside are searched). Each ride is decoded into a trip of the caller's own, so that
// several rides can be decoded side by side.
#pragma once

#include <cstddef>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "analysis/power_model_params.h"
#include "import/import_store.h"
#include "storing/store_new_trip.h"
#include "trip/base_name.h"
#include "trip/trip.h"

namespace vx {

enum class RideKind { Fit, Tcx, Gpx, Pwx, Hrm, Srm };

// At most this many bytes are unpacked from one compressed file or archive (a decompression
// bomb is refused, not unpacked).
constexpr std::size_t kMaxUnpackedBytes = std::size_t{512} << 20;

// Refusals the windows translate (the file's name is put in front).
constexpr const char* kNoRideFileInArchive = "The archive holds no ride file.";
constexpr const char* kNotGzip = "The file is not compressed with gzip, or it is damaged.";
constexpr const char* kUnpacksTooLarge =
    "It unpacks to more than %1 MB and is refused as a possible decompression bomb.";

// The kind of ride a file name stands for, a ".gz" at its end taken off; nothing for other
// names (a zip archive included).
std::optional<RideKind> RideKindOfName(std::string_view name);
// Whether the program can import the file: a ride file, compressed or not, or a zip archive.
bool IsRideFileName(std::string_view name);

// One ride file, read whole: its name (inside an archive: "archive.zip/folder/ride.fit") and
// its bytes, unpacked.
struct RideSource {
    std::string name;
    RideKind kind = RideKind::Fit;
    std::vector<std::uint8_t> bytes;
};

struct RideSources {
    bool ok = false;
    std::string message;                // why nothing could be read
    std::vector<std::string> warnings;  // members of an archive left out, and why
    std::vector<RideSource> sources;
};

// The ride files at path: one for a plain or gzip-compressed ride file, every ride file of a
// zip archive (other members are left out with a warning). More than max_unpacked bytes in
// all is refused.
RideSources ReadRideSources(const std::string& path, std::size_t max_unpacked = kMaxUnpackedBytes);
// The same for a file's bytes; name gives its kind.
RideSources RideSourcesOfBytes(const std::string& name, std::span<const std::uint8_t> bytes,
                               std::size_t max_unpacked = kMaxUnpackedBytes);

// The choices of the store that only some kinds take (FIT: the window's check boxes).
struct RideStoreOptions {
    bool remove_stops = true;
    bool altitude_correction = true;
};

using RideStore = std::function<StoreResult(RiderTrips&, const Settings&, Trip&, int sport_type,
                                            const RideStoreOptions&)>;

// What the store does to a decoded trip before StoreNewTrip takes it (the power model for a
// bike trip without power, the standstill removal, the channels a sport type does not keep),
// without the rider's list and without files: it may run on a worker thread. The power model
// takes params (its breakdown file is not written).
struct RidePrepared {
    bool ok = false;
    std::string message;  // why the trip cannot be stored under that sport type
    int sport_type = 0;
};
using RidePrepare = std::function<RidePrepared(Trip&, int sport_type, const RideStoreOptions&,
                                               const PowerModelParams&)>;

// One ride decoded into a trip.
struct DecodedRide {
    bool ok = false;
    std::string message;                // why nothing was decoded
    std::vector<std::string> warnings;  // decoded all the same
    std::string base_name;
    StoreButtons buttons;        // the sport types the import window offers
    int default_sport_type = 0;  // the one taken without a choice
    std::int32_t parts = 1;      // the trips the source holds (TCX, GPX and PWX workouts)
    // Stores the decoded trip (the trip it was decoded into) as a new trip of the rider.
    RideStore store;
    // Prepares the decoded trip in place for the store (as store does before StoreNewTrip).
    RidePrepare prepare;
};

// Trip `part` of source into trip; on failure the trip is left untouched.
DecodedRide DecodeRide(const RideSource& source, std::int32_t part, const std::string& rider_name,
                       Trip& trip, const UtcOffsetFn& utc_offset = LocalUtcOffset);

// Decodes every ride of source (each workout of a TCX, GPX or PWX file, the file parsed once)
// into trip in turn and hands it to take before the next one is decoded into the same trip.
void DecodeRides(const RideSource& source, const std::string& rider_name, Trip& trip,
                 const std::function<void(const DecodedRide&)>& take,
                 const UtcOffsetFn& utc_offset = LocalUtcOffset);

// Decodes every ride of sources in turn (each workout of each source) into trip and hands it
// to take, which stores or refuses it before the next one is decoded into the same trip.
void ForEachRide(const RideSources& sources, const std::string& rider_name, Trip& trip,
                 const std::function<void(const RideSource&, const DecodedRide&)>& take);

}  // namespace vx
