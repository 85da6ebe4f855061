/*
 * Reads whole files through POSIX descriptors, and replaces a file by writing a uniquely named
 * temporary file beside it, syncing it and renaming it over the target. ReadFileBytes sizes its
 * buffer from fstat and refuses non-regular or oversized files before reading anything.
 * WriteFileAtomically either syncs the file and its folder itself or, with FileSync::Later, leaves
 * that to SyncWrittenFiles, which the caller runs on those paths afterwards. Error texts are built
 * from errno where the failure happened.
 */
#include "trip/file_io.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>

namespace vx {

namespace {

// Call this straight after the failing call: the message reads errno, which a later system call
// could overwrite.
void SetError(std::string* error, const std::string& what, const std::string& path) {
    if (error) *error = what + " " + path + ": " + std::strerror(errno);
}

// The folder that holds path ("." for a bare name).
std::string FolderOf(const std::string& path) {
    // For example, "/a/b.DEO" gives "/a", "/b" gives "/" and "b" gives ".".
    const std::size_t slash = path.find_last_of('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

// Makes a rename in the folder durable: without it a power loss can bring back the old entry
// (or none) although the new file's data were on disk.
bool SyncFolder(const std::string& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) return false;
    int r;
    // fsync is retried while a signal interrupts it, and ok is taken from errno before close can
    // change it.
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    // some file systems cannot sync a folder; the rename itself has happened all the same
    const bool ok = r == 0 || errno == EINVAL || errno == EROFS;
    ::close(fd);
    return ok;
}

}  // namespace

namespace {
std::atomic<std::uint64_t> file_reads{0};
}  // namespace

std::uint64_t FileReadCount() {
    return file_reads.load();
}

std::string SizeLimitText(std::uint64_t bytes) {
    // Only exact multiples get a larger unit: 1048576 gives "1 MiB", 2048 gives "2 KiB" and 1536
    // gives "1536 bytes".
    if (bytes >= (1u << 20) && bytes % (1u << 20) == 0) return std::to_string(bytes >> 20) + " MiB";
    if (bytes >= 1024 && bytes % 1024 == 0) return std::to_string(bytes >> 10) + " KiB";
    return std::to_string(bytes) + " bytes";
}

ReadFileStatus ReadFileBytes(const std::string& path, std::vector<std::uint8_t>& out,
                             std::string* error, std::uint64_t max_bytes) {
    // Counted before the open, so calls whose open fails are counted too.
    ++file_reads;
    int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        bool missing = errno == ENOENT;
        SetError(error, "cannot open", path);
        return missing ? ReadFileStatus::Missing : ReadFileStatus::Unreadable;
    }
    struct stat st {};
    // Directories, pipes and devices are refused, because their st_size does not tell how many
    // bytes to read.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = "not a regular file: " + path;
        ::close(fd);
        return ReadFileStatus::Unreadable;
    }
    if (static_cast<std::uint64_t>(st.st_size) > max_bytes) {
        if (error)
            *error =
                path + ": the file is larger than " + SizeLimitText(max_bytes) + " and is not read";
        ::close(fd);
        return ReadFileStatus::Unreadable;
    }
    // A file that grows meanwhile is read only up to its fstat size. One that shrinks ends the
    // loop at end of file, and the final resize trims out to the bytes read.
    out.resize(static_cast<std::size_t>(st.st_size));
    std::size_t got = 0;
    while (got < out.size()) {
        ssize_t n = ::read(fd, out.data() + got, out.size() - got);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            SetError(error, "cannot read", path);
            ::close(fd);
            return ReadFileStatus::Unreadable;
        }
        if (n == 0) break;  // the file shrank meanwhile
        got += static_cast<std::size_t>(n);
    }
    out.resize(got);
    ::close(fd);
    return ReadFileStatus::Ok;
}

bool WriteFileAtomically(const std::string& path, std::span<const std::uint8_t> bytes,
                         std::string* error, unsigned mode, FileSync sync) {
    std::string temp = path + ".tmp-XXXXXX";
    // mkostemp fills in the Xs with a unique suffix. Creating the file beside the target keeps the
    // rename within one file system.
    int fd = ::mkostemp(temp.data(), O_CLOEXEC);
    if (fd < 0) {
        SetError(error, "cannot create", temp);
        return false;
    }
    // mkostemp creates the file as 0600, so the wanted bits are set here.
    bool ok = ::fchmod(fd, static_cast<mode_t>(mode & 07777)) == 0;
    std::size_t done = 0;
    while (ok && done < bytes.size()) {
        ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (n < 0 && errno == EINTR) continue;
        // A write of zero bytes counts as a failure, so the loop cannot spin forever.
        if (n <= 0) {
            ok = false;
            break;
        }
        done += static_cast<std::size_t>(n);
    }
    // the data must be on disk before the new name points at them
    while (ok && sync == FileSync::Now) {
        if (::fsync(fd) == 0) break;
        if (errno != EINTR) ok = false;
    }
    if (!ok) SetError(error, "cannot write", temp);
    // A failing close can report a deferred write error. It is recorded only when no earlier error
    // has set the message.
    if (::close(fd) != 0 && ok) {
        ok = false;
        SetError(error, "cannot write", temp);
    }
    if (ok && ::rename(temp.c_str(), path.c_str()) != 0) {
        ok = false;
        SetError(error, "cannot replace", path);
    }
    // On any failure the temporary file is removed and the target keeps its old content.
    if (!ok) {
        ::unlink(temp.c_str());
        return false;
    }
    // The target is already replaced here, yet a failed folder sync still returns false.
    if (sync == FileSync::Now && !SyncFolder(FolderOf(path))) {
        SetError(error, "cannot sync the folder of", path);
        return false;
    }
    return true;
}

namespace {

bool SyncFile(const std::string& path) {
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return false;
    int r;
    do r = ::fsync(fd);
    while (r != 0 && errno == EINTR);
    ::close(fd);
    return r == 0;
}

}  // namespace

bool SyncWrittenFiles(const std::vector<std::string>& paths, std::string* error) {
    if (paths.empty()) return true;
    // Each folder is listed once, so a batch in one folder costs one syncfs.
    std::vector<std::string> folders;
    for (const std::string& p : paths) {
        std::string folder = FolderOf(p);
        if (std::find(folders.begin(), folders.end(), folder) == folders.end())
            folders.push_back(std::move(folder));
    }
    // One syncfs writes every file and folder entry of the file system: far cheaper than a
    // journal commit per file.
    bool all = true;
    for (const std::string& folder : folders) {
        const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
        if (fd < 0 || ::syncfs(fd) != 0) all = false;
        if (fd >= 0) ::close(fd);
    }
    // If any open or syncfs failed, every file and then every folder is synced one by one. The
    // first failure stops this and names its path.
    if (all) return true;
    for (const std::string& p : paths)
        if (!SyncFile(p)) {
            SetError(error, "cannot sync", p);
            return false;
        }
    for (const std::string& folder : folders)
        if (!SyncFolder(folder)) {
            SetError(error, "cannot sync the folder", folder);
            return false;
        }
    return true;
}

bool FileExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

bool DirectoryExists(const std::string& path) {
    struct stat st {};
    return ::stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

bool MakeDirectories(const std::string& path) {
    std::error_code ec;
    // The error code is ignored: a folder that already existed, or that another process made,
    // counts as success.
    std::filesystem::create_directories(path, ec);
    return DirectoryExists(path);
}

}  // namespace vx
