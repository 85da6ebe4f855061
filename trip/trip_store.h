// The current rider's trips: where they live, the trip list and the summary store, and the
// operations that load, save, copy and erase trips (storing a new trip, which evaluates it, is
// storing/store_new_trip.h).
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "trip/csv_file.h"
#include "trip/folder_lock.h"
#include "trip/paths.h"
#include "trip/settings.h"
#include "trip/summary_records.h"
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

// With the rider folder locked (FolderLock), for the operations that store trips: joins what
// another process wrote since the files were seen here into the list and store in memory.
void JoinChangedFiles(RiderTrips& trips);

// With the rider folder locked: writes list and store and remembers them as seen; clears the
// modified flag when both were written.
bool WriteTripFiles(RiderTrips& trips, std::string* error);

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
