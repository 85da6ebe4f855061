// W' balance through a trip: the share of the work above critical power the rider has left.
#pragma once

#include <cstdint>
#include <vector>

#include "trip/trip.h"

namespace vx {

struct WBalance {
    std::vector<double> joules;     // after each record 1 .. count - 1
    double min_j = 0;               // the lowest value, W' itself for a trip without samples
    std::int64_t below_zero_s = 0;  // the time spent with the balance below 0
};

// Starts at w_prime_j; each sample of power P over the interval dt takes (P - CP) dt off above
// CP and, at or below CP, gives back (CP - P) dt (W' - balance) / W' (the differential form).
// Power that is not a number counts as 0. w_prime_j must be above 0.
WBalance WPrimeBalance(const Trip& trip, double cp_w, double w_prime_j);

}  // namespace vx
