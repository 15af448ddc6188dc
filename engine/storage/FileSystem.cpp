/*
 * Wraps the POSIX calls that a save is made of, each telling failure by its return value and
 * leaving errno for the caller to read.
 */
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <fcntl.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr mode_t kFileMode = 0644;

} // namespace

FileSystem& FileSystem::Real() {
    static FileSystem real;
    return real;
}

int FileSystem::OpenForWrite(const std::filesystem::path& file) {
    return ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, kFileMode);
}

bool FileSystem::Write(int fd, std::string_view bytes) {
    // write() may take fewer bytes than asked: with 10 given and 4 taken, the loop goes round with
    // the last 6. An interrupted call took none and is repeated.
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) {
            continue;
        }
        // A return of 0 sets no errno, so one is supplied; the caller would otherwise report a
        // stale error.
        if (n == 0) {
            errno = EIO;
        }
        if (n <= 0) {
            return false;
        }
        bytes.remove_prefix(static_cast<size_t>(n));
    }
    return true;
}

bool FileSystem::Sync(int fd) {
    return ::fsync(fd) == 0;
}

bool FileSystem::Close(int fd) {
    return ::close(fd) == 0;
}

bool FileSystem::Rename(const std::filesystem::path& from, const std::filesystem::path& to) {
    return ::rename(from.c_str(), to.c_str()) == 0;
}

// A rename is sure to survive a power cut only once the folder holding the name is synced too.
bool FileSystem::SyncFolder(const std::filesystem::path& folder) {
    const int fd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd < 0) {
        return false;
    }
    const bool synced = ::fsync(fd) == 0;
    // close() may change errno, and the caller needs the one from fsync.
    const int saved = errno;
    ::close(fd);
    errno = saved;
    return synced;
}

bool FileSystem::Remove(const std::filesystem::path& file) {
    return ::unlink(file.c_str()) == 0;
}

} // namespace engine
