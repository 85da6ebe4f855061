#include "storing/store_new_trip.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>

#include "analysis/evaluation_summary.h"
#include "analysis/evaluation_zones.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/folder_lock.h"
#include "trip/zone_bounds.h"

namespace vx {

const char* StoreOutcomeText(StoreOutcome outcome) {
    switch (outcome) {
        case StoreOutcome::TakenBack:
            return "The trip file was in the rider's folder without a list line; it is listed "
                   "again.";
        case StoreOutcome::Replaced:
            return "A trip file of the same start without a list line was replaced by this trip.";
        case StoreOutcome::StoredAlready:
            return "This trip is in the rider's trip list already.";
        case StoreOutcome::NoRiderFolder:
            return "The rider has no folder yet: choose or name a rider first.";
        default:
            return "";
    }
}

namespace {

bool IsNamedRider(const RiderTrips& trips) {
    return trips.loaded;
}

std::string WithSportDigit(std::string name, int sport_type) {
    const char digit = static_cast<char>('0' + sport_type);
    if (name.size() > 15)
        name[15] = digit;
    else if (name.size() == 15)
        name += digit;
    return name;
}

std::string NumberedLine(const std::string& base, int number, const std::string& rest) {
    char num[8];
    std::snprintf(num, sizeof num, ";%03i;", number);
    return base + num + rest;
}

// The list holds the trip under its name, or under the name older versions gave a trip whose
// date was typed in: the same without the "_" before the rider.
bool ListHoldsTrip(const TripList& list, const std::string& base) {
    const std::string older =
        base.size() > 17 && base[16] == '_' ? base.substr(0, 16) + base.substr(17) : std::string();
    for (std::size_t i = 0; i < list.entry_count(); ++i) {
        const std::string listed = BaseNameOfLine(list.lines[i]);
        if (listed == base || (!older.empty() && listed == older)) return true;
    }
    return false;
}

StoreResult Refused(StoreResult r, StoreOutcome outcome, std::string message = {}) {
    r.outcome = outcome;
    r.message = message.empty() ? StoreOutcomeText(outcome) : std::move(message);
    return r;
}

// Everything storing, DEO import, CSV import and the batch share, with the folder locked and
// the other process's changes joined in: the trip must not be listed yet, a number must be free
// and the file written before the list changes; then line, summary and zone times (computed
// here, or taken from ready). A file of the trip without a list line counts as
// when_file_exists. The list and store are not written.
StoreResult AddLockedTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                          const std::string& base, const std::string& line_rest,
                          StoreOutcome when_file_exists, const NewTripRecords* ready,
                          FileSync sync) {
    StoreResult r;
    r.base_name = base;
    if (ListHoldsTrip(trips.list, base)) return Refused(r, StoreOutcome::StoredAlready);
    const std::string path = trips.paths.rider_folder + "/" + base + ".DEO";
    const StoreOutcome outcome = FileExists(path) ? when_file_exists : StoreOutcome::Stored;
    TripList list = trips.list;
    int highest = trips.store.highest;
    std::string message;
    std::optional<int> number = AllocateTripNumber(list, highest, &message);
    if (!number) return Refused(r, StoreOutcome::NoFreeNumber, message);
    std::string error;
    if (!WriteTripPath(path, trip, &error, sync)) {
        std::cerr << "Cannot open output file.\n";
        return Refused(r, StoreOutcome::CannotWrite,
                       "Cannot open output file. The trip was not stored: " + path);
    }
    trips.list = std::move(list);
    trips.store.highest = highest;
    AddListLine(trips.list, NumberedLine(base, *number, line_rest));

    const int n = *number;
    if (ready) {
        trips.store.summaries[n] = ready->summary;
        trips.store.zone_times[n] = ready->zone_times;
        trips.store.distributions[n] = ready->distribution;
        ParseTripList(trips.list, trips.is_collection);
    } else {
        SummarizeTrip(trip, settings, n, trips.store.summaries[n], trips.store.zone_times[n],
                      trips.store.distributions[n], trips.display);
        ParseTripList(trips.list, trips.is_collection);
        ComputeZoneTimes(trip, trip.sport_type, trips.store.zone_times[n],
                         trips.store.distributions[n]);
    }
    trips.list.modified = true;
    r.ok = true;
    r.trip_number = n;
    r.outcome = outcome;
    r.message = StoreOutcomeText(outcome);
    return r;
}

StoreResult Prechecked(const RiderTrips& trips, const std::string& base) {
    StoreResult r;
    r.base_name = base;
    if (!IsNamedRider(trips)) return Refused(r, StoreOutcome::NoRiderFolder);
    if (!IsTripBaseName(base))
        return Refused(r, StoreOutcome::NotATripName,
                       "\"" + base + "\" is not a trip name (date, \"_\", time, sport digit).");
    r.ok = true;
    return r;
}

// AddLockedTrip under the folder lock, and with save the list and store on disk.
StoreResult AddStoredTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                          const std::string& base, const std::string& line_rest,
                          StoreOutcome when_file_exists, bool save) {
    StoreResult r = Prechecked(trips, base);
    if (!r.ok) return r;
    r.ok = false;
    FolderLock lock(trips.paths.rider_folder);
    if (!lock.locked()) return Refused(r, StoreOutcome::ListBusy, lock.error());
    JoinChangedFiles(trips);
    r = AddLockedTrip(trips, settings, trip, base, line_rest, when_file_exists, nullptr,
                      FileSync::Now);
    std::string error;
    if (r.ok && save && !WriteTripFiles(trips, &error)) {
        r.outcome = StoreOutcome::ListNotSaved;
        r.message = "The trip is stored, but the trip list could not be saved: " + error;
    }
    return r;
}

void FillHeaderFromRider(Trip& trip, const Settings& settings, int sport_type) {
    const RiderZones& zones = settings.current_zones();
    TripHeader h = trip.header();
    h.zone_threshold() = zones[sport_type][0];
    h.threshold_hr_bike() = zones[1][0];
    h.threshold_hr_run() = zones[2][0];
    h.weight_x10() = settings.current().weight_kg * 10;
    h.sport_type() = static_cast<std::uint8_t>(sport_type);
    trip.sport_type = static_cast<std::uint8_t>(sport_type);
    ApplyZoneBounds(trip.zone_bounds, zones[sport_type], zones[sport_type][0]);
}

std::string FileNameOf(const std::string& path) {
    std::size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The name without a ".DEO" extension of any case, or nullopt when it has none.
std::optional<std::string> DeoStem(const std::string& file_name) {
    if (file_name.size() < 4) return std::nullopt;
    std::string ext = file_name.substr(file_name.size() - 4);
    for (char& c : ext) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    if (ext != ".DEO") return std::nullopt;
    return file_name.substr(0, file_name.size() - 4);
}

}  // namespace

namespace {
const char* const kSportMarkers[3] = {"*BIKE POWER", "*BIKE HR", "*RUN"};
}  // namespace

StoreResult StoreNewTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                         const std::string& base_name, int sport_type) {
    if (sport_type < 0 || sport_type > 2) sport_type = 0;
    const auto& kMarkers = kSportMarkers;
    const std::string base = WithSportDigit(base_name, sport_type);
    FillHeaderFromRider(trip, settings, sport_type);
    return AddStoredTrip(trips, settings, trip, base, kMarkers[sport_type], StoreOutcome::Replaced,
                         true);
}

int ImportDeoFiles(RiderTrips& trips, const Settings& settings, Trip& trip,
                   const std::vector<std::string>& files, InfoList* info,
                   std::vector<StoreResult>* results) {
    auto say = [&](const std::string& line) {
        if (info) info->push_back(line);
    };
    int imported = 0;
    for (const std::string& path : files) {
        const std::string name = FileNameOf(path);
        say(path);
        std::optional<std::string> stem = DeoStem(name);
        std::string why = kNotATripName;
        std::optional<std::string> base = stem ? CheckedTripBaseName(*stem, &why) : std::nullopt;
        StoreResult r;
        r.base_name = base ? *base : name;
        if (!base) {
            r = Refused(r, StoreOutcome::NotATripName, why);
        } else if (TripLoad load = ReadTripPath(path, trip, settings.current_zones()); !load) {
            r = Refused(r, StoreOutcome::NotLoadable, load.reason);
        } else {
            TripHeader h = trip.header();
            h.zone_threshold() = settings.current_zones()[0][0];
            h.weight_x10() = settings.current().weight_kg * 10;
            trip.note_present = (h.flags() & kNoteFlag) != 0;
            r = AddStoredTrip(trips, settings, trip, *base,
                              trip.note_present ? NoteForListLine(trip.note) : "",
                              StoreOutcome::TakenBack, false);
        }
        if (r.ok) {
            ++imported;
            if (!r.message.empty()) say(name + ": " + r.message);
        } else {
            say(name + ": " + r.message +
                (r.outcome == StoreOutcome::StoredAlready ? "" : "; skipped"));
        }
        if (results) results->push_back(std::move(r));
    }
    return imported;
}

StoreResult ImportCsvFile(RiderTrips& trips, const Settings& settings, Trip& trip,
                          const std::string& path, CsvDialect dialect) {
    StoreResult r;
    std::string why;
    const std::optional<std::string> base = CsvBaseName(FileNameOf(path), &why);
    if (!base) return Refused(r, StoreOutcome::NotATripName, FileNameOf(path) + ": " + why);
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(path, bytes, &r.message) != ReadFileStatus::Ok) return r;
    CsvRead read = ParseCsvSamples(
        std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), dialect, trip);
    if (!read.ok) {
        r.message = read.message;
        return r;
    }
    FillHeaderFromRider(trip, settings, 0);
    r = AddStoredTrip(trips, settings, trip, *base, "", StoreOutcome::Replaced, true);
    if (r.ok && !read.message.empty())
        r.message = r.message.empty() ? read.message : r.message + " " + read.message;
    return r;
}

NewTripRecords PrepareNewTrip(Trip& trip, const Settings& settings, int sport_type) {
    if (sport_type < 0 || sport_type > 2) sport_type = 0;
    FillHeaderFromRider(trip, settings, sport_type);
    // The summary works on the trip as it is written; what it changes in passing (the zone
    // bounds rebuilt, the interval) stays out of the file, as when StoreNewTrip summarizes
    // after writing.
    const ZoneBlock bounds = trip.zone_bounds;
    const std::int32_t interval = trip.sample_interval_s;
    NewTripRecords out;
    DistributionDisplay display;
    SummarizeTrip(trip, settings, 1, out.summary, out.zone_times, out.distribution, display);
    ComputeZoneTimes(trip, trip.sport_type, out.zone_times, out.distribution);
    trip.zone_bounds = bounds;
    trip.sample_interval_s = interval;
    return out;
}

namespace {
double SecondsSince(std::chrono::steady_clock::time_point start) {
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}
}  // namespace

TripStoreBatch::TripStoreBatch(RiderTrips& trips, const Settings& settings)
    : trips_(trips), settings_(settings) {}

TripStoreBatch::~TripStoreBatch() {
    Commit(nullptr);
}

StoreResult TripStoreBatch::Add(Trip& trip, const std::string& base_name, int sport_type,
                                const NewTripRecords& ready) {
    const auto start = std::chrono::steady_clock::now();
    if (sport_type < 0 || sport_type > 2) sport_type = 0;
    const std::string base = WithSportDigit(base_name, sport_type);
    StoreResult r = Prechecked(trips_, base);
    if (!r.ok) return r;
    r.ok = false;
    if (!lock_) {
        lock_ = std::make_unique<FolderLock>(trips_.paths.rider_folder);
        if (!lock_->locked()) {
            const std::string why = lock_->error();
            lock_.reset();
            return Refused(r, StoreOutcome::ListBusy, why);
        }
        JoinChangedFiles(trips_);
        lines_before_ = trips_.list.lines;
        highest_before_ = trips_.store.highest;
        modified_before_ = trips_.list.modified;
    }
    r = AddLockedTrip(trips_, settings_, trip, base, kSportMarkers[sport_type],
                      StoreOutcome::Replaced, &ready, FileSync::Later);
    if (r.ok) {
        written_.push_back(trips_.paths.rider_folder + "/" + base + ".DEO");
        numbers_.push_back(r.trip_number);
    }
    times.add_s += SecondsSince(start);
    return r;
}

bool TripStoreBatch::Commit(std::string* error) {
    if (!lock_) return true;
    bool ok = true;
    std::string why;
    auto start = std::chrono::steady_clock::now();
    if (!SyncWrittenFiles(written_, &why)) {
        // Nothing may name a file that is not on disk: the group's trips leave the list again.
        trips_.list.lines = lines_before_;
        ParseTripList(trips_.list, trips_.is_collection);
        trips_.store.highest = highest_before_;
        for (int n : numbers_) trips_.store.Invalidate(n);
        trips_.list.modified = modified_before_;
        ok = false;
    }
    times.sync_s += SecondsSince(start);
    start = std::chrono::steady_clock::now();
    if (ok && trips_.list.modified && !WriteTripFiles(trips_, &why)) ok = false;
    times.list_s += SecondsSince(start);
    ++times.commits;
    written_.clear();
    numbers_.clear();
    lock_.reset();
    if (!ok && error) *error = why;
    return ok;
}

}  // namespace vx
