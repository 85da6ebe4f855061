#include "app/start_import.h"

#include <algorithm>
#include <cctype>

#include "import/ride_file.h"
#include "storing/store_new_trip.h"
#include "trip/trip_list.h"

namespace vx {

namespace {

// The listed trip that starts at the same second as base_name ("YYYYMMDD_HHMMSS" then the
// sport digit, which may differ).
std::string ListedTripLike(const TripList& list, const std::string& base_name) {
    for (std::size_t i = 0; i < list.entry_count(); ++i) {
        const std::string listed = BaseNameOfLine(list.lines[i]);
        if (listed.size() == base_name.size() && listed.compare(0, 15, base_name, 0, 15) == 0 &&
            listed.compare(16, std::string::npos, base_name, 16, std::string::npos) == 0)
            return listed;
    }
    return {};
}

// The stored result of an import: the stored trip, the trip stored before from the same file,
// or the reason.
template <typename Import>
StartImport Stored(AppState& app, const Import& import, const StoreResult& r) {
    StartImport s;
    std::string base = r.ok ? r.base_name : ListedTripLike(app.trips.list, import.base_name);
    if (base.empty()) {
        s.message = r.message;
        return s;
    }
    s.ok = true;
    s.trip_path = app.trips.paths.rider_folder + "/" + base + ".DEO";
    s.trip_paths = {s.trip_path};
    return s;
}

template <typename Import>
StartImport Refused(const Import& import) {
    StartImport s;
    s.message = import.message;
    return s;
}

// Every ride of the file (a FIT file's one, a TCX, GPX or PWX file's workouts, a zip
// archive's files) as a trip of its own.
StartImport Rides(AppState& app, const std::string& path) {
    StartImport all;
    const RideSources sources = ReadRideSources(path);
    if (!sources.ok) {
        all.message = sources.message;
        return all;
    }
    ForEachRide(sources, app.settings.rider_folder, *app.trip,
                [&](const RideSource&, const DecodedRide& ride) {
                    const StartImport one =
                        ride.ok ? Stored(app, ride,
                                         ride.store(app.trips, app.settings, *app.trip,
                                                    ride.default_sport_type, RideStoreOptions{}))
                                : Refused(ride);
                    if (!one.ok) {
                        if (all.message.empty()) all.message = one.message;
                        return;
                    }
                    if (!all.ok) all.trip_path = one.trip_path;
                    all.ok = true;
                    all.trip_paths.push_back(one.trip_path);
                });
    if (all.ok) all.message.clear();
    return all;
}

}  // namespace

bool IsTrainingFile(const std::string& path) {
    return IsRideFileName(path);
}

StartImport ImportStartFile(AppState& app, const std::string& path) {
    if (IsRideFileName(path)) return Rides(app, path);
    StartImport s;
    s.message = path + ": not a FIT, TCX, GPX, PWX, HRM or SRM file, nor a zip archive of them";
    return s;
}

}  // namespace vx
