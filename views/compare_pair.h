// Two trips over one axis: which sample of trip 2 stands at which position of trip 1's axis,
// on the time axis under the shift dt2 and on the distance axis by distance; the common span,
// the altitude axis over both, the check of the sample intervals, whether a section lies
// inside a trip, and the readout of both trips at one position.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "analysis/curve_channels.h"
#include "views/trip_view_range.h"

namespace vx {

// The samples both trips span together: max(n1, n2) records.
std::int32_t PairSpan(std::int32_t n1, std::int32_t n2);

// dt2 held inside -span .. +span: beyond that nothing of trip 2 would be shown, and the sum
// position + dt2 can never leave the integer range.
std::int32_t ClampShift(std::int64_t dt2, std::int32_t n1, std::int32_t n2);
// The shift typed into the dt2 field: an optional sign and digits, blanks around them;
// anything else (or a number out of range) is no shift at all.
std::optional<std::int64_t> ParseShift(std::string_view text);

// The sample of trip 2 drawn at the position of trip 1's sample e: e + dt2, when that is one of
// trip 2's samples 1 .. n2-1.
std::optional<std::int32_t> ShiftedSample(std::int32_t e, std::int32_t dt2, std::int32_t n2);

// The positions first .. last (S < e < E) at which trip 2 is drawn on the time axis; trip 2's
// sample at position e is e + dt2. Empty (first > last) when nothing of trip 2 is in view.
struct ShiftedPositions {
    std::int32_t first = 1;
    std::int32_t last = 0;
    bool empty() const { return last < first; }
    std::int32_t count() const { return empty() ? 0 : last - first + 1; }
};
ShiftedPositions ShiftedPositionsOf(const ViewRange& range, std::int32_t dt2, std::int32_t n2);

// Trip 1's distance window on the distance axis: d0 = distance(S), d1 = distance(end), the end
// first held at n1-1 and lowered while the window is not above 0, but never below S + 1. No
// window (ok false) when the distance range stays 0: nothing is drawn on it.
struct PairDistanceWindow {
    bool ok = false;
    std::int32_t end = 0;  // the sample d1 was taken from
    double d0 = 0;
    double d1 = 0;
};
PairDistanceWindow PairDistanceWindowOf(const CurveSource& trip1, const ViewRange& range);

// Trip 2's samples on that window: from its first sample at or beyond d0, on while the whole
// kilometres of its distance do not pass those of d1, up to its last sample.
struct DistanceSamples {
    std::int32_t first = 1;
    std::int32_t last = 0;
    bool empty() const { return last < first; }
};
DistanceSamples Trip2DistanceSamples(const CurveSource& trip2, const PairDistanceWindow& window);

// The altitude axis over both trips, from sample 20 on: maximum trunc((highest + 10) / 10) * 10,
// minimum trunc((lowest - 10) / 10) * 10, in display units. None without a finite altitude.
std::optional<AltitudeAxis> PairAltitudeAxis(const CurveSource& trip1, const CurveSource& trip2,
                                             double altitude_factor);

// The two trips were recorded at different sample intervals: the same sample number then means
// different times, and the window warns.
bool SampleIntervalsDiffer(const CurveSource& trip1, const CurveSource& trip2);

// A section first .. last lies inside a trip of n records (samples 1 .. n-1).
bool SectionInside(std::int32_t n, std::int32_t first, std::int32_t last);

}  // namespace vx
