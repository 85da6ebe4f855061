/*
 * Builds the labels of the duration axis and the readout text of a scan chart. DurationTicks walks
 * two counters, x for the position on the axis and t for the duration named. Both advance by the
 * step whose threshold x has reached. ScanReadoutText switches to hours, minutes and seconds above
 * 30 s.
 */
#include "analysis/duration_ticks.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace vx {

std::vector<DurationTick> DurationTicks(double axis_max_s) {
    static constexpr std::array<std::pair<double, int>, 14> kSteps = {{{6, 2},
                                                                       {12, 3},
                                                                       {15, 5},
                                                                       {30, 10},
                                                                       {60, 15},
                                                                       {120, 30},
                                                                       {180, 60},
                                                                       {360, 120},
                                                                       {720, 180},
                                                                       {900, 300},
                                                                       {1800, 600},
                                                                       {3600, 1200},
                                                                       {7200, 1800},
                                                                       {14400, 3600}}};
    std::vector<DurationTick> ticks;
    // a damaged trip may claim any length; a year of labels is more than any axis shows
    const double limit = axis_max_s < 366.0 * 86400 ? axis_max_s : 366.0 * 86400;
    double x = 1;
    int t = 1;
    while (t < limit) {
        int step = 1;
        // kSteps is ascending, so the last threshold not above x wins. For example, x = 6.005
        // gives step 2, and step 3 starts once x reaches 12.
        for (const auto& [from, s] : kSteps)
            if (x >= from) step = s;
        char text[32];
        std::snprintf(text, sizeof text, "%i:%02i:%02i", t / 3600, t / 60 % 60, t % 60);
        ticks.push_back({x, t, text});
        // x gains 0.001 per label over t. From t = 5 and x = 5.004, one step of 1 gives t = 6 and
        // x = 6.005.
        x += step + 0.001;
        t += step;
    }
    return ticks;
}

std::string ScanReadoutText(double duration_s, double power_w) {
    char text[96];
    if (duration_s > 30) {
        // The duration is rounded to the nearest second; 95.6 s becomes 96, shown as 0:01:36. The
        // cap at 1e9 keeps the conversion within long long.
        const long long t = static_cast<long long>(std::min(duration_s, 1.0e9) + 0.5);
        std::snprintf(text, sizeof text, "  %lli:%02lli:%02lli   > %8.0f  [ WATT ]  ", t / 3600,
                      t / 60 % 60, t % 60, power_w);
    } else {
        // Exactly 30 s lands here and shows as "30.0 SEC".
        std::snprintf(text, sizeof text, "  %4.1f SEC  > %8.0f  [ WATT ]  ", duration_s, power_w);
    }
    return text;
}

}  // namespace vx
