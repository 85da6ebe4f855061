// STAND-IN for the import window's tests only, until the real whole-history import is merged:
// one thread, one ride at a time, the list saved with every store. Delete this file when
// import/import_all.cpp arrives.
#include <algorithm>
#include <chrono>
#include <filesystem>

#include "import/import_all.h"
#include "import/ride_file.h"
#include "trip/file_io.h"
#include "trip/trip_list.h"

namespace vx {

ImportAllResult ImportAll(RiderTrips& trips, const Settings& settings,
                          const std::vector<std::string>& paths, const ImportAllOptions& options,
                          const ImportAllProgressFn& progress, const std::atomic<bool>* cancel) {
    namespace fs = std::filesystem;
    ImportAllResult result;
    std::vector<std::string> files;
    for (const std::string& p : paths) {
        std::error_code ec;
        if (fs::is_directory(p, ec)) {
            for (const auto& e : fs::recursive_directory_iterator(p, ec))
                if (e.is_regular_file(ec)) files.push_back(e.path().string());
        } else {
            files.push_back(p);
        }
    }
    std::sort(files.begin(), files.end());
    if (files.empty()) {
        result.message = "no file found";
        return result;
    }
    result.ok = true;
    ImportAllProgress pr;
    pr.files_total = files.size();
    auto trip = std::make_unique<Trip>();
    const auto start = std::chrono::steady_clock::now();
    for (const std::string& f : files) {
        if (cancel && cancel->load()) {
            result.cancelled = true;
            result.lines.push_back({f, ImportAllOutcome::NotReached, {}, {}, {}});
            continue;
        }
        pr.current = f;
        if (progress) progress(pr);
        const RideSources sources = ReadRideSources(f);
        if (!sources.ok) {
            result.lines.push_back({f, ImportAllOutcome::Refused, {}, {}, sources.message});
            ++result.refused;
        }
        ForEachRide(
            sources, settings.rider_folder, *trip, [&](const RideSource& s, const DecodedRide& d) {
                ImportAllLine line{s.name, ImportAllOutcome::Refused, d.base_name,
                                   settings.rider_folder, d.message};
                bool listed = false;
                for (std::size_t i = 0; d.ok && i < trips.list.entry_count(); ++i) {
                    const std::string b = BaseNameOfLine(trips.list.lines[i]);
                    listed = listed || (b.size() == d.base_name.size() &&
                                        b.compare(0, 15, d.base_name, 0, 15) == 0);
                }
                if (listed) {
                    line.outcome = ImportAllOutcome::Duplicate;
                } else if (d.ok && options.dry_run) {
                    line.outcome = ImportAllOutcome::WouldStore;
                } else if (d.ok) {
                    const StoreResult r = d.store(trips, settings, *trip, d.default_sport_type, {});
                    if (r.ok) {
                        line.outcome = ImportAllOutcome::Stored;
                        line.base_name = r.base_name;
                    } else if (r.outcome == StoreOutcome::StoredAlready) {
                        line.outcome = ImportAllOutcome::Duplicate;
                    } else {
                        line.reason = r.message;
                    }
                }
                if (line.outcome == ImportAllOutcome::Stored ||
                    line.outcome == ImportAllOutcome::WouldStore)
                    ++result.stored;
                else if (line.outcome == ImportAllOutcome::Duplicate)
                    ++result.duplicates;
                else
                    ++result.refused;
                result.lines.push_back(line);
            });
        ++pr.files_done;
        pr.stored = result.stored;
        pr.duplicates = result.duplicates;
        pr.refused = result.refused;
        const double s =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        pr.seconds_left = s / static_cast<double>(pr.files_done) *
                          static_cast<double>(pr.files_total - pr.files_done);
    }
    if (progress) progress(pr);
    if (!options.dry_run) {
        result.report_path = trips.paths.rider_folder + "/IMPORT_REPORT.TXT";
        const std::string text = ImportAllReportText(result);
        WriteFileAtomically(result.report_path,
                            {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()},
                            nullptr);
    }
    return result;
}

std::string ImportAllReportText(const ImportAllResult& result) {
    std::string text;
    for (const ImportAllLine& l : result.lines) text += l.source + "\n";
    return text;
}

}  // namespace vx
