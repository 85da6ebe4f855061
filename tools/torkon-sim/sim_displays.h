// The simulated Torkon's two user displays and its answer to SUD1/SUD2.
#pragma once

#include <array>
#include <string>

#include "device/user_display.h"

namespace vx::sim {

struct SimDisplays {
    std::array<DisplayRecord, 2> shown = {DisplayRecord{kLayoutFour, {1, 2, 3, 4, 5, 6}},
                                          DisplayRecord{kLayoutFour, {1, 6, 5, 7, 3, 4}}};
    bool answer = true;  // false: the commands are taken but never answered
    int received = 0;    // SUD commands taken
};

bool IsDisplayCommand(const std::string& command);
// Takes a SUD command (without its CR) into the displays. The answer line: "SUDn OK" for a
// display taken, "?" for a malformed command; empty when the device stays silent.
std::string ApplyDisplayCommand(const std::string& command, SimDisplays& displays);

}  // namespace vx::sim
