// Stored summaries of trips with a power meter fault can hold absurd NP values; the totals of
// several trips (the calendar, the evaluation of marked trips) leave such figures out.
#pragma once

#include "trip/summary_records.h"

namespace vx {

constexpr float kHighestPlausibleNp = 2000.0f;

// The record as totals use it: with an NP above 2000 W, NP, IF and TSS read as 0.
TripSummary PlausibleSummary(const TripSummary& s);

}  // namespace vx
