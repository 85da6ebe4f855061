/*
 * Computes aerobic decoupling from the records whose power and heart rate are both above 0. Their
 * indices are collected in order and the list is split at its midpoint. Each half's efficiency
 * factor is its power sum divided by its heart-rate sum.
 */
#include "analysis/decoupling.h"

#include <vector>

#include "analysis/evaluation_passes.h"

namespace vx {

Decoupling TripDecoupling(const Trip& trip) {
    Decoupling d;
    std::vector<std::size_t> taken;
    const int last = LastSample(trip);
    for (int i = 1; i <= last; ++i) {
        const TripRecord& r = trip.records[static_cast<std::size_t>(i)];
        // a value that is not a number (or infinite) is not above 0
        if (Sample(r.power_w) > 0 && Sample(r.heart_rate_bpm) > 0)
            taken.push_back(static_cast<std::size_t>(i));
    }
    d.samples = static_cast<std::int64_t>(taken.size());
    if (taken.size() < 2) return d;
    // With 5 taken samples, half = 2, so the second half gets three. A positive percent means the
    // second half gave less power per beat.
    const std::size_t half = taken.size() / 2;
    auto ef = [&](std::size_t from, std::size_t to) {
        double power = 0, heart = 0;
        for (std::size_t k = from; k < to; ++k) {
            power += trip.records[taken[k]].power_w;
            heart += trip.records[taken[k]].heart_rate_bpm;
        }
        return power / heart;  // the counts cancel
    };
    d.ef_first = ef(0, half);
    d.ef_second = ef(half, taken.size());
    d.percent = (d.ef_first - d.ef_second) / d.ef_first * 100.0;
    d.valid = true;
    return d;
}

}  // namespace vx
