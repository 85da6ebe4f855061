// The lines ZD0..ZDC of the totals panel of marked trips.
#pragma once

#include <array>
#include <string>

#include "analysis/marked_totals.h"
#include "analysis/summary_labels.h"
#include "trip/units.h"

namespace vx {

constexpr int kTotalsLines = 13;

struct TotalsLabels {
    SummaryLabels summary;
    std::string number_of_trips = "Number of trips";
    std::string number_of_sessions = "Number of sessions";
    // the power line's label with its "with / without 0 W" note, at most 27 characters
    std::string power_inc_exc = "Power (INC 0 W/ EXC 0 W)";
};

// The panel lines; distance, speed and altitude in display units. sport_filter 2 counts
// sessions, the gradient line adds the climb power under filter 0.
std::array<std::string, kTotalsLines> MarkedTotalsLines(const MarkedTotals& t,
                                                        const TotalsLabels& labels,
                                                        const DisplayFactors& factors,
                                                        int sport_filter,
                                                        float climb_threshold_pct);

// Whether panel line i shows under the sport filter: filter 1 hides ZD2..ZD4, filter 2 also ZD6.
bool TotalsLineShown(int line, int sport_filter);

}  // namespace vx
