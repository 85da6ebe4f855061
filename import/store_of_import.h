// The store buttons' steps for the result of an importer with motion flags and store buttons
// (HRM, SRM, TCX): a result that imported nothing is refused with its own message.
#pragma once

#include "import/import_store.h"
#include "storing/store_new_trip.h"

namespace vx {

template <class Import>
StorePrepared PrepareStoreOf(Trip& trip, const Import& import, int sport_type,
                             const StoreRules& rules, const ImportStoreSteps& steps) {
    if (!import.ok) return {.ok = false, .message = import.message, .sport_type = sport_type};
    return PrepareImportStore(trip, sport_type, import.buttons(), import.flags, rules, steps);
}

template <class Import>
StoreResult StoreTripOf(RiderTrips& trips, const Settings& settings, Trip& trip,
                        const Import& import, int sport_type, const StoreRules& rules,
                        const ImportStoreSteps& steps) {
    if (!import.ok) {
        StoreResult r;
        r.message = import.message;
        return r;
    }
    return StoreImportedTrip(trips, settings, trip, import.base_name, sport_type, import.buttons(),
                             import.flags, rules, steps);
}

}  // namespace vx
