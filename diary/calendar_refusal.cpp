#include "diary/calendar_refusal.h"

#include <cmath>

#include "diary/calendar_origin.h"
#include "diary/diary_distributions.h"
#include "trip/message_text.h"

namespace vx {

std::string CalendarRefusal(const RiderTrips& trips, const std::string& rider,
                            std::uint8_t unit_flags) {
    if (trips.is_collection)
        return "The COLLECTION has no calendar: its trips belong to several riders. Choose a "
               "rider to see the calendar.";
    const TripList& list = trips.list;
    const double span = std::trunc(list.last_date) - std::trunc(list.first_date);
    if (list.first_date <= 0 || span <= kCalendarMaxSpanDays) return {};
    const std::string older = rider + "_" + std::to_string(CivilDateOf(list.first_date).year);
    return FillMessage(
        "The calendar covers at most 999 days, but the trips of %1 span %2 days, from %3 to %4. "
        "Older seasons belong in a rider folder of their own beside %1 (for example %5), where "
        "the import of a whole history puts them; the rider panel attaches such a folder as a "
        "temporary rider.",
        {rider, std::to_string(static_cast<long long>(span)),
         CalendarDateText(list.first_date, unit_flags),
         CalendarDateText(list.last_date, unit_flags), older});
}

}  // namespace vx
