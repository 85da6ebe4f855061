// Saving a trip the data table changed, and the trip with modelled power it can store beside it.
#pragma once

#include <string>

#include "analysis/power_model_params.h"
#include "storing/store_new_trip.h"
#include "trip/settings.h"
#include "trip/trip.h"
#include "trip/trip_store.h"
#include "trip/zone_table.h"

namespace vx {

struct TableSave {
    bool ok = false;
    std::string error;  // English, for the window to translate
};

// Writes the trip back to its file at path: refused before the file is touched when the trip
// has fewer than 60 records or more than the limit; the zone bounds are rebuilt from the
// rider's zones for the trip's sport type and threshold; the file is replaced through a
// temporary file, so a failed save leaves the old file (and the trip in memory) as they were.
TableSave SaveEditedTrip(Trip& trip, const std::string& path, const RiderZones& rider_zones);

// Save and its follow-up in one: the trip is written, and when path is a listed trip of the
// rider its summary records are recomputed and the list and store saved.
TableSave SaveEditedListedTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                               const std::string& path);

// The table works on a copy of its trip, so that changes it does not save never reach the trip
// the views show (and from there, with a view's own change, the file). Saving the copy with
// shown, the trip the views show from the same file: the copy first takes what other windows
// changed in shown meanwhile (curve scale, note), is saved as SaveEditedListedTrip does, and
// only when that went through shown takes the saved samples, header and zone bounds. A failed
// save leaves shown as it was.
TableSave SaveTableCopy(RiderTrips& trips, const Settings& settings, Trip& copy,
                        const std::string& path, Trip* shown);

// The trip's power replaced by the power model's (speed, altitude and the model parameters),
// stored as a new bike-power trip named after path's file with "_TPOWER"; trip itself stays
// as it is.
StoreResult StoreModelPowerTrip(RiderTrips& trips, const Settings& settings, const Trip& trip,
                                const std::string& path, const PowerModelParams& params);

}  // namespace vx
