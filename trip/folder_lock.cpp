#include "trip/folder_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace vx {

FolderLock::FolderLock(const std::string& folder, int wait_ms) {
    // The folder itself carries the lock: it exists as long as its files do, and no lock
    // file is left behind among the rider's trips.
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        error_ = "cannot open " + folder + ": " + std::strerror(errno);
        return;
    }
    const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(wait_ms);
    for (;;) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            return;
        }
        if (errno == ENOLCK || errno == EOPNOTSUPP || errno == EINVAL) {
            fd_ = fd;  // a file system without locks: go on as a single process would
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            error_ = "cannot lock " + folder + ": " + std::strerror(errno);
            break;
        }
        if (std::chrono::steady_clock::now() >= until) {
            error_ = "The trip list in " + folder +
                     " is being changed by another program (velomatix or velomatix-cli); try "
                     "again when it has finished.";
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::close(fd);
}

FolderLock::~FolderLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace vx
