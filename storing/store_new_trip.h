// Storing a new trip: the one door through which imported, downloaded and converted trips
// enter the rider's list, each with its summary records evaluated as it is stored.
#pragma once

#include <string>
#include <vector>

#include "trip/csv_file.h"
#include "trip/settings.h"
#include "trip/trip.h"
#include "trip/trip_store.h"

namespace vx {

// What storing a trip did, or why it did not.
enum class StoreOutcome {
    Stored,         // a new trip
    TakenBack,      // a trip file without a list line was taken into the list again
    Replaced,       // a trip file without a list line was replaced by the new trip
    StoredAlready,  // refused: the rider's list holds the trip
    NoRiderFolder,
    NotATripName,
    NoFreeNumber,
    CannotWrite,   // the DEO file could not be written
    ListNotSaved,  // stored, but the list and store could not be written
    ListBusy,      // another program kept the rider's list locked
    NotLoadable,   // a DEO file to import did not load
};

// The fixed English text of an outcome (empty for Stored and for outcomes whose message names
// a file or reason); windows translate it.
const char* StoreOutcomeText(StoreOutcome outcome);

// The outcome of storing a trip.
struct StoreResult {
    bool ok = false;
    std::string message;  // why nothing was stored, or a warning
    std::string base_name;
    int trip_number = 0;
    StoreOutcome outcome = StoreOutcome::Stored;
};

// The one door through which every new trip enters (importers, download, CSV import, the
// data table's copy): fills the header from the rider's settings (thresholds, weight, sport
// type, zone bounds), writes the DEO file, gives it a trip number, adds its list line, computes
// its summary records and saves list and store. The sport digit replaces index 15 of the base
// name. The number is handed out and the list saved under the folder lock, after the changes
// another process made were joined in, so that two processes never hand out one number twice.
// Nothing is stored, and the outcome says why, when the rider has no folder, the base name has
// not the list form, the rider's list holds the trip already, no number is free, or the file
// cannot be written. A trip file without a list line (an erased trip) is replaced
// (StoreOutcome::Replaced).
StoreResult StoreNewTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                         const std::string& base_name, int sport_type);

// Imports DEO files into the rider's list: each file is read into trip and stored under its
// own base name (with the sport digit "0" inserted when the name has "_" at index 15), with
// the rider's power threshold and weight and its note on the list line. Files that do not load,
// are not named like trips, or whose trip the list holds already are skipped with a line in
// info; a file of the rider's folder without a list line (an erased trip) is taken back
// (StoreOutcome::TakenBack). results, when given, gets one result per file (base_name is the
// file name when the file is not named like a trip). Returns the number of trips imported. The
// list is saved at the next save point.
int ImportDeoFiles(RiderTrips& trips, const Settings& settings, Trip& trip,
                   const std::vector<std::string>& files, InfoList* info,
                   std::vector<StoreResult>* results = nullptr);

// Reads a CSV sample table into trip and stores it as a bike-power trip named after the file
// ("..._c"), like StoreNewTrip stores its trips.
StoreResult ImportCsvFile(RiderTrips& trips, const Settings& settings, Trip& trip,
                          const std::string& path, CsvDialect dialect);

}  // namespace vx
