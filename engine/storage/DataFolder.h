#pragma once
// The folder where the program keeps what it makes: levels, downloads, logs. Every path given is
// relative to it and may not leave it; writes are atomic and make the folders that they need.
//
//     DataFolder::SetMain(DataFolder::DefaultRoot("mygame"));
//     DataFolder::Main().WriteText("levels/a.json", text);
//     for (const std::string& name : DataFolder::Main().List("levels")) { ... }
#include "engine/storage/FileSystem.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class DataFolder {
public:
    explicit DataFolder(std::filesystem::path root, FileSystem& fs = FileSystem::Real());

    // $XDG_DATA_HOME/<app>, else ~/.local/share/<app>.
    static std::filesystem::path DefaultRoot(std::string_view appName);
    // The program's folder; until one is set, every call on it fails with an error.
    static DataFolder& Main();
    static void SetMain(std::filesystem::path root);

    const std::filesystem::path& Root() const { return root_; }
    // The file that a relative path names; none, with an error, when it would leave the folder.
    std::optional<std::filesystem::path> Resolve(std::string_view path) const;

    std::optional<std::string> ReadText(std::string_view path) const;
    std::optional<std::vector<uint8_t>> ReadBytes(std::string_view path) const;
    bool WriteText(std::string_view path, std::string_view text) const;
    bool WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const;
    bool CreateFolder(std::string_view path) const;
    bool Exists(std::string_view path) const;
    // Deletes a file or an empty folder; false when there was none.
    bool Delete(std::string_view path) const;
    // The names in a folder, sorted; a folder's name ends in '/'.
    std::vector<std::string> List(std::string_view folder = {}) const;

private:
    std::filesystem::path root_;
    FileSystem* fs_;
};

} // namespace engine
