#include "app/current_trip.h"

#include <filesystem>
#include <utility>

#include "trip/deo_file.h"

namespace vx {

bool CurrentTrip::HoldsFile(const std::string& path) const {
    if (path.empty() || path_.empty()) return false;
    if (path == path_) return true;
    std::error_code ec;
    return std::filesystem::equivalent(path, path_, ec) && !ec;
}

bool CurrentTrip::WriteBack(std::string* error) {
    if (!trip_->rewrite_pending || path_.empty()) return true;
    std::string why;
    if (!WriteTripPath(path_, *trip_, &why)) {
        if (error) *error = "Cannot open output file. " + why;
        return false;
    }
    trip_->rewrite_pending = false;
    return true;
}

bool CurrentTrip::Release(std::string* error) {
    if (WriteBack(error)) return true;
    trip_->rewrite_pending = false;
    return false;
}

TripSwitch CurrentTrip::Load(const std::string& path, const std::function<bool(Trip&)>& load) {
    TripSwitch r;
    WriteBack(&r.write_error);
    auto fresh = std::make_unique<Trip>();
    fresh->curve_scale = trip_->curve_scale;
    if (!load(*fresh)) return r;
    // the object stays the same, so views bound to it see the new trip
    std::swap(*trip_, *fresh);
    path_ = path;
    r.loaded = true;
    return r;
}

}  // namespace vx
