// The conversion of a downloaded trip's blocks into a trip: samples, header, pauses, altitude
// across pauses, intervals and the sport type.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "device/download_block.h"
#include "trip/trip.h"

namespace vx {

struct BlockConversion {
    bool ok = false;          // false: no block held a sample; the trip is left as it was
    bool cut = false;         // the device sent more than a trip holds; the rest was dropped
    int samples = 0;          // converted samples (the trip's count)
    int sport_type = 2;       // 0 power, 1 cadence, 2 run
    std::uint32_t start = 0;  // the first block's clock
    int skipped_blocks = 0;   // blocks sent twice
};

// Converts the blocks in order into trip (which is reset first when a sample is converted).
// Samples go to records 1, 2, ...; count is the number of samples. When display is given, one
// line per sample ("hh:mm:ss;" power, cadence, distance, raw altitude, speed, heart rate,
// temperature) is written into it, built in one piece.
BlockConversion ConvertBlocks(const std::vector<BlockBytes>& blocks, Trip& trip,
                              std::string* display = nullptr);

// 2 run; 1 when a record from index 20 on shows cadence above 5; 0 when one shows power above 5.
int DetectSportType(const Trip& trip);

}  // namespace vx
