/*
 * Maps relative paths to files under one root folder and reads, writes, lists and deletes them
 * there. The operations pass through Resolve, which turns away paths that lead out of the root,
 * and file contents go through AtomicFile. Failures come back as an empty result or false rather
 * than as exceptions from the checks made with an error_code.
 */
#include "engine/storage/DataFolder.h"

#include "engine/scene/Log.h"
#include "engine/storage/AtomicFile.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace engine {

namespace {

DataFolder& MainFolder() {
    static DataFolder folder{""};
    return folder;
}

bool LeavesFolder(const std::filesystem::path& relative) {
    // Judged on the text alone, without the disk: "a/../b" becomes "b" and stays, "a/../../b"
    // becomes "../b" and leaves. An absolute path is refused because joining it to the root would
    // replace the root.
    const std::filesystem::path normal = relative.lexically_normal();
    return normal.is_absolute() || relative.has_root_name() ||
           (!normal.empty() && *normal.begin() == "..");
}

} // namespace

DataFolder::DataFolder(std::filesystem::path root, FileSystem& fs)
    : root_(std::move(root))
    , fs_(&fs) {}

std::filesystem::path DataFolder::DefaultRoot(std::string_view appName) {
    const char* xdg = std::getenv("XDG_DATA_HOME");
    // A relative value is ignored, as the XDG convention asks. With "/data" and the name "Demo"
    // the result is "/data/Demo".
    if (xdg && *xdg == '/') {
        return std::filesystem::path(xdg) / appName;
    }
    const char* home = std::getenv("HOME");
    const std::filesystem::path base = home && *home ? home : ".";
    return base / ".local" / "share" / appName;
}

DataFolder& DataFolder::Main() {
    return MainFolder();
}

void DataFolder::SetMain(std::filesystem::path root) {
    // Assigned in place, so references obtained from Main earlier see the new root.
    MainFolder() = DataFolder(std::move(root));
}

std::optional<std::filesystem::path> DataFolder::Resolve(std::string_view path) const {
    if (root_.empty()) {
        Log::Error("No data folder is set, so {} cannot be used", path);
        return std::nullopt;
    }
    const std::filesystem::path relative(path);
    if (LeavesFolder(relative)) {
        Log::Error("The path {} leaves the data folder", path);
        return std::nullopt;
    }
    const std::filesystem::path normal = relative.lexically_normal();
    // "a/.." normalises to "."; returning root_ itself lets WriteText and Delete recognise the
    // root by comparison.
    return normal.empty() || normal == "." ? root_ : root_ / normal;
}

std::optional<std::string> DataFolder::ReadText(std::string_view path) const {
    const auto file = Resolve(path);
    return file ? AtomicFile::Read(*file) : std::nullopt;
}

std::optional<std::vector<uint8_t>> DataFolder::ReadBytes(std::string_view path) const {
    const auto text = ReadText(path);
    if (!text) {
        return std::nullopt;
    }
    return std::vector<uint8_t>(text->begin(), text->end());
}

bool DataFolder::WriteText(std::string_view path, std::string_view text) const {
    const auto file = Resolve(path);
    // "saves/" keeps its slash when normalised and so has no file name.
    if (!file || *file == root_ || file->filename().empty()) {
        Log::Error("Cannot write {}: not a file's path", path);
        return false;
    }
    std::error_code ec;
    // Missing parent folders are made on the way, since the temporary file is created beside the
    // target.
    std::filesystem::create_directories(file->parent_path(), ec);
    if (ec) {
        Log::Error("Cannot write {}: {}", path, ec.message());
        return false;
    }
    return AtomicFile::Write(*fs_, *file, text);
}

bool DataFolder::WriteBytes(std::string_view path, std::span<const uint8_t> bytes) const {
    // A view over the same memory with an explicit length, so zero bytes are kept.
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return WriteText(path, text);
}

bool DataFolder::CreateFolder(std::string_view path) const {
    const auto folder = Resolve(path);
    std::error_code ec;
    if (folder) {
        std::filesystem::create_directories(*folder, ec);
    }
    if (ec) {
        Log::Error("Cannot make the folder {}: {}", path, ec.message());
    }
    // Judged by ec, because create_directories returns false for a folder that already exists,
    // which counts as success here.
    return folder && !ec;
}

bool DataFolder::Exists(std::string_view path) const {
    const auto file = Resolve(path);
    std::error_code ec;
    return file && std::filesystem::exists(*file, ec);
}

bool DataFolder::Delete(std::string_view path) const {
    const auto file = Resolve(path);
    if (!file || *file == root_) {
        return false;
    }
    std::error_code ec;
    // Removes a file or an empty folder. A missing path gives false without an error; a folder
    // with contents sets ec and is logged.
    const bool removed = std::filesystem::remove(*file, ec);
    if (ec) {
        Log::Error("Cannot delete {}: {}", path, ec.message());
    }
    return removed;
}

std::vector<std::string> DataFolder::List(std::string_view folder) const {
    std::vector<std::string> names;
    const auto dir = Resolve(folder);
    std::error_code ec;
    if (!dir || !std::filesystem::is_directory(*dir, ec)) {
        return names;
    }
    for (const auto& entry : std::filesystem::directory_iterator(*dir, ec)) {
        std::string name = entry.path().filename().string();
        // The slash marks folders and takes part in the sort: "a.txt" comes before "a/", since '.'
        // orders before '/'.
        names.push_back(entry.is_directory(ec) ? name + "/" : name);
    }
    // Directory iteration has no specified order, so sorting makes the result repeatable.
    std::sort(names.begin(), names.end());
    return names;
}

} // namespace engine
