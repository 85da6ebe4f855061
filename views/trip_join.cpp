/*
 * Joins two trips, first in memory and then through the diary list. JoinListedTrips opens both
 * lines' trips and hands them to JoinTrips, which checks that both share one readable recording
 * interval and fit the limits before it appends the second trip's samples to the first. The first
 * trip is saved, and only then is the second's line erased and the list written again. Every
 * refusal returns before anything is written; a list failure after the save comes back as a
 * warning with ok still true.
 */
#include "views/trip_join.h"

#include <algorithm>
#include <cstdint>

#include "diary/diary_open.h"
#include "trip/deo_file.h"
#include "trip/message_text.h"
#include "trip/trip_list.h"
#include "views/table_save.h"

namespace vx {

namespace {

// Seconds between two samples; 0 when the trip is too short to tell or the file's times give
// no plausible interval.
std::int32_t RecordingInterval(const Trip& t) {
    // Sample 0 plays no part: samples 1 and 2 give the interval, so a trip of fewer than three
    // records has none.
    if (t.count < 3) return 0;
    const std::int64_t step = std::int64_t{t.records[2].time_s} - t.records[1].time_s;
    // A zero step, a negative one from times running backwards, or one above kMaxRecordInterval
    // reads as 0, which JoinTrips refuses.
    return step >= 1 && step <= kMaxRecordInterval ? static_cast<std::int32_t>(step) : 0;
}

}  // namespace

JoinCheck JoinTrips(Trip& a, const Trip& b) {
    JoinCheck r;
    const std::int32_t step = RecordingInterval(a);
    if (step <= 0 || RecordingInterval(b) <= 0) {
        r.message = "The recording interval of the trip cannot be read.";
        return r;
    }
    if (step != RecordingInterval(b)) {
        r.message = "Different recording rate";
        return r;
    }
    const std::int64_t total = std::int64_t{a.count} + b.count;
    if (total > kMaxJoinedCount) {
        r.message = FillMessage("Both trips together hold %1 records; at most %2 can be joined.",
                                {std::to_string(total), std::to_string(kMaxJoinedCount)});
        return r;
    }
    const TripRecord last = a.records[static_cast<std::size_t>(a.count - 1)];
    // the joined times must stay within the record's 32-bit seconds
    if (std::int64_t{last.time_s} + std::int64_t{b.count} * step > INT32_MAX) {
        r.message = "The recording interval of the trip cannot be read.";
        return r;
    }
    // B's sample 1 is lifted onto A's last altitude so that the joined profile has no step at the
    // seam; its distance is likewise added to A's last distance.
    const float altitude_shift = last.altitude_m - b.records[1].altitude_m;
    for (std::int32_t j = 1; j < b.count; ++j) {
        const TripRecord& from = b.records[static_cast<std::size_t>(j)];
        // Sample j of b lands at a.count-1+j, so b's sample 1 takes the first free place. For
        // example, a.count 100, b.count 50 and step 5 fill places 100..148 with times last+5 ..
        // last+245, and the count becomes 149.
        TripRecord& to = a.records[static_cast<std::size_t>(a.count - 1 + j)];
        to = from;
        to.time_s = last.time_s + j * step;
        to.distance_km = from.distance_km + last.distance_km;
        to.altitude_m = from.altitude_m + altitude_shift;
        if (j == 1) to.pause_s = kJoinPause_s;
    }
    a.count += b.count - 1;
    // views read up to 500 records past the last sample
    const std::size_t end = std::min(a.records.size(), static_cast<std::size_t>(a.count) + 500);
    for (std::size_t i = static_cast<std::size_t>(a.count); i < end; ++i) a.records[i] = {};
    a.rewrite_pending = true;
    r.ok = true;
    return r;
}

ListedJoin JoinListedTrips(RiderTrips& trips, const Settings& settings, const std::string& line_a,
                           const std::string& line_b, Trip& a, Trip& b) {
    ListedJoin r;
    // The same base name on both lines means one trip was picked twice.
    if (BaseNameOfLine(line_a) == BaseNameOfLine(line_b)) {
        r.message = "Please select 2 trips";
        return r;
    }
    auto unopened = [](const std::string& line, const std::string& why) {
        // An open that fails without a message of its own is reported as a missing trip file for
        // that line.
        return why.empty() ? FillMessage("%1: no trip file", {BaseNameOfLine(line)}) : why;
    };
    const DiaryTripOpen open_a = OpenDiaryTrip(trips, line_a, settings, a);
    if (!open_a.ok) {
        r.message = unopened(line_a, open_a.message);
        return r;
    }
    const DiaryTripOpen open_b = OpenDiaryTrip(trips, line_b, settings, b);
    if (!open_b.ok) {
        r.message = unopened(line_b, open_b.message);
        return r;
    }
    const JoinCheck join = JoinTrips(a, b);
    if (!join.ok) {
        r.message = join.message;
        return r;
    }
    // Saving comes first: B leaves the list only once the joined trip is on disk.
    const std::string path_a = DiaryTripPath(trips, line_a);
    const TableSave saved = SaveEditedListedTrip(trips, settings, a, path_a);
    if (!saved.ok) {
        r.message = saved.error;
        return r;
    }
    r.ok = true;
    r.base_name = BaseNameOfLine(line_a);
    r.title = open_a.title;
    r.records = a.count;
    // Even a successful save can carry an error text from the list; it is kept as the warning
    // unless the later list write fails.
    std::string warning = saved.error;  // the trip is saved, the list may not be
    // the list may have been joined with another process's changes: find B's line anew
    const auto& lines = trips.list.lines;
    // Only the entry lines are searched. If B's line is no longer there, nothing is erased and the
    // joined trip stays saved.
    const auto it =
        std::find(lines.begin(),
                  lines.begin() + static_cast<std::ptrdiff_t>(trips.list.entry_count()), line_b);
    if (it != lines.begin() + static_cast<std::ptrdiff_t>(trips.list.entry_count())) {
        r.erased_number = EraseTrip(trips, static_cast<std::size_t>(it - lines.begin()));
        std::string error;
        // A failed list write after the erase replaces the save's warning.
        if (!SaveTripList(trips, &error)) warning = error;
    }
    r.message = warning;
    return r;
}

}  // namespace vx
