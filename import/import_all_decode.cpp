/*
 * Turns one walked file into ReadyRides. The file is read into sources, and each source's rides
 * are decoded and prepared in turn into the worker's reused Trip. The records of each ok ride are
 * copied out while a shared byte budget allows; otherwise the ride is left to be decoded again
 * when it is stored. RestoreReadyTrip is the way back, copying a kept ride into the Trip that the
 * store reads.
 */
#include "import/import_all_decode.h"

#include <algorithm>

namespace vx {

namespace {

ReadyRide Unreadable(std::size_t file, std::string name, std::string reason) {
    ReadyRide r;
    r.file = file;
    r.name = std::move(name);
    r.reason = std::move(reason);
    return r;
}

// An archive's warning "member: why" as the member's name and the reason.
ReadyRide FromWarning(std::size_t file, const std::string& warning) {
    // Splits at the last ": ", e.g. "a.zip/r.fit: too short" gives the name "a.zip/r.fit" and the
    // reason "too short"; without a separator the whole warning serves as both.
    const std::size_t colon = warning.rfind(": ");
    if (colon == std::string::npos) return Unreadable(file, warning, warning);
    return Unreadable(file, warning.substr(0, colon), warning.substr(colon + 2));
}

void Keep(ReadyRide& ride, const Trip& trip, std::atomic<std::int64_t>* memory_left, bool always) {
    // Records 0 through count, capped by the size of the trip's buffer.
    const std::size_t n =
        std::min<std::size_t>(static_cast<std::size_t>(trip.count) + 1, trip.records.size());
    const auto bytes = static_cast<std::int64_t>(n * sizeof(TripRecord));
    if (!always && memory_left) {
        // fetch_sub returns the budget before the charge; if that was short, the charge is given
        // back and the ride stays unkept. E.g. with 1000 bytes left and 1200 needed, nothing is
        // kept. With always set, the ride is kept without being charged.
        if (memory_left->fetch_sub(bytes) < bytes) {
            memory_left->fetch_add(bytes);
            return;
        }
    }
    ride.kept = true;
    ride.count = trip.count;
    ride.samples.assign(trip.records.begin(), trip.records.begin() + static_cast<long>(n));
    ride.zone_bounds = trip.zone_bounds;
    ride.curve_scale = trip.curve_scale;
    ride.note = trip.note;
    ride.sample_interval_s = trip.sample_interval_s;
    ride.trip_sport_type = trip.sport_type;
    ride.note_present = trip.note_present;
}

}  // namespace

std::vector<ReadyRide> DecodeFileRides(const std::string& path, std::size_t file_index,
                                       const DecodeContext& context, Trip& work,
                                       const RideWanted* only) {
    std::vector<ReadyRide> out;
    const RideSources sources = ReadRideSources(path);
    if (!sources.ok) {
        out.push_back(Unreadable(file_index, path, sources.message));
        return out;
    }
    // Warnings are left out of a re-decode, so it yields only the wanted ride.
    if (!only)
        for (const std::string& w : sources.warnings) out.push_back(FromWarning(file_index, w));
    const Settings& settings = *context.settings;
    for (std::size_t s = 0; s < sources.sources.size(); ++s) {
        if (only && only->source != s) continue;
        const RideSource& source = sources.sources[s];
        std::int32_t part = 0;
        DecodeRides(source, settings.rider_folder, work, [&](const DecodedRide& decoded) {
            // part counts every ride a source yields, failed ones too, so the same (source, part)
            // selects the same ride on a re-decode.
            const std::int32_t this_part = part++;
            if (only && only->part != this_part) return;
            ReadyRide ride;
            ride.file = file_index;
            ride.source = s;
            ride.part = this_part;
            ride.name = source.name;
            if (!decoded.ok) {
                ride.reason = decoded.message;
                out.push_back(std::move(ride));
                return;
            }
            const RidePrepared prepared = decoded.prepare(work, decoded.default_sport_type,
                                                          context.store_options, context.params);
            if (!prepared.ok) {
                ride.reason = prepared.message;
                out.push_back(std::move(ride));
                return;
            }
            ride.sport_type = std::clamp(prepared.sport_type, 0, 2);
            ride.records = PrepareNewTrip(work, settings, ride.sport_type);
            ride.base_name = decoded.base_name;
            // Index 15 gets the clamped sport digit, the one character StartOf leaves out.
            if (ride.base_name.size() > 15)
                ride.base_name[15] = static_cast<char>('0' + ride.sport_type);
            ride.ok = true;
            // The next ride overwrites work, so the copy must be taken here, inside the callback.
            Keep(ride, work, context.memory_left, only != nullptr);
            out.push_back(std::move(ride));
        });
    }
    return out;
}

void RestoreReadyTrip(const ReadyRide& ride, Trip& trip) {
    // before spans the previous trip's records 0..count, with a negative count taken as 0; e.g.
    // count 499 gives 500, and a new ride of 300 samples then clears records 300 through 499.
    const std::size_t before = std::min<std::size_t>(
        static_cast<std::size_t>(std::max(trip.count, 0)) + 1, trip.records.size());
    const std::size_t n = std::min(ride.samples.size(), trip.records.size());
    std::copy_n(ride.samples.begin(), n, trip.records.begin());
    // what a longer trip before left behind
    for (std::size_t i = n; i < before; ++i) trip.records[i] = TripRecord{};
    trip.count = ride.count;
    trip.zone_bounds = ride.zone_bounds;
    trip.curve_scale = ride.curve_scale;
    trip.note = ride.note;
    trip.sample_interval_s = ride.sample_interval_s;
    trip.sport_type = ride.trip_sport_type;
    trip.note_present = ride.note_present;
    trip.rewrite_pending = false;
}

}  // namespace vx
