// Whole-file reading, and writing through a temporary file renamed over the target, so that a
// crash or a full disk never leaves a half-written file behind.
#pragma once

#include <cstdint>
#include <limits>
#include <span>
#include <string>
#include <vector>

namespace vx {

enum class ReadFileStatus { Ok, Missing, Unreadable };

// A file larger than max_bytes is refused before anything is read (status Unreadable, the
// error naming the limit).
ReadFileStatus ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                             std::string* error = nullptr,
                             std::uint64_t max_bytes = std::numeric_limits<std::uint64_t>::max());

// How many files ReadFileBytes has opened in this process (for tests that a window reads a
// file once, not on every redraw).
std::uint64_t FileReadCount();

// "256 MiB", "64 KiB" or "100 bytes": a size limit as messages name it.
std::string SizeLimitText(std::uint64_t bytes);

// When a file written through WriteFileAtomically reaches the disk.
enum class FileSync {
    Now,    // synced with its folder before the call returns
    Later,  // renamed into place unsynced; the caller makes a batch of such files durable with
            // SyncWrittenFiles before anything names them (a kill leaves them whole all the
            // same: only a power loss can lose what is not yet synced)
};

// mode is the new file's permission bits (0600 for files holding a secret).
bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error = nullptr, unsigned mode = 0644,
                         FileSync sync = FileSync::Now);

// Makes files written with FileSync::Later durable, their folders' entries too: one sync of
// the file system that holds them (syncfs), or file by file where that is not to be had.
bool SyncWrittenFiles(const std::vector<std::string>& paths, std::string* error = nullptr);

bool FileExists(const std::string& path);
bool DirectoryExists(const std::string& path);
// Creates the folder with all missing levels; true when it exists afterwards.
bool MakeDirectories(const std::string& path);

}  // namespace vx
