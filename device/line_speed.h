// Line speeds through the Linux termios2 interface, so rates such as 128000 and 208333 that
// have no B-constant can be set, and the speed of a pseudo-terminal can be read from either side.
#pragma once

#include <cstdint>

namespace vx {

// Sets input and output speed of the open terminal fd to baud (BOTHER); false on failure.
bool SetTerminalSpeed(int fd, std::uint32_t baud);
// The output speed of the terminal fd, 0 when it cannot be read.
std::uint32_t TerminalSpeed(int fd);

}  // namespace vx
