// Kept apart from <termios.h>: the kernel's termios2 definitions clash with the C library's.
#include "device/line_speed.h"

#include <asm/termbits.h>
#include <sys/ioctl.h>

namespace vx {

bool SetTerminalSpeed(int fd, std::uint32_t baud) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return false;
    t.c_cflag &= ~static_cast<tcflag_t>(CBAUD | (CBAUD << IBSHIFT));
    t.c_cflag |= BOTHER | (BOTHER << IBSHIFT);
    t.c_ispeed = baud;
    t.c_ospeed = baud;
    if (ioctl(fd, TCSETS2, &t) != 0) return false;
    struct termios2 check {};
    return ioctl(fd, TCGETS2, &check) == 0 && check.c_ospeed == baud;
}

std::uint32_t TerminalSpeed(int fd) {
    struct termios2 t {};
    if (ioctl(fd, TCGETS2, &t) != 0) return 0;
    return t.c_ospeed;
}

}  // namespace vx
