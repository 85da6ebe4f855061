// Sending converted firmware lines to the Torkon: the wake-up, the wait for its "b", then line
// by line with the device's status letter after each, and the ":end" line. Runs on the calling
// thread on the open port; the window lets its events run between lines through pump.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "device/serial_port.h"

namespace vx {

// ":MC16" CR and one zero byte.
inline constexpr std::string_view kCmdFlashWakeUp{":MC16\r\0", 7};

constexpr int kFlashWakeUpTries = 10;
constexpr int kFlashWaitRoundsForB = 20;
constexpr int kFlashMaxFaults = 3;   // more than this many in a row end the update
constexpr int kFlashMaxResends = 5;  // "r" answers to one line
constexpr int kFlashMaxWaits = 20;   // "w" answers to one line

// What the status line shows while the update runs.
enum class FlashStage {
    WakeUp,       // "Send MC16 to torkon"
    DeviceAwake,  // "(O)K by torkon"; text: the device's line
    WaitingForB,  // "Waiting for (B)"
    Flashing,     // "Save update in flash memory"
};

enum class FlashOutcome {
    Done,
    NoWakeUp,        // no "o" to the wake-up
    NoB,             // no "b" after it
    Silent,          // more than three faults in a row
    EraseError,      // "e"
    WriteError,      // "f"
    TooManyResends,  // "r" again and again for one line
    TooManyWaits,    // "w" again and again for one line
    PortLost,
};

struct FlashResult {
    FlashOutcome outcome = FlashOutcome::Done;
    std::size_t lines_sent = 0;  // data lines taken with "o"
};

struct FlashCallbacks {
    std::function<void(FlashStage, const std::string& text)> stage;
    std::function<void(int percent)> progress;    // 0..99, on every change
    std::function<void(int faults)> faults;       // the fault count of the line, 0 hides it
    std::function<void(const std::string&)> log;  // every line sent and every reply
    std::function<void()> pump;                   // once per line
};

// lines: the converted lines, ":end" last. Counts each line written and acknowledged.
FlashResult FlashFirmware(SerialPort& port, Clock& clock, const std::vector<std::string>& lines,
                          const FlashCallbacks& callbacks = {});

// A short reason for the outcome, for the command-line tool.
std::string FlashOutcomeText(FlashOutcome outcome);

}  // namespace vx
