// A Garmin Training Center file (TCX, XML) into the current trip: each trackpoint is placed at
// the second it was recorded, the trackpoints with a distance are the anchors between which
// the seconds are interpolated, and the speed comes from the distance.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "import/import_store.h"
#include "import/tcx_points.h"
#include "storing/store_new_trip.h"
#include "trip/base_name.h"
#include "trip/trip.h"

namespace vx {

constexpr const char* kTcxTrackpointCut = "gestoppt not ptr_e";
// Below this many metres per second between two anchors the later one keeps the earlier
// one's distance (standing still).
constexpr double kTcxStandstillKmPerSecond = 0.0005;
// An activity that starts more than this long after the activities before it end (or ends
// this long before they start) is another workout: the file's next trip.
constexpr std::int64_t kTcxNewTripGapS = 3600;
// A trip whose distance stays below this is an indoor ride (a trainer, a treadmill): no
// standstill is removed from it.
constexpr float kTcxIndoorKm = 0.01f;

struct TcxImport {
    bool ok = false;
    std::string message;                // why nothing was imported
    std::vector<std::string> warnings;  // the data were imported all the same
    std::string base_name;              // "YYYYMMDD_HHMMSS__rider", local time
    CivilTime start;                    // the first trackpoint's time as local time
    std::int64_t start_unix = 0;        // the same instant in seconds since 1970 (UTC)
    std::int32_t count = 0;             // the trip's count: the last distance anchor
    std::int32_t trackpoints = 0;       // trackpoints in the file
    std::int32_t anchors = 0;           // trackpoints whose distance was taken
    std::size_t bytes = 0;              // size of the file read
    // No trackpoint had a distance: the distances were taken from the positions.
    bool distance_from_positions = false;
    // The trip covers no distance (a trainer or treadmill recording).
    bool indoor = false;
    // Every activity of the trip says it is a run (Sport="Running").
    bool running = false;
    // The trips the file holds (its workouts: activities that follow on within
    // kTcxNewTripGapS are the legs of one), and which of them this one is, from 0.
    std::int32_t parts = 0;
    std::int32_t part = 0;
    MotionFlags flags;

    // The buttons of the window: those of the HRM window, but an indoor ride is stored by
    // power only when it has power (its speed gives no modelled power), and a run can be
    // stored as a run even when its device wrote the step rate as cadence. Without a choice a
    // trip is stored by power when offered, else by heart rate.
    StoreButtons buttons() const;
    // The sport type a trip is stored as without a choice (the command line, a file opened
    // with the program): bike by power when offered, else by heart rate; but a run whose
    // device wrote its step rate as cadence (or its power) is stored as a run, never as a
    // bike trip with power modelled from a runner's speed.
    int default_sport_type() const;
};

// A TCX time "YYYY-MM-DDThh:mm:ss" with an optional fraction and an optional zone ("Z",
// "+hh:mm", "-hh:mm", "+hhmm"); a time without zone is UTC. Seconds since 1970 (UTC) with
// their fraction, or nothing when the text is not such a time.
std::optional<double> ParseTcxTime(std::string_view text);

// Reads a TCX file into trip. Elements are matched by their local name, so any namespace
// prefix works ("ns3:Watts"). Trackpoint s sits at record 1 + its seconds after the first
// trackpoint (rounded); trackpoints outside records 1 .. 199999 are left out with a warning.
// The values between two distance anchors are interpolated, a slower advance than 0.5 m/s is
// a standstill; the speed is the centred difference of the distance. When no trackpoint
// carries a distance, every trackpoint with a position is an anchor whose distance is the
// great-circle path along the positions before it. A file with neither distances nor
// positions is an indoor ride when its trackpoints carry heart rate, power or cadence: every
// such trackpoint is an anchor at distance 0. Otherwise it is refused, and so is a trip whose
// anchors span fewer than 5 records. A distance that starts again at a new activity or lap
// (multisport legs, some devices' laps) goes on from the distance reached before. A file that
// ends inside a trackpoint keeps the trackpoints before it. On failure the trip is left
// untouched. utc_offset gives the local time of the start instant for the base name. part
// chooses which of the file's trips is read (see TcxImport::parts).
TcxImport ImportTcx(std::span<const std::uint8_t> file, const std::string& rider_name, Trip& trip,
                    const UtcOffsetFn& utc_offset = LocalUtcOffset, std::int32_t part = 0);
TcxImport ImportTcxPath(const std::string& path, const std::string& rider_name, Trip& trip,
                        const UtcOffsetFn& utc_offset = LocalUtcOffset, std::int32_t part = 0);

// A TCX file's trackpoints, read once so that its trips can be converted one by one.
struct TcxRead {
    bool ok = false;
    TcxImport found;  // bytes, trackpoints and warnings of the reading, or why it failed
    std::vector<TcxPoint> points;
};
TcxRead ReadTcx(std::span<const std::uint8_t> file);
TcxRead ReadTcxPath(const std::string& path);
// Trip `part` of what was read into trip, as ImportTcx converts it.
TcxImport ConvertTcx(const TcxRead& read, const std::string& rider_name, Trip& trip,
                     const UtcOffsetFn& utc_offset = LocalUtcOffset, std::int32_t part = 0);

// The trackpoints of file through a full XML tree, as ImportTcx reads the files that
// ScanTcxTrackpoints leaves alone: a file broken after some trackpoints keeps those before the
// break, with warnings in r. False, with r.message, when nothing can be used; r.trackpoints
// counts the trackpoints found.
bool ReadTcxTrackpointsFromTree(std::span<const std::uint8_t> file, TcxImport& r,
                                std::vector<TcxPoint>& points);

// The standstill removal of the TCX window; an indoor ride keeps every sample.
inline StoreRules TcxStoreRules(bool indoor = false) {
    if (indoor) return {};
    return {.compaction = kTcxPausePolicy};
}

StorePrepared PrepareTcxStore(Trip& trip, const TcxImport& import, int sport_type,
                              const ImportStoreSteps& steps);
StoreResult StoreTcxTrip(RiderTrips& trips, const Settings& settings, Trip& trip,
                         const TcxImport& import, int sport_type, const ImportStoreSteps& steps);

}  // namespace vx
