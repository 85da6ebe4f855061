/*
 * Turns sample picks, typed metres and interval numbers into sections of a trip. MakeSection holds
 * two picks inside samples 1 .. n-1. Stretch builds on it and adds the display range around the
 * section, which MetreSection and IntervalSteps::Next both return. Distances come from each
 * record's distance_km and are searched forward by FirstAtLeast. IntervalSteps keeps its search
 * position between calls, and NumberAsInterval writes numbers into the low bits of the interval
 * byte.
 */
#include "views/trip_sections.h"

#include <algorithm>

namespace vx {

namespace {

constexpr double kMetre = 0.001;           // km
constexpr double kMetreAllowance = 3;      // m added to the number typed
constexpr double kShortestRest = 0.005;    // km the trip must go on behind the metres asked
constexpr double kStartTolerance = 0.006;  // km

double Distance(const CurveSource& source, std::int32_t i) {
    return source.records[static_cast<std::size_t>(i)].distance_km;
}

// The first sample from `from` on whose distance is at least target.
std::optional<std::int32_t> FirstAtLeast(const CurveSource& source, std::int32_t from,
                                         double target) {
    const std::int32_t n = source.size();
    // Sample 0 is never searched, even when from is 0.
    for (std::int32_t i = std::max(from, 1); i < n; ++i)
        if (Distance(source, i) >= target) return i;
    return std::nullopt;
}

std::optional<ChosenStretch> Stretch(const CurveSource& source, std::int32_t first,
                                     std::int32_t last, std::int32_t range_first,
                                     std::int32_t range_end) {
    const std::optional<TripSection> s = MakeSection(source.size(), first, last);
    if (!s) return std::nullopt;
    ChosenStretch c;
    c.first = s->first;
    c.last = s->last;
    c.range_first = std::max(range_first, 0);
    // The range end is at least one past range_first and at most the sample count; with n of 2 or
    // less it stays at 2.
    c.range_end = std::clamp(range_end, c.range_first + 1, std::max(source.size(), 2));
    return c;
}

}  // namespace

std::optional<TripSection> MakeSection(std::int32_t n, std::int32_t first, std::int32_t last) {
    if (n < 2 || last < first) return std::nullopt;
    // The order is checked before clamping, so a pick of 0 becomes sample 1 and one past the end
    // becomes n-1.
    return TripSection{std::clamp(first, 1, n - 1), std::clamp(last, 1, n - 1)};
}

std::optional<ChosenStretch> MetreSection(const CurveSource& source, MetreChoice choice,
                                          double metres, std::int32_t part_start) {
    const std::int32_t n = source.size();
    if (n < 2) return std::nullopt;
    // Three metres are added to the typed number before it is turned into km. For example, 1000
    // typed gives 1.003 km.
    const double m = (metres + kMetreAllowance) * kMetre;
    const double total = Distance(source, n - 1);
    switch (choice) {
        case MetreChoice::TripStart: {
            // The negated comparison also returns nothing when the values are not numbers.
            if (!(total - m >= kShortestRest)) return std::nullopt;
            // The 6 m tolerance accepts a sample just short of the goal. For 1000 m the search
            // stops at the first distance of at least 0.997 km.
            const auto last = FirstAtLeast(source, 1, m - kStartTolerance);
            if (!last) return std::nullopt;
            return Stretch(source, 1, *last, 1, *last + 10);
        }
        case MetreChoice::TripEnd: {
            if (!(total - m >= kShortestRest)) return std::nullopt;
            const auto first = FirstAtLeast(source, 1, total - m);
            if (!first) return std::nullopt;
            // The range starts on a multiple of 60, e.g. first 130 shows from 120, and it runs to
            // the trip's end.
            return Stretch(source, *first, n - 1, *first / 60 * 60, n);
        }
        case MetreChoice::TripPart: {
            const std::int32_t b = std::clamp(part_start, 1, n - 1);
            std::optional<std::int32_t> first, last;
            // Metres of -3 and below count backwards from the pick; the allowance makes -3 itself
            // a length of zero.
            if (metres > -kMetreAllowance) {
                const double target = Distance(source, b) + m;
                if (!(target <= total)) return std::nullopt;
                first = b;
                last = FirstAtLeast(source, b, target);
            } else {
                // Here m is negative. For -500 m and the pick at 2.0 km, the target is 2.0 - 0.497
                // - 0.006 = 1.497 km, searched from the trip's start.
                const double target = Distance(source, b) + m - kStartTolerance;
                if (!(target >= kShortestRest)) return std::nullopt;
                first = FirstAtLeast(source, 1, target);
                last = b;
            }
            if (!first || !last) return std::nullopt;
            return Stretch(source, *first, *last, *first / 60 * 60, *last + 10);
        }
    }
    return std::nullopt;
}

std::optional<ChosenStretch> IntervalSteps::Next(const CurveSource& source) {
    const std::int32_t n = source.size();
    if (n < 2) return std::nullopt;
    auto number = [&](std::int32_t i) {
        return i < n ? static_cast<std::uint8_t>(
                           source.records[static_cast<std::size_t>(i)].interval_no & kIntervalMask)
                     : std::uint8_t{0};
    };
    // from the search position on; when nothing is left there, once more from the first sample
    for (int attempt = 0; attempt < 2; ++attempt) {
        const std::int32_t from = std::clamp(position_, 1, n);
        std::int32_t i = from;
        while (i < n && number(i) == 0) ++i;
        if (i < n) {
            const std::uint8_t k = number(i);
            std::int32_t j = i + 1;
            while (j < n && number(j) == k) ++j;
            position_ = j;
            return Stretch(source, i, j - 1, i / 60 * 60, j - 1 + 20);
        }
        // A search that began at sample 1 has covered the whole trip, so a second pass would find
        // nothing new.
        const bool whole_trip_searched = from == 1;
        position_ = 1;
        if (whole_trip_searched) break;
    }
    return std::nullopt;
}

int NextIntervalNumber(int k) {
    // Zero, negative numbers and 31 or more all wrap to 1.
    return k >= kMaxIntervalNumber || k < 1 ? 1 : k + 1;
}

bool NumberAsInterval(Trip& trip, std::int32_t first, std::int32_t last, int k) {
    const std::int32_t n =
        std::min<std::int32_t>(trip.count, static_cast<std::int32_t>(trip.records.size()));
    // first must be at least 2, so that sample first-1 exists and can be cleared, and last must
    // lie inside the trip.
    if (!(1 < first && first < last && last <= n - 1)) return false;
    // the number lives in the low five bits; the bits above it are kept
    const int number = std::clamp(k, 1, kMaxIntervalNumber);
    auto set = [&](std::int32_t i, int value) {
        std::uint8_t& no = trip.records[static_cast<std::size_t>(i)].interval_no;
        no = static_cast<std::uint8_t>((no & ~kIntervalMask) | value);
    };
    for (std::int32_t i = first; i <= last; ++i) set(i, number);
    set(first - 1, 0);
    // The sample behind the interval is cleared only when it lies inside the trip.
    if (last + 1 <= n - 1) set(last + 1, 0);
    return true;
}

}  // namespace vx
