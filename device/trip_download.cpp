#include "device/trip_download.h"

#include <ctime>

namespace vx {

ReceivedTrip ConvertReceivedTrip(const DownloadRequest& request,
                                 const std::vector<BlockBytes>& blocks, const CivilTime& today,
                                 std::string_view rider, Trip& trip, std::string* display) {
    ReceivedTrip r;
    r.conversion = ConvertBlocks(blocks, trip, display);
    if (!r.conversion.ok) return r;
    r.start = DeviceClockToCivil(r.conversion.start);
    r.plausible = DatePlausible(today, r.start);
    r.base_name = TripBaseName(request.has_date ? request.date : r.start, std::string(rider));
    return r;
}

CivilTime LocalNow() {
    const std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

}  // namespace vx
