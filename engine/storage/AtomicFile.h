#pragma once
// Replaces a file whole: the bytes go to a temporary file beside it, which is synced and renamed
// over the old one before the folder is synced. Killed at any moment, the file holds the old bytes
// or the new; a failed step is logged and leaves the old file.
//
//     if (!AtomicFile::Write(FileSystem::Real(), folder / "save.json", text)) { ... keep it dirty }
#include "engine/storage/FileSystem.h"

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class AtomicFile {
public:
    static bool Write(FileSystem& fs, const std::filesystem::path& file, std::string_view bytes);
    static std::filesystem::path TemporaryFor(const std::filesystem::path& file);
    // The whole file; none when it cannot be read.
    static std::optional<std::string> Read(const std::filesystem::path& file);
};

} // namespace engine
