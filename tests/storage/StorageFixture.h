#pragma once
// A fresh folder for each test, and a file system that can fail its nth call.
#include "engine/storage/FileSystem.h"
#include "tests/support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <gtest/gtest.h>
#include <string>

namespace storage_test {

using test_support::TempFolder;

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
