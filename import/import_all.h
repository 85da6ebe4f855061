// Whole ride histories in one step: folders and archives are walked, every ride file is decoded
// on worker threads (each into a trip of its own), and the rides are stored in date order for
// one rider, one at a time under the rider folder's lock, the list and store written once per
// batch. Duplicates and refusals are reported, never stop the batch.
#pragma once

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

#include "trip/settings.h"
#include "trip/trip_store.h"

namespace vx {

enum class ImportAllOutcome {
    Stored,      // stored as a new trip
    WouldStore,  // a dry run: decoded and would be stored
    Duplicate,   // the rider's list holds a trip of that base name already
    Refused,     // not read, not decoded or not stored; reason says why
    NotReached,  // the batch was cancelled before this ride
};

// One line of the report: one per ride (a file with several workouts gives several lines, a
// file that cannot be read one line).
struct ImportAllLine {
    std::string source;  // the file; inside an archive "archive.zip/folder/ride.fit"
    ImportAllOutcome outcome = ImportAllOutcome::Refused;
    std::string base_name;  // the trip stored, or the one it duplicates
    std::string rider;      // the rider folder it went into (an older season: e.g. "ANNA_2019")
    std::string reason;     // why refused, in English; windows translate it through CoreMessage
};

struct ImportAllProgress {
    std::size_t files_done = 0;
    std::size_t files_total = 0;
    std::size_t stored = 0, duplicates = 0, refused = 0;
    std::string current;       // the file being read
    double seconds_left = -1;  // below 0 while not yet known
};

struct ImportAllOptions {
    int jobs = 0;          // decoding threads; 0: one per core
    bool dry_run = false;  // decode and report, store nothing, write nothing
    // Decoded trips wait in memory, in this many bytes at most, until the store takes them
    // in date order; the rest are decoded a second time when they are stored.
    std::size_t memory_budget = std::size_t{512} << 20;
    // The list and store are written (and the trips before them synced) after this many trips
    // or seconds of storing, and at the end.
    std::size_t group_trips = 200;
    double group_seconds = 2.0;
};

// Refusals and messages the windows translate.
constexpr const char* kNoRideFileFound = "No file was found to import.";
constexpr const char* kNoFolderTakesRide =
    "No folder of the rider or of its seasons has room for this trip.";
constexpr const char* kFileChanged = "The file changed while it was imported.";

// Where the time went (seconds), for the benchmark.
struct ImportAllTimes {
    double decode_s = 0;  // reading, decoding, preparing and summarizing, on the workers
    double store_s = 0;   // the whole store, of which:
    double add_s = 0;     //   trip files written, numbers and lines
    double sync_s = 0;    //   trip files made durable
    double list_s = 0;    //   lists and stores written
    int commits = 0;
    double total_s = 0;
};

struct ImportAllResult {
    bool ok = false;
    std::string message;  // why nothing was imported (no file found, rider folder locked ...)
    bool cancelled = false;
    std::vector<ImportAllLine> lines;
    std::size_t stored = 0, duplicates = 0, refused = 0;
    std::string report_path;  // the report text file written into the rider folder
    ImportAllTimes times;
};

// Called on the thread that runs ImportAll, at most a few times a second and once at the end.
using ImportAllProgressFn = std::function<void(const ImportAllProgress&)>;

// Imports every ride file under paths (files, folders walked recursively, zip archives) for
// the rider of trips (loaded by the caller; a window gives a RiderTrips of its own, not the
// one its views read). cancel, when given and set, stops the batch cleanly: every trip stored
// so far is listed, nothing is half-written.
ImportAllResult ImportAll(RiderTrips& trips, const Settings& settings,
                          const std::vector<std::string>& paths, const ImportAllOptions& options,
                          const ImportAllProgressFn& progress = {},
                          const std::atomic<bool>* cancel = nullptr);

// The report: one line per ride, stored as what or refused why, and the counts.
std::string ImportAllReportText(const ImportAllResult& result);

// Writes the report text into folder as IMPORT_<YYYYMMDD>_<hhmmss>.TXT (local time; "_2" and
// on when that name is taken) through the atomic writer. The path, or empty with the reason.
std::string WriteImportReport(const std::string& folder, const ImportAllResult& result,
                              std::string* error);

}  // namespace vx
