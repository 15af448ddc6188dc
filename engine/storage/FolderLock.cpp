/*
 * Opens or creates the lock file and takes an exclusive flock on it without waiting; the returned
 * object owns the descriptor, and closing that gives the lock up.
 */
#include "engine/storage/FolderLock.h"

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

namespace engine {

namespace {

constexpr mode_t kLockMode = 0644;

} // namespace

std::unique_ptr<FolderLock> FolderLock::Acquire(const std::filesystem::path& folder,
                                                std::string& error) {
    const std::filesystem::path file = folder / kFileName;
    // The folder must exist already, as O_CREAT makes only the file. Without O_CLOEXEC, a program
    // started from this one would inherit the descriptor and could hold the lock after this
    // process ended.
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, kLockMode);
    if (fd < 0) {
        error = fmt::format("cannot open {}: {}", file.string(), std::strerror(errno));
        return nullptr;
    }
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // LOCK_NB turns a wait into EWOULDBLOCK, the one failure that means the lock is held
        // elsewhere.
        const bool held = errno == EWOULDBLOCK;
        error = held ? fmt::format("{} is in use by another running copy", folder.string())
                     : fmt::format("cannot lock {}: {}", file.string(), std::strerror(errno));
        ::close(fd);
        return nullptr;
    }
    return std::unique_ptr<FolderLock>(new FolderLock(fd));
}

FolderLock::~FolderLock() {
    ::close(fd_);
}

} // namespace engine
