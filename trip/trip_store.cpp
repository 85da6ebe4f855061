#include "trip/trip_store.h"

#include <cctype>
#include <chrono>
#include <cstdio>
#include <iostream>

#include "trip/cp1252.h"
#include "trip/deo_file.h"
#include "trip/file_io.h"
#include "trip/folder_lock.h"
#include "trip/list_merge.h"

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

}  // namespace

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

std::string NoteForListLine(const TripNote& note) {
    std::string text = NoteText(note);
    for (char& c : text) {
        if (c == '\r') c = '|';
        if (c == '\n') c = '~';
    }
    return Cp1252ToUtf8(text);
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

}  // namespace vx
