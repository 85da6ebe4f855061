// Sections of a trip in the single-trip view: the choice of a section from two samples, the
// metre panel's searches by distance, stepping through the trip's intervals, and numbering a
// section as an interval.
#pragma once

#include <cstdint>
#include <optional>

#include "analysis/curve_channels.h"
#include "trip/trip.h"
#include "views/view_tools.h"

namespace vx {

// A section: samples first .. last of the trip, both inside 1 .. n-1.
struct TripSection {
    std::int32_t first = 1;
    std::int32_t last = 1;
    bool operator==(const TripSection&) const = default;
};

// The section between two picks: both held inside 1 .. n-1 (a start of 0 means the first
// sample). None when last lies before first or the trip has no samples.
std::optional<TripSection> MakeSection(std::int32_t n, std::int32_t first, std::int32_t last);

// The metre panel (F2, F3, F4) with the number of metres typed.
enum class MetreChoice {
    TripStart,  // the first metres of the trip
    TripPart,   // from the start pick on (or, for -3 m and less, back to it)
    TripEnd,    // the last metres of the trip
};
// The stretch the panel chooses and the range it shows; none when the distance lies beyond the
// trip. part_start is the start pick of a section choice (TripPart only).
std::optional<ChosenStretch> MetreSection(const CurveSource& source, MetreChoice choice,
                                          double metres, std::int32_t part_start = 1);

// Stepping through the trip's intervals (runs of samples with the same interval number other
// than 0), each step the next one in trip order; after the last one it starts again with the
// first. The records behind the trip count as number 0, so an interval running to the last
// sample ends there.
class IntervalSteps {
  public:
    void Reset() { position_ = 1; }
    // The next interval with its range: first rounded down to a multiple of 60 to last + 20
    // (at most n). None when the trip has no interval at all.
    std::optional<ChosenStretch> Next(const CurveSource& source);
    std::int32_t position() const { return position_; }

  private:
    std::int32_t position_ = 1;
};

// The interval numbers given to sections: 1 .. 31.
constexpr int kMaxIntervalNumber = 31;
// The bits of a record's interval byte that hold the interval number.
constexpr int kIntervalMask = 0x1F;
int NextIntervalNumber(int k);  // k + 1, after 31 back to 1

// Numbers samples first .. last as interval k when 1 < first < last <= n-1; the samples just
// before and behind it get 0, so that neighbouring intervals of the same number stay apart.
// False, and nothing changed, otherwise.
bool NumberAsInterval(Trip& trip, std::int32_t first, std::int32_t last, int k);

}  // namespace vx
