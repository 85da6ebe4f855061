// Storing a new trip: the one door through which imported, downloaded and converted trips
// enter the rider's list, each with its summary records evaluated as it is stored.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "trip/csv_file.h"
#include "trip/folder_lock.h"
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

// The summary records of a new trip, computed before it is stored.
struct NewTripRecords {
    TripSummary summary;
    ZoneTimes zone_times;
    TripDistribution distribution;
};

// What StoreNewTrip does to a trip before writing it, without the rider's list: fills the
// header from the rider's settings (sport type clamped to 0..2 as there) and computes the
// summary records. Needs no lock, so that a batch can run it on worker threads.
NewTripRecords PrepareNewTrip(Trip& trip, const Settings& settings, int sport_type);

// Where a batch spent its time (seconds).
struct TripStoreBatchTimes {
    double add_s = 0;   // numbers, list lines, trip files written (unsynced)
    double sync_s = 0;  // the trip files made durable
    double list_s = 0;  // list and store written
    int commits = 0;
};

// Stores many new trips in a row (a whole history) by StoreNewTrip's rules, but locks the rider
// folder once per group of trips and writes the list and store once per group: Add writes the
// trip's file without a sync of its own and lists it in memory; Commit makes the group's files
// durable together and only then writes the list and store that name them, and releases the
// lock. A kill at any moment thus leaves the old list or the new one, each naming only whole
// files. Trips come prepared by PrepareNewTrip with the same sport type.
class TripStoreBatch {
  public:
    TripStoreBatch(RiderTrips& trips, const Settings& settings);
    ~TripStoreBatch();  // commits what is pending
    TripStoreBatch(const TripStoreBatch&) = delete;
    TripStoreBatch& operator=(const TripStoreBatch&) = delete;

    // As StoreNewTrip, the list on disk changing at the next Commit.
    StoreResult Add(Trip& trip, const std::string& base_name, int sport_type,
                    const NewTripRecords& ready);
    // False with the reason when the files could not be synced (the group's trips are taken
    // out of the list again) or the list and store not written (they stay listed in memory,
    // the list marked modified).
    bool Commit(std::string* error);
    std::size_t pending() const { return written_.size(); }

    TripStoreBatchTimes times;

  private:
    RiderTrips& trips_;
    const Settings& settings_;
    std::unique_ptr<FolderLock> lock_;  // held from the first Add of a group to its Commit
    std::vector<std::string> written_;  // trip files of the group, not yet synced
    std::vector<int> numbers_;
    std::vector<std::string> lines_before_;
    int highest_before_ = 0;
    bool modified_before_ = false;
};

}  // namespace vx
