// An advisory lock on a rider folder, held while a process reads, merges and writes the
// folder's trip list and summary store, so that two processes never interleave those steps.
#pragma once

#include <string>

namespace vx {

class FolderLock {
  public:
    // Waits up to wait_ms for the exclusive lock. locked() tells whether it was taken.
    explicit FolderLock(const std::string& folder, int wait_ms = 10000);
    ~FolderLock();
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;

    bool locked() const { return fd_ >= 0; }
    // Why the lock was not taken.
    const std::string& error() const { return error_; }

  private:
    int fd_ = -1;
    std::string error_;
};

}  // namespace vx
