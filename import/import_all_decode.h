// The decoding half of a whole-history import: each file read, every ride in it decoded and
// prepared for the store (power model, standstills, header and summary records) on worker
// threads, each into a trip of its own.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "analysis/power_model_params.h"
#include "import/ride_file.h"
#include "trip/settings.h"
#include "trip/trip.h"
#include "trip/trip_store.h"

namespace vx {

// One ride of the batch (or one thing that could not be read), decoded and made ready.
struct ReadyRide {
    std::size_t file = 0;    // index of the walked file
    std::size_t source = 0;  // the ride file inside it (an archive member), from 0
    std::int32_t part = 0;   // the workout of that file, from 0
    std::string name;        // the ride file; inside an archive "archive.zip/folder/ride.fit"
    bool ok = false;
    std::string reason;     // why not, in English
    std::string base_name;  // with the sport digit, for the rider the batch is for
    int sport_type = 0;
    NewTripRecords records;
    // The prepared trip, kept while the batch's memory allows; otherwise the ride is decoded
    // again when it is stored.
    bool kept = false;
    std::int32_t count = 0;
    std::vector<TripRecord> samples;  // records 0 .. count
    ZoneBlock zone_bounds{};
    CurveScale curve_scale = kInitialCurveScale;
    TripNote note = EmptyTripNote();
    std::int32_t sample_interval_s = 1;
    std::uint8_t trip_sport_type = 0;
    bool note_present = false;
};

struct DecodeContext {
    const Settings* settings = nullptr;
    PowerModelParams params;
    RideStoreOptions store_options;
    // Bytes of samples that may still be kept; shared by the workers.
    std::atomic<std::int64_t>* memory_left = nullptr;
};

// Reads the file and decodes and prepares every ride in it into work (the worker's own trip).
// A file that cannot be read gives one ride that is not ok; so does each archive member left
// out. With only_source set, only that ride (source, part) is decoded, and kept in any case.
struct RideWanted {
    std::size_t source = 0;
    std::int32_t part = 0;
};
std::vector<ReadyRide> DecodeFileRides(const std::string& path, std::size_t file_index,
                                       const DecodeContext& context, Trip& work,
                                       const RideWanted* only = nullptr);

// Puts a kept ride's prepared trip into trip.
void RestoreReadyTrip(const ReadyRide& ride, Trip& trip);

}  // namespace vx
