// Efficiency factor (power per heart beat) of a trip's two halves and the aerobic decoupling
// between them.
#pragma once

#include <cstdint>

#include "trip/trip.h"

namespace vx {

struct Decoupling {
    bool valid = false;        // false with fewer than two samples of power and heart rate
    std::int64_t samples = 0;  // records with power and heart rate above 0
    double ef_first = 0, ef_second = 0;  // mean power / mean heart rate of each half
    double percent = 0;                  // (EF1 - EF2) / EF1 x 100
};

// Over records 1 .. count - 1 whose power and heart rate are both above 0, split by count: the
// first half holds samples / 2 of them, the second the rest.
Decoupling TripDecoupling(const Trip& trip);

}  // namespace vx
