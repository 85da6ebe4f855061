#include "import/ui/import_all_run.h"

#include "storing/store_new_trip.h"
#include "trip/paths.h"
#include "trip/trip_store.h"

namespace vx {

ImportAllRun::~ImportAllRun() {
    cancel();
    if (thread_.joinable()) thread_.join();
}

void ImportAllRun::start(const std::string& data_root, const Settings& settings,
                         std::vector<std::string> paths, const ImportAllOptions& options) {
    if (running()) return;
    cancel_.store(false);
    result_ = {};
    reported_ = false;
    const std::uint64_t run = ++run_;
    thread_ = std::thread([this, run, data_root, settings, paths = std::move(paths), options] {
        // the rider's list and store as velomatix-cli loads them: the run's own, so the views
        // never see a list that another thread changes
        RiderTrips trips;
        trips.paths = BuildPaths(data_root, settings.rider_folder, nullptr);
        LoadTripList(trips, settings.current_rider == kCollectionRider, nullptr);
        ImportAllResult result;
        if (!trips.loaded) {
            result.message = StoreOutcomeText(StoreOutcome::NoRiderFolder);
        } else {
            result = ImportAll(
                trips, settings, paths, options,
                [this, run](const ImportAllProgress& p) {
                    if (onWorkerProgress) onWorkerProgress(p);
                    QMetaObject::invokeMethod(
                        this,
                        [this, run, p] {
                            if (run == run_ && !reported_) Q_EMIT progressed(p);
                        },
                        Qt::QueuedConnection);
                },
                &cancel_);
        }
        result_ = std::move(result);
        QMetaObject::invokeMethod(
            this,
            [this, run] {
                if (run == run_) finish();
            },
            Qt::QueuedConnection);
    });
}

void ImportAllRun::finish() {
    if (thread_.joinable()) thread_.join();
    if (reported_) return;
    reported_ = true;
    Q_EMIT finished(result_);
}

}  // namespace vx
