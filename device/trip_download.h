// A received trip into a stored one: the conversion of its blocks, the name it is stored under
// and whether its date needs the user's word. The device window and velomatix-cli share it.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "device/block_conversion.h"
#include "device/download_request.h"
#include "trip/trip_store.h"

namespace vx {

struct ReceivedTrip {
    BlockConversion conversion;
    CivilTime start;         // the first block's clock
    bool plausible = false;  // the first block's date lies in the plausible window
    std::string base_name;   // from the list line's date, else from the first block's clock
};

// Converts the blocks into trip; nothing in trip changes when no block holds a sample.
ReceivedTrip ConvertReceivedTrip(const DownloadRequest& request,
                                 const std::vector<BlockBytes>& blocks, const CivilTime& today,
                                 std::string_view rider, Trip& trip,
                                 std::string* display = nullptr);

// The local date and time now.
CivilTime LocalNow();

}  // namespace vx
