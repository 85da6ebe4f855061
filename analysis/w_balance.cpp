#include "analysis/w_balance.h"

#include <algorithm>

#include "analysis/evaluation_passes.h"

namespace vx {

WBalance WPrimeBalance(const Trip& trip, double cp_w, double w_prime_j) {
    WBalance result;
    result.min_j = w_prime_j;
    const int last = LastSample(trip);
    const double dt = SampleInterval(trip);
    result.joules.reserve(static_cast<std::size_t>(last));
    double balance = w_prime_j;
    for (int i = 1; i <= last; ++i) {
        const double p = Sample(trip.records[static_cast<std::size_t>(i)].power_w);
        if (p > cp_w)
            balance -= (p - cp_w) * dt;
        else
            balance += (cp_w - p) * dt * (w_prime_j - balance) / w_prime_j;
        result.joules.push_back(balance);
        result.min_j = std::min(result.min_j, balance);
        if (balance < 0) result.below_zero_s += static_cast<std::int64_t>(dt);
    }
    return result;
}

}  // namespace vx
