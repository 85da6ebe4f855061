// The two-block selection of the diary's block commands: the first press with nothing marked
// asks for block 1, the next takes block 1 and asks for block 2, the third takes block 2; the
// blocks are separated by a "BLOCK2" line in the list handed to the scan.
#pragma once

#include <string>
#include <vector>

namespace vx {

constexpr const char* kBlockSeparator = "BLOCK2";

enum class BlockPrompt { None, SelectBlock1, SelectBlock2 };

struct BlockStep {
    bool open = false;  // the scan window opens on list
    BlockPrompt prompt = BlockPrompt::None;
    int mode = 0;  // the scan mode for the power scan window
    int block1_count = 0;
    bool clear_marks = false;  // a block was taken: the diary's marks are cleared
};

class BlockSelection {
  public:
    // One press with the marked lines. power_profile: the power comparison button (a single
    // block of more than 8 trips becomes block 1 alone on the first press after activation).
    BlockStep Press(const std::vector<std::string>& marked, bool power_profile, bool first_press);
    const std::vector<std::string>& list() const { return list_; }
    bool idle() const { return state_ == State::Idle; }
    void Reset() { state_ = State::Idle; }

  private:
    enum class State { Idle, WaitingBlock1, WaitingBlock2 };
    State state_ = State::Idle;
    std::vector<std::string> list_;
    int block1_count_ = 0;
};

}  // namespace vx
