/*
 * Builds a rider's season curve from the list entries dated inside a range. Each matching entry
 * becomes a slot. Up to four threads claim slots through a shared atomic counter, read each trip
 * and compute its mean-max curve into that slot. Once all threads are joined, the slots are walked
 * in list order to gather skip reasons, curves and base names for SeasonCurve.
 */
#include "views/season_curve.h"

#include <algorithm>
#include <atomic>
#include <memory>
#include <thread>

#include "analysis/evaluation_passes.h"
#include "trip/listed_trip.h"

namespace vx {

namespace {

// What one list entry of the range gave.
struct SeasonSlot {
    // Index of the entry in both list.table and list.lines.
    std::size_t line = 0;
    bool taken = false;
    std::vector<MeanMaxPoint> curve;
    std::string skipped;
};

}  // namespace

RiderSeason RiderSeasonCurve(const std::string& rider_folder, const TripList& list,
                             const RiderZones& rider_zones, double from, double to) {
    std::vector<SeasonSlot> slots;
    // Only indices covered by both the table and the entry count are looked at. Entries with trip
    // number 0, or dated outside from..to, get no slot.
    const std::size_t n = std::min(list.table.size(), list.entry_count());
    for (std::size_t i = 0; i < n; ++i) {
        const TripTableEntry& e = list.table[i];
        if (e.trip_number != 0 && e.date >= from && e.date <= to)
            slots.push_back({i, false, {}, {}});
    }
    // Reading and scanning the trips is shared out among the cores; each worker keeps one trip
    // buffer (8 MB of records). The results stay in list order, so a tie goes to the earlier trip.
    std::atomic<std::size_t> next{0};
    auto work = [&] {
        auto trip = std::make_unique<Trip>();
        // Each fetch-and-increment hands out a distinct slot, so every slot is written by one
        // thread only and needs no lock.
        for (std::size_t k = next++; k < slots.size(); k = next++) {
            SeasonSlot& slot = slots[k];
            const std::string& line = list.lines[slot.line];
            const ListedTripLoad load = LoadListedTrip(rider_folder, line, *trip, rider_zones);
            if (!load) {
                slot.skipped = BaseNameOfLine(line) + ": " + load.reason;
                continue;
            }
            // A readable trip of any other normalized sport type is neither taken nor listed as
            // skipped.
            if (NormalizeSportType(RecordedSportType(*trip)) != 0) continue;
            slot.curve = TripMeanMaxCurve(*trip);
            slot.taken = true;
        }
    };
    // A report of 0 from hardware_concurrency becomes 1. With no slots at all, only the calling
    // thread runs work, and it returns at once.
    const std::size_t cores = std::clamp<std::size_t>(std::thread::hardware_concurrency(), 1, 4);
    const std::size_t workers = std::min(cores, std::max<std::size_t>(slots.size(), 1));
    std::vector<std::thread> threads;
    for (std::size_t t = 1; t < workers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();

    RiderSeason season;
    std::vector<std::vector<MeanMaxPoint>> curves;
    std::vector<std::string> names;
    for (SeasonSlot& slot : slots) {
        if (!slot.skipped.empty()) season.skipped.push_back(std::move(slot.skipped));
        if (!slot.taken) continue;
        curves.push_back(std::move(slot.curve));
        names.push_back(BaseNameOfLine(list.lines[slot.line]));
    }
    season.trips = static_cast<int>(curves.size());
    season.curve = SeasonCurve(curves, names);
    return season;
}

}  // namespace vx
