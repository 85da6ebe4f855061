#include "analysis/summary_plausibility.h"

namespace vx {

TripSummary PlausibleSummary(const TripSummary& s) {
    TripSummary r = s;
    if (r.np_w > kHighestPlausibleNp) {
        r.np_w = 0;
        r.intensity_factor = 0;
        r.tss = 0;
    }
    return r;
}

}  // namespace vx
