/*
 * Writes a file in steps of create, write, sync, close, rename and folder sync, stopping at the
 * first that fails. Up to the rename, a failure goes through Fail, which logs it and removes the
 * temporary file.
 */
#include "engine/storage/AtomicFile.h"

#include "engine/scene/Log.h"

#include <cerrno>
#include <cstring>
#include <fstream>
#include <sstream>

namespace engine {

namespace {

bool Fail(FileSystem& fs, const std::filesystem::path& file, const char* step) {
    // Saved first, because logging and removing may change errno; it is put back for the caller.
    const int error = errno;
    Log::Error("Could not save {}: {} failed: {}", file.string(), step, std::strerror(error));
    fs.Remove(AtomicFile::TemporaryFor(file));
    errno = error;
    return false;
}

bool WriteTemporary(FileSystem& fs, const std::filesystem::path& file, std::string_view bytes) {
    const int fd = fs.OpenForWrite(AtomicFile::TemporaryFor(file));
    if (fd < 0) {
        return Fail(fs, file, "create");
    }
    if (!fs.Write(fd, bytes)) {
        // Close may overwrite the errno that Fail is to report.
        const int error = errno;
        fs.Close(fd);
        errno = error;
        return Fail(fs, file, "write");
    }
    if (!fs.Sync(fd)) {
        const int error = errno;
        fs.Close(fd);
        errno = error;
        return Fail(fs, file, "sync");
    }
    return fs.Close(fd) || Fail(fs, file, "close");
}

} // namespace

std::filesystem::path AtomicFile::TemporaryFor(const std::filesystem::path& file) {
    std::filesystem::path temporary = file;
    // Appended to the name, so "save.json" gives "save.json.tmp" in the same folder, where a
    // rename need not cross file systems.
    temporary += ".tmp";
    return temporary;
}

bool AtomicFile::Write(FileSystem& fs, const std::filesystem::path& file, std::string_view bytes) {
    if (!WriteTemporary(fs, file, bytes)) {
        return false;
    }
    if (!fs.Rename(TemporaryFor(file), file)) {
        return Fail(fs, file, "rename");
    }
    // The rename is done but may not outlast a power cut; the caller retries at its next save.
    if (!fs.SyncFolder(file.parent_path().empty() ? "." : file.parent_path())) {
        Log::Error("Could not save {}: folder sync failed: {}", file.string(),
                   std::strerror(errno));
        return false;
    }
    return true;
}

std::optional<std::string> AtomicFile::Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) {
        return std::nullopt;
    }
    std::ostringstream text;
    text << in.rdbuf();
    if (in.bad()) {
        return std::nullopt;
    }
    return std::move(text).str();
}

} // namespace engine
