#pragma once
// A fresh folder for each test, and a file system that can fail its nth call.
#include "engine/storage/FileSystem.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace storage_test {

class TempFolder {
public:
    TempFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "storage-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { std::filesystem::remove_all(path_); }
    const std::filesystem::path& path() const { return path_; }

private:
    std::filesystem::path path_;
};

// Counts the calls that change files, and fails the one numbered `failAt` (from 0) with ENOSPC.
class FailingFileSystem : public engine::FileSystem {
public:
    int failAt = -1;
    int calls = 0;

    int OpenForWrite(const std::filesystem::path& file) override {
        return Fails() ? -1 : FileSystem::OpenForWrite(file);
    }
    bool Write(int fd, std::string_view bytes) override {
        return !Fails() && FileSystem::Write(fd, bytes);
    }
    bool Sync(int fd) override { return !Fails() && FileSystem::Sync(fd); }
    bool Close(int fd) override {
        const bool fail = Fails();
        return FileSystem::Close(fd) && !fail;
    }
    bool Rename(const std::filesystem::path& from, const std::filesystem::path& to) override {
        return !Fails() && FileSystem::Rename(from, to);
    }
    bool SyncFolder(const std::filesystem::path& folder) override {
        return !Fails() && FileSystem::SyncFolder(folder);
    }
    bool Remove(const std::filesystem::path& file) override {
        return !Fails() && FileSystem::Remove(file);
    }

private:
    bool Fails() {
        if (calls++ != failAt) {
            return false;
        }
        errno = ENOSPC;
        return true;
    }
};

} // namespace storage_test
