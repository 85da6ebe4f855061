#include "diary/block_selection.h"

namespace vx {

namespace {

constexpr std::size_t kMostProfileCurves = 8;
constexpr int kModeProfile = 4;
constexpr int kModeBlocks = 5;
constexpr int kModeBlockOneOnly = 50;

}  // namespace

BlockStep BlockSelection::Press(const std::vector<std::string>& marked, bool power_profile,
                                bool first_press) {
    BlockStep step;
    switch (state_) {
        case State::Idle:
            if (marked.empty()) {
                state_ = State::WaitingBlock1;
                step.prompt = BlockPrompt::SelectBlock1;
                return step;
            }
            list_ = marked;
            block1_count_ = static_cast<int>(marked.size());
            step.mode = power_profile ? kModeProfile : kModeBlocks;
            if (power_profile && first_press && marked.size() > kMostProfileCurves) {
                list_.push_back(kBlockSeparator);
                step.mode = kModeBlockOneOnly;
            }
            step.open = true;
            break;
        case State::WaitingBlock1:
            list_ = marked;
            block1_count_ = static_cast<int>(marked.size());
            list_.push_back(kBlockSeparator);
            state_ = State::WaitingBlock2;
            step.clear_marks = true;
            step.prompt = BlockPrompt::SelectBlock2;
            return step;
        case State::WaitingBlock2:
            list_.insert(list_.end(), marked.begin(), marked.end());
            state_ = State::Idle;
            step.mode = kModeBlocks;
            step.clear_marks = true;
            step.open = true;
            break;
    }
    step.block1_count = block1_count_;
    return step;
}

}  // namespace vx
