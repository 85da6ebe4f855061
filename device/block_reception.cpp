#include "device/block_reception.h"

#include <algorithm>
#include <array>

namespace vx {

BlockAction BlockReception::Line(std::string_view line) {
    if (ended_) return BlockAction::None;
    const std::size_t colon = line.find(':');
    if (line.find("END") != std::string_view::npos) {
        ended_ = true;
        return BlockAction::End;
    }
    if (colon == std::string_view::npos) return BlockAction::None;
    BlockBytes bytes;
    if (CheckBlockLine(line.substr(colon), bytes) != BlockCheck::Ok) {
        ++rejected_;
        return BlockAction::Reject;
    }
    if (blocks_.size() < kMaxDownloadBlocks)
        blocks_.push_back(bytes);
    else
        overflow_ = true;
    return BlockAction::Ack;
}

TransferSpeed TransferSpeedOf(int index) {
    static constexpr std::array<TransferSpeed, 5> kSpeeds = {{{"DS\r", 19200, false},
                                                              {"DO\r", 38400, true},
                                                              {"DQ\r", 57600, true},
                                                              {"DP\r", 128000, true},
                                                              {"DN\r", 208333, true}}};
    return kSpeeds[static_cast<std::size_t>(std::clamp(index, 0, 4))];
}

int LowerSpeedIndex(int index) {
    return index > 0 ? index - 1 : 0;
}

}  // namespace vx
