#pragma once
// The file system calls behind every save, one virtual function each, so that a test can fail any
// of them in turn. Each returns false (or -1) with errno set, as the system call does.
#include <filesystem>
#include <string_view>

namespace engine {

class FileSystem {
public:
    FileSystem() = default;
    FileSystem(const FileSystem&) = delete;
    FileSystem& operator=(const FileSystem&) = delete;
    virtual ~FileSystem() = default;

    static FileSystem& Real();

    // Creates or truncates the file for writing; the descriptor, or -1.
    virtual int OpenForWrite(const std::filesystem::path& file);
    // Writes all of the bytes.
    virtual bool Write(int fd, std::string_view bytes);
    virtual bool Sync(int fd);
    virtual bool Close(int fd);
    virtual bool Rename(const std::filesystem::path& from, const std::filesystem::path& to);
    virtual bool SyncFolder(const std::filesystem::path& folder);
    virtual bool Remove(const std::filesystem::path& file);
};

} // namespace engine
