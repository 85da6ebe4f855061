/*
 * Runs a whole-history import in five steps over shared state. First, the walked files are decoded
 * on worker threads into one slot per file. The ok rides are then sorted by start and checked
 * against the starts listed in the rider folder and in that year's existing season folders. Each
 * remaining ride is given a folder by AssignSeasonFolders, restored one at a time into a single
 * Trip and added to a TripStoreBatch per folder, which is committed per group. Report lines live
 * in result.lines and are reached through line_of, so later steps overwrite outcomes set by
 * earlier ones; a local Progress throttles callbacks, and the final counts are recounted from the
 * lines before the report is written.
 */
#include "import/import_all.h"

#include <algorithm>
#include <chrono>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "analysis/power_model_file.h"
#include "import/import_all_decode.h"
#include "import/import_all_seasons.h"
#include "import/import_all_walk.h"
#include "trip/file_io.h"
#include "trip/paths.h"

namespace vx {

namespace {

using Clock = std::chrono::steady_clock;

// Elapsed seconds as a fraction, on the steady clock, so changes to the wall clock do not disturb
// the timings.
double Since(Clock::time_point t) {
    return std::chrono::duration<double>(Clock::now() - t).count();
}

// A null flag means the batch cannot be cancelled.
bool Cancelled(const std::atomic<bool>* cancel) {
    return cancel && cancel->load();
}

// The start of a ride to the second: rides of the same start are the same ride.
std::string StartOf(const std::string& base) {
    // The first 15 characters leave out the sport digit that DecodeFileRides writes at index 15,
    // so the same start with another sport still counts as the same ride; a shorter name is taken
    // whole.
    return base.substr(0, 15);
}

// Hands the progress on at most every kProgressEvery seconds (and when forced).
class Progress {
  public:
    // fn is kept by reference, so the function object must outlive this Progress; in ImportAll it
    // is the caller's argument.
    Progress(const ImportAllProgressFn& fn, std::size_t files) : fn_(fn) { p_.files_total = files; }
    ImportAllProgress& state() { return p_; }
    // units: done and total work (a file decoded is one unit, a ride stored half of one)
    void Tell(double done, double total, bool force = false) {
        if (!fn_) return;
        const double now = Since(start_);
        // Unforced calls within 0.2 s of the last one are dropped; told_ starts at -1, so the
        // first call always passes.
        if (!force && now - told_ < 0.2) return;
        told_ = now;
        // The time left is extrapolated from the rate so far and stays -1 until some work is done
        // and half a second has passed; e.g. 30 of 90 units after 10 s gives 10 * 60 / 30 = 20 s.
        p_.seconds_left = done > 0 && now > 0.5 ? now * (total - done) / done : -1;
        // The forced final call reports nothing left, whatever the estimate gave.
        if (force && done >= total) p_.seconds_left = 0;
        fn_(p_);
    }

  private:
    const ImportAllProgressFn& fn_;
    ImportAllProgress p_;
    Clock::time_point start_ = Clock::now();
    double told_ = -1;
};

// The decoding of every walked file on jobs worker threads; files[i]'s rides land in
// rides[i], written only by the worker that took file i.
void DecodeAll(const std::vector<WalkedFile>& files, const DecodeContext& context, int jobs,
               const std::atomic<bool>* cancel, std::vector<std::vector<ReadyRide>>& rides,
               Progress& progress, ImportAllTimes& times) {
    const auto start = Clock::now();
    // next hands out file indices, done counts finished files and refused counts rides that are
    // not ok; this thread reads all three while the workers run.
    std::atomic<std::size_t> next{0}, done{0}, refused{0};
    std::vector<std::thread> workers;
    for (int j = 0; j < jobs; ++j)
        workers.emplace_back([&] {
            // Each worker decodes into a Trip of its own, reused from file to file, so no decoding
            // buffer is shared between threads.
            auto trip = std::make_unique<Trip>();
            for (;;) {
                // A cancel is noticed only between files: a file already taken is finished first.
                if (Cancelled(cancel)) return;
                const std::size_t i = next.fetch_add(1);
                if (i >= files.size()) return;
                // A file the walk refused is never opened, but it still gets one not-ok ride so
                // the report has a line for it.
                if (!files[i].refused.empty()) {
                    ReadyRide r;
                    r.file = i;
                    r.name = files[i].path;
                    r.reason = files[i].refused;
                    rides[i].push_back(std::move(r));
                } else {
                    rides[i] = DecodeFileRides(files[i].path, i, context, *trip);
                }
                for (const ReadyRide& r : rides[i])
                    if (!r.ok) refused.fetch_add(1);
                done.fetch_add(1);
            }
        });
    // this thread tells the progress while the workers decode
    const double total = static_cast<double>(files.size()) * 1.5;
    for (;;) {
        const std::size_t d = done.load();
        ImportAllProgress& p = progress.state();
        p.files_done = d;
        p.refused = refused.load();
        const std::size_t started = std::min(next.load(), files.size());
        // current names the most recently taken file, which may already be finished.
        if (started > 0) p.current = files[started - 1].path;
        progress.Tell(static_cast<double>(d), total);
        // On a cancel the loop leaves at once; the join below then waits for each worker to finish
        // its current file.
        if (d >= files.size() || Cancelled(cancel)) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    for (std::thread& w : workers) w.join();
    // The count after the join, which can exceed the last polled value.
    progress.state().files_done = done.load();
    times.decode_s = Since(start);
}

// One destination folder: trips points either at the caller's RiderTrips or at own, and batch is
// created only when the first ride is stored there.
struct Target {
    std::unique_ptr<RiderTrips> own;  // a season folder's trips (the rider's are the caller's)
    RiderTrips* trips = nullptr;
    std::unique_ptr<TripStoreBatch> batch;
};

}  // namespace

ImportAllResult ImportAll(RiderTrips& trips, const Settings& settings,
                          const std::vector<std::string>& paths, const ImportAllOptions& options,
                          const ImportAllProgressFn& progress_fn, const std::atomic<bool>* cancel) {
    ImportAllResult result;
    const auto started = Clock::now();
    // Without a loaded rider there is neither a store nor a list to check duplicates against, so
    // the result stays not ok.
    if (!trips.loaded) {
        result.message = StoreOutcomeText(StoreOutcome::NoRiderFolder);
        return result;
    }
    const std::vector<WalkedFile> files = WalkImportPaths(paths);
    if (files.empty()) {
        result.message = kNoRideFileFound;
        return result;
    }
    // When the walk found nothing but missing paths, only the first is named and ok stays false.
    if (std::all_of(files.begin(), files.end(),
                    [](const WalkedFile& f) { return f.refused == kNoSuchPath; })) {
        result.message = files.front().path + ": " + kNoSuchPath;
        return result;
    }
    // From here on the import counts as run, even if every ride is refused.
    result.ok = true;
    const std::string rider = settings.rider_folder;
    Progress progress(progress_fn, files.size());

    // 1. decode, in parallel
    std::atomic<std::int64_t> memory_left{static_cast<std::int64_t>(options.memory_budget)};
    // The budget for kept samples reaches every worker through context; it is a local of this
    // function, so it lives on through the store step, whose re-decodes use the same context.
    DecodeContext context;
    context.settings = &settings;
    context.params =
        LoadPowerModelParams(ReadPowerModelFile(trips.paths.power_model), settings.current());
    context.memory_left = &memory_left;
    // hardware_concurrency may report 0, hence the floor of 1; any count is then held to 1 through
    // 64.
    int jobs = options.jobs > 0
                   ? options.jobs
                   : static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    jobs = std::clamp(jobs, 1, 64);
    // One slot per file, sized before the workers start, so no slot moves while they write.
    std::vector<std::vector<ReadyRide>> by_file(files.size());
    DecodeAll(files, context, jobs, cancel, by_file, progress, result.times);

    // the report's lines, in the order of the files; rides in date order for the store
    std::vector<ReadyRide*> all;
    for (auto& rides : by_file)
        for (ReadyRide& r : rides) all.push_back(&r);
    // the lines of files a cancel left undecoded follow; line_of points into lines
    result.lines.reserve(all.size() + files.size());
    // The reserve covers every line appended for undecoded files below, so those push_backs never
    // reallocate and the pointers in line_of stay valid.
    result.lines.resize(all.size());
    std::map<const ReadyRide*, ImportAllLine*> line_of;
    for (std::size_t i = 0; i < all.size(); ++i) {
        ImportAllLine& line = result.lines[i];
        line.source = all[i]->name;
        // An ok ride starts as NotReached and keeps that outcome if a cancel comes before it is
        // stored.
        line.outcome = all[i]->ok ? ImportAllOutcome::NotReached : ImportAllOutcome::Refused;
        line.reason = all[i]->reason;
        line.base_name = all[i]->base_name;
        line_of[all[i]] = &line;
    }
    // files the cancel left undecoded
    std::size_t undecoded = 0;
    // An empty slot, left by a cancel or by a file that yielded no ride, gets one NotReached line
    // naming the file.
    for (std::size_t i = 0; i < files.size(); ++i)
        if (by_file[i].empty()) {
            ++undecoded;
            result.lines.push_back({.source = files[i].path,
                                    .outcome = ImportAllOutcome::NotReached,
                                    .base_name = {},
                                    .rider = {},
                                    .reason = {}});
        }

    std::vector<ReadyRide*> storable;
    for (ReadyRide* r : all)
        if (r->ok) storable.push_back(r);
    // stable_sort keeps file order among rides of the same start, so the duplicate check below
    // keeps the first of them in file order.
    std::stable_sort(storable.begin(), storable.end(), [](const ReadyRide* a, const ReadyRide* b) {
        return StartOf(a->base_name) < StartOf(b->base_name);
    });

    // 2. the folders: the rider's, and the seasons' that exist already
    std::map<std::string, Target> targets;
    // The rider's own folder always maps to the caller's trips; season folders are loaded on
    // demand.
    targets[rider].trips = &trips;
    // A season folder is loaded once and cached; a folder that does not exist is not cached and
    // gives nullptr. std::map keeps its nodes in place, so returned pointers survive later
    // insertions.
    const auto season_trips = [&](const std::string& folder) -> RiderTrips* {
        auto it = targets.find(folder);
        if (it != targets.end()) return it->second.trips;
        if (!DirectoryExists(trips.paths.data + "/" + folder)) return nullptr;
        Target t;
        t.own = std::make_unique<RiderTrips>();
        t.own->paths = BuildPaths(trips.paths.base, folder, nullptr);
        LoadTripList(*t.own, false, nullptr);
        t.trips = t.own.get();
        return targets.emplace(folder, std::move(t)).first->second.trips;
    };

    // 3. duplicates: of a listed trip of the rider or of a season of its year, or of a ride
    // earlier in this batch
    std::map<std::string, std::pair<std::string, std::string>> listed;  // start -> base, folder
    // emplace never overwrites, so the rider's list, taken first, wins over a season's, and a
    // lower season wins over a higher one; lines that are not trip base names are skipped.
    const auto take_listed = [&](const RiderTrips& t, const std::string& folder) {
        for (std::size_t i = 0; i < t.list.entry_count(); ++i) {
            const std::string base = BaseNameOfLine(t.list.lines[i]);
            if (IsTripBaseName(base)) listed.emplace(StartOf(base), std::make_pair(base, folder));
        }
    };
    take_listed(trips, rider);
    {
        std::vector<int> years;
        // storable is sorted by start, so the years come out ascending and unique drops the
        // repeats: 2019, 2019, 2020 gives 2019, 2020.
        for (const ReadyRide* r : storable) years.push_back(std::stoi(r->base_name.substr(0, 4)));
        years.erase(std::unique(years.begin(), years.end()), years.end());
        // Seasons of a year are tried from 1 upward, and the search stops at the first folder that
        // does not exist, so seasons after a gap are not checked.
        for (int year : years)
            for (int k = 1; k < 100; ++k) {
                const std::string folder = SeasonFolderName(rider, year, k);
                const RiderTrips* t = season_trips(folder);
                if (!t) break;
                take_listed(*t, folder);
            }
    }
    std::vector<ReadyRide*> fresh;
    for (ReadyRide* r : storable) {
        const auto it = listed.find(StartOf(r->base_name));
        if (it == listed.end()) {
            // A fresh ride is listed under its own start, so a later ride of the same start in
            // this batch becomes its duplicate and is reported as in the rider folder.
            listed.emplace(StartOf(r->base_name), std::make_pair(r->base_name, rider));
            fresh.push_back(r);
            continue;
        }
        // A duplicate line names the listed trip and its folder, not the ride's own base name.
        ImportAllLine& line = *line_of[r];
        line.outcome = ImportAllOutcome::Duplicate;
        line.base_name = it->second.first;
        line.rider = it->second.second;
    }

    progress.state().duplicates = storable.size() - fresh.size();

    // 4. the season of each ride
    std::vector<std::string> names;
    for (const ReadyRide* r : fresh) names.push_back(r->base_name);
    // Names go in date order; for each candidate folder the callback reports its room, with an
    // empty FolderRoom for a folder that does not exist. One optional folder comes back per name,
    // in the same order.
    const std::vector<std::optional<std::string>> folders =
        AssignSeasonFolders(names, rider, [&](const std::string& folder) {
            const RiderTrips* t = season_trips(folder);
            return t ? RoomOf(t->list, t->store.highest) : FolderRoom{};
        });
    for (std::size_t i = 0; i < fresh.size(); ++i) {
        ImportAllLine& line = *line_of[fresh[i]];
        // With no folder that has room, the ride is refused and the store loop skips it.
        if (!folders[i]) {
            line.outcome = ImportAllOutcome::Refused;
            line.reason = kNoFolderTakesRide;
            continue;
        }
        line.rider = *folders[i];
        // a season folder's trips carry its name, as every trip carries its rider folder's
        line.base_name = fresh[i]->base_name.substr(0, 17) + *folders[i];
        // In a dry run the line ends here; otherwise it stays NotReached until it is stored.
        if (options.dry_run) line.outcome = ImportAllOutcome::WouldStore;
    }

    // 5. store, one trip at a time, in date order
    double units_total =
        static_cast<double>(files.size()) + 0.5 * static_cast<double>(fresh.size());
    // One unit per file and half a unit per fresh ride; decoded files are already done. With 10
    // files, 1 undecoded and 8 fresh rides, the total is 14, the start is 9, and each stored ride
    // adds 0.5.
    double units_done = static_cast<double>(files.size() - undecoded);
    // A dry run, or a cancel during decoding, stores nothing and opens no batch.
    if (!options.dry_run && !Cancelled(cancel)) {
        const auto store_start = Clock::now();
        // trip only ever holds restored rides, so its count is the previous ride's, which
        // RestoreReadyTrip uses to clear leftover records; work takes the re-decodes.
        auto trip = std::make_unique<Trip>();
        auto work = std::make_unique<Trip>();
        std::string open_folder;
        auto group_start = Clock::now();
        // Commits a folder's batch if it has one. On failure the message becomes the error, and
        // each Stored line of that folder whose base name is missing from the folder's list turns
        // Refused with it. The batch object is kept and used again if the folder comes back.
        const auto commit = [&](const std::string& folder) {
            Target& t = targets[folder];
            if (!t.batch) return;
            std::string error;
            if (!t.batch->Commit(&error)) {
                result.message = error;
                // the group's trips are not listed: they are not stored
                for (ImportAllLine& line : result.lines)
                    if (line.rider == folder && line.outcome == ImportAllOutcome::Stored &&
                        !t.trips->list.lines.empty()) {
                        bool still = false;
                        for (std::size_t i = 0; i < t.trips->list.entry_count() && !still; ++i)
                            still = BaseNameOfLine(t.trips->list.lines[i]) == line.base_name;
                        if (!still) {
                            line.outcome = ImportAllOutcome::Refused;
                            line.reason = error;
                        }
                    }
            }
            // The group clock restarts after any commit attempt, even for a folder without a
            // batch.
            group_start = Clock::now();
        };
        for (std::size_t i = 0; i < fresh.size(); ++i) {
            ImportAllLine& line = *line_of[fresh[i]];
            if (line.outcome == ImportAllOutcome::Refused) continue;
            if (Cancelled(cancel)) break;
            const std::string& folder = line.rider;
            // A group ends when the folder changes, group_seconds have passed, or the batch holds
            // group_trips pending trips; the folder then open is committed before this ride is
            // added. The targets[folder] lookups here already insert an empty Target for a new
            // folder.
            if (folder != open_folder || Since(group_start) >= options.group_seconds ||
                (targets[folder].batch &&
                 targets[folder].batch->pending() >= options.group_trips)) {
                if (!open_folder.empty()) commit(open_folder);
                open_folder = folder;
            }
            Target& target = targets[folder];
            // A folder chosen by AssignSeasonFolders that season_trips did not load, because it
            // had no directory then, is loaded here on first use.
            if (!target.trips) {
                target.own = std::make_unique<RiderTrips>();
                target.own->paths = BuildPaths(trips.paths.base, folder, nullptr);
                LoadTripList(*target.own, false, nullptr);
                target.trips = target.own.get();
            }
            if (!target.batch)
                target.batch = std::make_unique<TripStoreBatch>(*target.trips, settings);
            ReadyRide& ride = *fresh[i];
            // A ride the memory budget did not keep is decoded again, only its (source, part), and
            // must give exactly one ok ride of the same start; anything else is taken as the file
            // having changed since the first pass.
            if (!ride.kept) {
                // decoded again: the batch's memory did not keep it
                const auto t0 = Clock::now();
                const RideWanted wanted{ride.source, ride.part};
                std::vector<ReadyRide> again =
                    DecodeFileRides(files[ride.file].path, ride.file, context, *work, &wanted);
                result.times.decode_s += Since(t0);
                if (again.size() != 1 || !again[0].ok ||
                    StartOf(again[0].base_name) != StartOf(ride.base_name)) {
                    line.outcome = ImportAllOutcome::Refused;
                    line.reason =
                        again.size() == 1 && !again[0].ok ? again[0].reason : kFileChanged;
                    continue;
                }
                // The re-decoded ride replaces the entry in place, so fresh and line_of still
                // point at it.
                ride = std::move(again[0]);
            }
            RestoreReadyTrip(ride, *trip);
            ride.samples = {};  // stored: its memory is not needed any more
            progress.state().current = ride.name;
            const StoreResult r =
                target.batch->Add(*trip, line.base_name, ride.sport_type, ride.records);
            if (r.ok) {
                line.outcome = ImportAllOutcome::Stored;
                line.base_name = r.base_name;
                ++result.stored;
            } else if (r.outcome == StoreOutcome::StoredAlready) {
                line.outcome = ImportAllOutcome::Duplicate;
            } else {
                line.outcome = ImportAllOutcome::Refused;
                line.reason = r.message;
            }
            units_done += 0.5;
            ImportAllProgress& p = progress.state();
            p.stored = result.stored;
            // These counts serve progress only; the result counts are rebuilt from the lines after
            // the loop.
            if (line.outcome == ImportAllOutcome::Duplicate) ++p.duplicates;
            if (line.outcome == ImportAllOutcome::Refused) ++p.refused;
            progress.Tell(units_done, units_total);
        }
        // The last open group is committed even after a cancel, so every trip added so far is
        // listed.
        if (!open_folder.empty()) commit(open_folder);
        // The timings of every folder's batch are summed, season folders included.
        for (auto& [folder, t] : targets) {
            if (!t.batch) continue;
            result.times.add_s += t.batch->times.add_s;
            result.times.sync_s += t.batch->times.sync_s;
            result.times.list_s += t.batch->times.list_s;
            result.times.commits += t.batch->times.commits;
        }
        result.times.store_s = Since(store_start);
    }
    result.cancelled = Cancelled(cancel);

    // Recounted from the lines, since a failed commit can turn Stored lines into Refused after
    // they were counted.
    result.stored = result.duplicates = result.refused = 0;
    for (const ImportAllLine& line : result.lines) {
        if (line.outcome == ImportAllOutcome::Stored) ++result.stored;
        if (line.outcome == ImportAllOutcome::Duplicate) ++result.duplicates;
        if (line.outcome == ImportAllOutcome::Refused) ++result.refused;
    }
    ImportAllProgress& p = progress.state();
    p.stored = result.stored;
    p.duplicates = result.duplicates;
    p.refused = result.refused;
    // Forced with done equal to total, so this last callback always comes and reports no time
    // left.
    progress.Tell(units_total, units_total, true);

    if (!options.dry_run) {
        std::string error;
        // The report goes into the rider folder even for rides stored in season folders. A failure
        // to write it sets the message only if none was set, and ok stays true.
        result.report_path = WriteImportReport(trips.paths.rider_folder, result, &error);
        if (result.report_path.empty() && result.message.empty()) result.message = error;
    }
    result.times.total_s = Since(started);
    return result;
}

}  // namespace vx
