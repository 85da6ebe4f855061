#include "trip/trip_store.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "analysis/evaluation_summary.h"
#include "analysis/evaluation_zones.h"
#include "trip/cp1252.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/folder_lock.h"
#include "trip/list_merge.h"
#include "trip/zone_bounds.h"

namespace vx {

namespace {

// FNV-1a over the bytes, with the read status folded in: tells whether a file changed.
std::uint64_t Print(ReadFileStatus status, const std::vector<std::uint8_t>& bytes) {
    if (status != ReadFileStatus::Ok) return static_cast<std::uint64_t>(status);
    std::uint64_t h = 14695981039346656037ull;
    for (std::uint8_t b : bytes) h = (h ^ b) * 1099511628211ull;
    return h ^ (static_cast<std::uint64_t>(bytes.size()) << 1) ^ 0x8000000000000000ull;
}

std::string_view AsText(const std::vector<std::uint8_t>& bytes) {
    return std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

void Remember(RiderTrips& trips, std::uint64_t list_print, std::uint64_t store_print,
              std::vector<std::uint8_t> encoded_store) {
    trips.seen.known = true;
    trips.seen.list_print = list_print;
    trips.seen.store_print = store_print;
    trips.seen.lines = trips.list.lines;
    trips.seen.store = std::move(encoded_store);
    trips.seen.highest = trips.store.highest;
}

// With the folder locked: writes list and store and remembers them as seen.
bool WriteTripFiles(RiderTrips& trips, std::string* error) {
    const std::string text = EncodeListText(ListFileLines(trips.list));
    const std::vector<std::uint8_t> list_bytes(text.begin(), text.end());
    std::vector<std::uint8_t> store_bytes = EncodeSummaryStore(trips.store);
    if (!WriteFileAtomically(trips.paths.trip_list, list_bytes, error)) return false;
    if (!WriteFileAtomically(trips.paths.summary_store, store_bytes, error)) {
        // The list file is new, the store file still the old one.
        std::vector<std::uint8_t> old_store = std::move(trips.seen.store);
        Remember(trips, Print(ReadFileStatus::Ok, list_bytes), trips.seen.store_print,
                 std::move(old_store));
        return false;
    }
    const std::uint64_t store_print = Print(ReadFileStatus::Ok, store_bytes);
    Remember(trips, Print(ReadFileStatus::Ok, list_bytes), store_print, std::move(store_bytes));
    trips.list.modified = false;
    return true;
}

// With the folder locked: joins what another process wrote since the files were seen here.
void JoinChangedFiles(RiderTrips& trips) {
    if (!trips.seen.known) return;
    std::vector<std::uint8_t> list_bytes, store_bytes;
    const ReadFileStatus list_status = ReadFileBytes(trips.paths.trip_list, list_bytes);
    const ReadFileStatus store_status = ReadFileBytes(trips.paths.summary_store, store_bytes);
    const std::uint64_t list_print = Print(list_status, list_bytes);
    const std::uint64_t store_print = Print(store_status, store_bytes);
    if (list_print == trips.seen.list_print && store_print == trips.seen.store_print) return;

    // A file that is gone or unreadable is taken as unchanged: its lines are not erasures.
    std::vector<std::string> their_lines = trips.seen.lines;
    std::vector<std::string> their_kept = trips.list.kept;
    if (list_status == ReadFileStatus::Ok) {
        TripList read;
        read.lines = DecodeListText(AsText(list_bytes));
        CleanTripList(read, trips.is_collection);
        their_lines = std::move(read.lines);
        their_kept = std::move(read.kept);
    }
    std::vector<std::uint8_t> their_store = trips.seen.store;
    int their_highest = trips.seen.highest;
    if (store_status == ReadFileStatus::Ok) {
        SummaryStore read;
        if (DecodeSummaryStore(store_bytes, read, nullptr)) {
            their_store = EncodeSummaryStore(read);
            their_highest = read.highest;
        }
    }
    const ListMerge merge = MergeTripLines(trips.seen.lines, trips.list.lines, their_lines,
                                           trips.store.highest, their_highest);
    const std::vector<std::uint8_t> joined =
        MergeSummaryRecords(trips.seen.store, EncodeSummaryStore(trips.store), their_store, merge);

    // The files' state becomes the base; what this process changed stays pending on top.
    trips.seen.known = true;
    trips.seen.list_print = list_print;
    trips.seen.store_print = store_print;
    trips.seen.lines = their_lines;
    trips.seen.store = std::move(their_store);
    trips.seen.highest = their_highest;

    const bool modified = trips.list.modified;
    DecodeSummaryStore(joined, trips.store, nullptr);
    trips.store.highest = merge.highest;
    trips.list.lines = merge.lines;
    // this process never changes the lines that are not entries: the file's stand
    trips.list.kept = std::move(their_kept);
    ParseTripList(trips.list, trips.is_collection);
    trips.list.modified = modified || !merge.moved.empty();
    ++trips.joins;
    if (trips.joined) trips.joined();
}

}  // namespace

void LoadTripList(RiderTrips& trips, bool is_collection, InfoList* info) {
    trips.store.InvalidateAll();
    trips.list = TripList{};
    trips.seen = TripFilesSeen{};
    trips.is_collection = is_collection;
    trips.loaded = false;
    if (!DirectoryExists(trips.paths.rider_folder)) {
        ParseTripList(trips.list, is_collection);
        return;
    }
    trips.loaded = true;
    // Read both files while no other process writes them; a lock that cannot be had does not
    // keep the rider from being read.
    FolderLock lock(trips.paths.rider_folder);
    if (!lock.locked() && info) info->push_back(lock.error());

    std::vector<std::uint8_t> bytes;
    std::string error;
    if (ReadFileBytes(trips.paths.trip_list, bytes, &error) != ReadFileStatus::Ok) {
        trips.list.lines = {std::string(kErasedPrefix)};
        trips.store.highest = 1;
        ParseTripList(trips.list, is_collection);
        std::string write_error;
        if (!WriteTripFiles(trips, &write_error) && info) info->push_back(write_error);
        return;
    }
    const std::uint64_t list_print = Print(ReadFileStatus::Ok, bytes);
    trips.list.lines = DecodeListText(AsText(bytes));
    CleanTripList(trips.list, is_collection, info);

    const ReadFileStatus store_status = ReadFileBytes(trips.paths.summary_store, bytes, &error);
    switch (store_status) {
        case ReadFileStatus::Ok: {
            std::string message;
            if (!DecodeSummaryStore(bytes, trips.store, &message) && info)
                info->push_back(trips.paths.summary_store + ": " + message +
                                "; the figures are rebuilt from the trip files");
            break;
        }
        case ReadFileStatus::Missing:
            trips.store.highest = 1;
            break;
        case ReadFileStatus::Unreadable:
            if (info) info->push_back("Cannot open output file. " + error);
            trips.store.highest = 1;
            break;
    }
    // The numbers on the lines count even when the store is lost.
    trips.store.highest = HighestTripNumber(trips.list, trips.store.highest);
    Remember(trips, list_print, Print(store_status, bytes), EncodeSummaryStore(trips.store));
}

bool SaveTripList(RiderTrips& trips, std::string* error) {
    FolderLock lock(trips.paths.rider_folder);
    if (!lock.locked()) {
        if (error) *error = lock.error();
        return false;
    }
    JoinChangedFiles(trips);
    return WriteTripFiles(trips, error);
}

bool RefreshTripList(RiderTrips& trips, std::string* error) {
    FolderLock lock(trips.paths.rider_folder);
    if (!lock.locked()) {
        if (error) *error = lock.error();
        return false;
    }
    JoinChangedFiles(trips);
    return true;
}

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

}  // namespace vx

namespace vx {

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

std::string NoteForListLine(const TripNote& note) {
    std::string text = NoteText(note);
    for (char& c : text) {
        if (c == '\r') c = '|';
        if (c == '\n') c = '~';
    }
    return Cp1252ToUtf8(text);
}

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

int CopyToCollection(const RiderTrips& trips, const std::vector<std::string>& selection,
                     const RiderZones& rider_zones, Trip& trip, InfoList* info) {
    const Paths& p = trips.paths;
    if (!MakeDirectories(p.collection_folder)) {
        if (info) info->push_back("Cannot create the folder " + p.collection_folder);
        return 0;
    }
    // Read, extend and write the COLLECTION list as one step against other processes.
    FolderLock lock(p.collection_folder);
    if (!lock.locked()) {
        if (info) info->push_back(lock.error());
        return 0;
    }
    std::vector<std::string> lines;
    std::vector<std::uint8_t> bytes;
    if (ReadFileBytes(p.collection_list, bytes) == ReadFileStatus::Ok)
        lines = DecodeListText(AsText(bytes));
    if (!lines.empty() && lines.back().rfind("ER", 0) == 0) lines.pop_back();
    int copied = 0;
    for (const std::string& line : selection) {
        if (IsManualEntry(line) || line.find(';') == std::string::npos) continue;
        const std::string base = BaseNameOfLine(line);
        TripLoad load = ReadTripPath(p.rider_folder + "/" + base + ".DEO", trip, rider_zones);
        std::string error;
        if (!load || !WriteTripPath(p.collection_folder + "/" + base + ".DEO", trip, &error)) {
            if (info) info->push_back(base + ": " + (load ? error : load.reason) + "; not copied");
            continue;
        }
        char num[16];
        std::snprintf(num, sizeof num, ";%03iPF;", static_cast<int>(lines.size() % 1000) + 1);
        lines.push_back(base + num + NoteOfLine(line));
        ++copied;
    }
    lines.push_back(std::string(kErasedPrefix));
    const std::string text = EncodeListText(lines);
    std::string error;
    if (!WriteFileAtomically(
            p.collection_list,
            std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()), &error) &&
        info)
        info->push_back(error);
    return copied;
}

int EraseTrip(RiderTrips& trips, std::size_t index) {
    const int n = EraseListLine(trips.list, index, trips.is_collection);
    if (n > 0) trips.store.Invalidate(n);
    return n;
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
