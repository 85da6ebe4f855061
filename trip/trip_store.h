// The current rider's trips: where they live, the trip list and the summary store, and the
// operations that load, save, add, copy and erase trips.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "analysis/evaluation_distributions.h"
#include "trip/csv_file.h"
#include "trip/folder_lock.h"
#include "trip/paths.h"
#include "trip/settings.h"
#include "trip/summary_store.h"
#include "trip/trip.h"
#include "trip/trip_list.h"

namespace vx {

// What the rider's list and store files held when this process last read or wrote them: the
// base against which its own changes are told from those another process (the program or
// velomatix-cli) made to the files meanwhile.
struct TripFilesSeen {
    bool known = false;
    std::uint64_t list_print = 0, store_print = 0;  // of the files' bytes
    std::vector<std::string> lines;                 // the list as read, cleaned
    std::vector<std::uint8_t> store;                // the store as read, encoded in full
    std::int32_t highest = 0;
};

struct RiderTrips {
    Paths paths;
    TripList list;
    SummaryStore store;
    bool is_collection = false;
    bool loaded = false;          // false while the rider has no folder yet
    DistributionDisplay display;  // the distribution computed last
    TripFilesSeen seen;
    // Counts the joins that took another process's changes into the list and store in memory;
    // whoever keeps positions into the list (the diary's rows) finds its entries anew when it
    // moved on.
    std::uint64_t joins = 0;
    // Called after such a join, while the operation that joined (a save, a store) is still
    // running: a window may only note that it has to rebuild.
    std::function<void()> joined;

    // The list-modified flag: set by every change of the list or the store.
    bool modified() const { return list.modified; }
};

// Loads the trip list and summary store of the rider the paths were built for. Every summary
// record of the previous rider is invalidated first. A rider folder without a list gets the
// single line "ERASED :", written at once. Messages go to info.
void LoadTripList(RiderTrips& trips, bool is_collection, InfoList* info);

// Writes the list (Windows-1252, CR LF) and the store, each through a temporary file. Clears
// the modified flag only when both were written; otherwise keeps it and reports the error.
// The rider folder is locked meanwhile. When another process wrote the files since they were
// read here, its changes are joined with this process's first (see MergeTripLines), and the
// list and store in memory become the joined ones.
bool SaveTripList(RiderTrips& trips, std::string* error);

// Joins the changes another process wrote to the files since they were read here into the
// list and store in memory, under the folder lock; this process's own changes stay pending.
// False with the reason when the folder cannot be locked.
bool RefreshTripList(RiderTrips& trips, std::string* error);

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

// Copies the selected trips' DEO files into the COLLECTION folder and adds them to its list
// ("%03iPF;" numbering). Returns the number copied; skipped lines go to info.
int CopyToCollection(const RiderTrips& trips, const std::vector<std::string>& selection,
                     const RiderZones& rider_zones, Trip& trip, InfoList* info);

// Removes line index from the list, invalidates its summary records and releases its number.
// The DEO file stays on disk. Returns the released number (0 for a line without one).
int EraseTrip(RiderTrips& trips, std::size_t index);

// A trip note as a list line holds it: CR and LF become "|" and "~" (Windows-1252 in the file,
// UTF-8 here).
std::string NoteForListLine(const TripNote& note);

}  // namespace vx
