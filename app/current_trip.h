// The current trip: the one trip the views show and change, held together with the file it came
// from, so that a change can only ever go back into that file.
//
// The rules, for every window:
//   - another trip becomes current only through Load(), which first writes a pending change of
//     the trip it replaces back to that trip's own file;
//   - a change is marked with rewrite_pending and goes back to the trip's own file only
//     (WriteBack, Release);
//   - a window that reads or changes the file the current trip came from does so on the current
//     trip itself (WithTripOf), so that trip and file never disagree;
//   - a window that needs some other trip for a moment (an overlay, a scan, a conversion) loads
//     it into a trip of its own and leaves the current trip alone.
#pragma once

#include <functional>
#include <memory>
#include <string>

#include "trip/trip.h"

namespace vx {

struct TripSwitch {
    bool loaded = false;
    // Why a pending change of the trip held before did not reach its file; it is lost when
    // another trip was loaded.
    std::string write_error;
};

class CurrentTrip {
  public:
    CurrentTrip() = default;
    CurrentTrip(const CurrentTrip&) = delete;
    CurrentTrip& operator=(const CurrentTrip&) = delete;

    // The trip object stays the same for the whole run; Load() replaces its contents.
    Trip& trip() { return *trip_; }
    const Trip& trip() const { return *trip_; }
    // The file the trip came from; empty for a trip from no file, which is never written.
    const std::string& path() const { return path_; }
    // Whether path names the file the trip came from.
    bool HoldsFile(const std::string& path) const;

    // Makes another trip current: load fills a fresh trip (it starts with the curve scale in
    // use) from the file at path. A pending change of the trip now held is written back to its
    // own file before load runs (so load reads that file as changed). When load returns false
    // the held trip, its path and a change that could not be written stay as they were.
    TripSwitch Load(const std::string& path, const std::function<bool(Trip&)>& load);

    // Marks the trip changed: it goes back to its file at the next write-back.
    void MarkChanged() { trip_->rewrite_pending = true; }
    // Writes a pending change back to the trip's own file and clears the flag. True when
    // nothing was pending or the trip has no file; false with "Cannot open output file." and
    // the reason in error when the file cannot be written (the change stays pending).
    bool WriteBack(std::string* error = nullptr);
    // The window that showed the trip lets it go: as WriteBack, but a change that cannot be
    // written is dropped (the error says so) instead of following the trip around.
    bool Release(std::string* error = nullptr);

    // Runs change on the trip of the file at path: on the current trip when it came from that
    // file (its pending change written back first), otherwise on own, a trip of the caller's
    // (bulk work over many files reuses one).
    template <class Change>
    auto WithTripOf(const std::string& path, Trip& own, Change&& change) {
        if (!HoldsFile(path)) return change(own);
        WriteBack();
        return change(*trip_);
    }
    // The same with a trip of its own made when needed.
    template <class Change>
    auto WithTripOf(const std::string& path, Change&& change) {
        std::unique_ptr<Trip> own;
        if (!HoldsFile(path)) own = std::make_unique<Trip>();
        return WithTripOf(path, own ? *own : *trip_, change);
    }

  private:
    std::unique_ptr<Trip> trip_ = std::make_unique<Trip>();
    std::string path_;
};

}  // namespace vx
