// Why the calendar cannot be opened for a rider's trips, told so that the user knows how to go
// on.
#pragma once

#include <cstdint>
#include <string>

#include "trip/trip_store.h"

namespace vx {

// The days a calendar may span from the first trip to the last (its day records end there).
constexpr int kCalendarMaxSpanDays = 999;

// Empty when the calendar can show the trips. Otherwise the reason as a core message
// (trip/message_text.h), dates in the calendar's format of the unit flags: the COLLECTION has no
// calendar; trips that span more than 999 days are named by their first and last date, with
// where older seasons belong (a rider folder of their own beside the rider, named after the
// rider and the first trip's year).
std::string CalendarRefusal(const RiderTrips& trips, const std::string& rider,
                            std::uint8_t unit_flags);

}  // namespace vx
