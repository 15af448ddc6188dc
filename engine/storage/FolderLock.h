#pragma once
// A lock on a folder, held by one process at a time through an flock'ed file inside it; the
// system lets go of it when the process ends, however it ends.
#include <filesystem>
#include <memory>
#include <string>

namespace engine {

class FolderLock {
public:
    static constexpr const char* kFileName = "lock";

    // The lock, or none with the reason in `error` when another process holds it.
    static std::unique_ptr<FolderLock> Acquire(const std::filesystem::path& folder,
                                               std::string& error);
    FolderLock(const FolderLock&) = delete;
    FolderLock& operator=(const FolderLock&) = delete;
    ~FolderLock();

private:
    explicit FolderLock(int fd)
        : fd_(fd) {}
    int fd_;
};

} // namespace engine
