/*
 * Writes a trip the data table edited back to its file and keeps the rider's trip list in step.
 * SaveEditedTrip checks and writes; SaveEditedListedTrip adds the summary and list update;
 * SaveTableCopy wraps both for the table's private copy and then hands the saved data to the shown
 * trip. StoreModelPowerTrip stores a heap copy with modelled power as a new trip.
 */
#include "views/table_save.h"

#include <filesystem>
#include <memory>

#include "analysis/curve_channels.h"
#include "analysis/evaluation_zones.h"
#include "analysis/power_model.h"
#include "diary/diary_summaries.h"
#include "trip/deo_file.h"
#include "trip/message_text.h"
#include "views/trip_editor.h"

namespace vx {

TableSave SaveEditedTrip(Trip& trip, const std::string& path, const RiderZones& rider_zones) {
    TableSave r;
    if (trip.count < kMinEditedCount || trip.count > kMaxTripCount) {
        r.error =
            FillMessage("A trip must keep at least %1 samples.", {std::to_string(kMinEditedCount)});
        return r;
    }
    if (path.empty()) {
        r.error = "This trip has no file to be saved to.";
        return r;
    }
    // The zone bounds are rebuilt before writing so the file carries them. If the write fails, the
    // old bounds are put back so the trip in memory still matches the file.
    const ZoneBlock before = trip.zone_bounds;
    RebuildZoneBounds(trip, rider_zones);
    std::string why;
    if (!WriteTripPath(path, trip, &why)) {
        trip.zone_bounds = before;
        r.error = FillMessage("Cannot open output file. %1", {why});
        return r;
    }
    // Clearing rewrite_pending marks the trip in memory as matching the file.
    trip.rewrite_pending = false;
    r.ok = true;
    return r;
}

TableSave SaveEditedListedTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                               const std::string& path) {
    TableSave r = SaveEditedTrip(trip, path, settings.current_zones());
    if (!r.ok) return r;
    // A failure to save the list leaves r.ok true and only fills r.error, because the trip file
    // itself has already been written.
    if (SummarizeTripOfFile(trips, settings, path, trip)) {
        std::string error;
        if (!SaveTripList(trips, &error)) r.error = error;  // the trip itself is saved
    }
    return r;
}

TableSave SaveTableCopy(RiderTrips& trips, const Settings& settings, Trip& copy,
                        const std::string& path, Trip* shown) {
    // When the copy and the shown trip are one object, nothing has to be handed over afterwards.
    if (shown == &copy) shown = nullptr;
    if (shown) {
        copy.curve_scale = shown->curve_scale;
        copy.note = shown->note;
        copy.note_present = shown->note_present;
    }
    TableSave r = SaveEditedListedTrip(trips, settings, copy, path);
    // shown is updated only after a successful save, so a refusal or write error leaves it
    // untouched.
    if (!r.ok || !shown) return r;
    shown->count = copy.count;
    shown->records = copy.records;
    shown->zone_bounds = copy.zone_bounds;
    shown->sample_interval_s = copy.sample_interval_s;
    shown->sport_type = copy.sport_type;
    shown->rewrite_pending = false;  // the file holds all of it now
    return r;
}

StoreResult StoreModelPowerTrip(RiderTrips& trips, const Settings& settings, const Trip& trip,
                                const std::string& path, const PowerModelParams& params) {
    // The copy lives on the heap, since a trip holds a large record buffer.
    auto copy = std::make_unique<Trip>(trip);
    const std::vector<float> altitude_mean = AltitudeMean(CurveSourceOf(*copy));
    ComputeModelPower(*copy, altitude_mean, params, /*apply=*/true, std::string());
    std::string stem = std::filesystem::path(path).filename().string();
    // Drops the last four characters of the file name, so "ride.deo" gives the stem "ride" and the
    // new trip name "ride_TPOWER".
    if (stem.size() >= 4) stem.resize(stem.size() - 4);
    copy->rewrite_pending = false;
    return StoreNewTrip(trips, settings, *copy, stem + "_TPOWER", 0);
}

}  // namespace vx
