/*
 * Keeps the preferences in a map in memory and moves them to and from two files, the main one and
 * its backup. Opening takes the folder's lock before it reads, so that only the holder loads, sets
 * aside or saves files. Setters and deletions raise dirty_ only on a real change; Save() clears it
 * once the main file is written, and backupDue_ then stays up until the backup is written too. A
 * store without a folder takes the same calls but touches no file.
 */
#include "engine/storage/PreferenceStore.h"

#include "engine/scene/Log.h"
#include "engine/storage/AtomicFile.h"
#include "engine/storage/FolderLock.h"

#include <chrono>
#include <cmath>
#include <cstring>
#include <fmt/format.h>
#include <system_error>

namespace engine {

namespace {

std::unique_ptr<PreferenceStore>& MainStore() {
    static std::unique_ptr<PreferenceStore> store = std::make_unique<PreferenceStore>();
    return store;
}

// A name beside the file that nothing has taken yet.
std::filesystem::path FreeDamagedName(const std::filesystem::path& file) {
    // With a stamp of 1000 the first name is preferences.json.damaged-1000-1, and -2 follows if
    // that is taken, so the rename does not replace an earlier damaged file.
    const auto stamp = std::chrono::duration_cast<std::chrono::seconds>(
                           std::chrono::system_clock::now().time_since_epoch())
                           .count();
    for (int n = 1;; ++n) {
        std::filesystem::path name = file;
        name += fmt::format(".damaged-{}-{}", stamp, n);
        std::error_code ec;
        if (!std::filesystem::exists(name, ec)) {
            return name;
        }
    }
}

} // namespace

PreferenceStore::PreferenceStore()
    : fs_(&FileSystem::Real()) {}

PreferenceStore::PreferenceStore(std::filesystem::path folder, FileSystem& fs,
                                 std::unique_ptr<FolderLock> lock)
    : folder_(std::move(folder))
    , fs_(&fs)
    , lock_(std::move(lock)) {}

// Defined here because the header only declares FolderLock, and destroying lock_ needs the whole
// type. It does not save: unsaved changes go with the store.
PreferenceStore::~PreferenceStore() = default;

std::unique_ptr<PreferenceStore> PreferenceStore::Open(const std::filesystem::path& folder,
                                                       std::string& error, FileSystem& fs) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) {
        error = fmt::format("cannot make the folder {}: {}", folder.string(), ec.message());
        return nullptr;
    }
    // The lock file lies in the folder, so this comes after the folder is made, and before Load(),
    // which may rename files.
    auto lock = FolderLock::Acquire(folder, error);
    if (!lock) {
        return nullptr;
    }
    std::unique_ptr<PreferenceStore> store(new PreferenceStore(folder, fs, std::move(lock)));
    store->Load();
    return store;
}

PreferenceStore& PreferenceStore::Main() {
    return *MainStore();
}

void PreferenceStore::SetMain(std::unique_ptr<PreferenceStore> store) {
    // Null brings back an empty store in memory. The old store is destroyed here, so a reference
    // taken from Main() earlier must not be used again.
    MainStore() = store ? std::move(store) : std::make_unique<PreferenceStore>();
}

// The file, else the backup of the last good save; a damaged one is set aside either way.
void PreferenceStore::Load() {
    if (LoadFile(folder_ / kFileName)) {
        return;
    }
    if (LoadFile(folder_ / kBackupName)) {
        Log::Warning("Preferences restored from the backup in {}", folder_.string());
        // The main file was missing or damaged, so the next Save() must write it even if no value
        // changes.
        dirty_ = true;
    }
}

bool PreferenceStore::LoadFile(const std::filesystem::path& file) {
    std::error_code ec;
    if (!std::filesystem::exists(file, ec)) {
        return false;
    }
    // This reason stands when the file cannot be read, since Decode() then does not run to give
    // its own.
    std::string why = "unreadable";
    const std::optional<std::string> text = AtomicFile::Read(file);
    std::optional<PreferenceMap> values =
        text ? PreferenceValues::Decode(*text, why) : std::nullopt;
    if (!values) {
        Log::Error("Preferences file {} is damaged ({})", file.string(), why);
        SetAside(file);
        return false;
    }
    values_ = std::move(*values);
    return true;
}

void PreferenceStore::SetAside(const std::filesystem::path& file) {
    const std::filesystem::path aside = FreeDamagedName(file);
    if (fs_->Rename(file, aside)) {
        Log::Warning("Damaged preferences kept as {}", aside.string());
    } else {
        Log::Error("Could not set aside {}: {}", file.string(), std::strerror(errno));
    }
}

template <class T> const T* PreferenceStore::Find(std::string_view key) const {
    const auto it = values_.find(key);
    return it == values_.end() ? nullptr : std::get_if<T>(&it->second);
}

int PreferenceStore::GetInt(std::string_view key, int fallback) const {
    const int* value = Find<int>(key);
    return value ? *value : fallback;
}

float PreferenceStore::GetFloat(std::string_view key, float fallback) const {
    const float* value = Find<float>(key);
    return value ? *value : fallback;
}

std::string PreferenceStore::GetString(std::string_view key, std::string_view fallback) const {
    const std::string* value = Find<std::string>(key);
    return value ? *value : std::string(fallback);
}

void PreferenceStore::Set(std::string_view key, PreferenceValue value) {
    const auto it = values_.find(key);
    // The comparison covers the type too: int 1 replaced by float 1.0 counts as a change.
    if (it != values_.end() && it->second == value) {
        return;
    }
    values_.insert_or_assign(std::string(key), std::move(value));
    dirty_ = true;
}

void PreferenceStore::SetInt(std::string_view key, int value) {
    Set(key, value);
}

void PreferenceStore::SetFloat(std::string_view key, float value) {
    // JSON has no NaN or infinity: the library would write null, which Decode() refuses among the
    // floats, and the whole file would then count as damaged.
    if (!std::isfinite(value)) {
        Log::Error("Preference {} refused: {} is not a finite number", key, value);
        return;
    }
    Set(key, value);
}

void PreferenceStore::SetString(std::string_view key, std::string_view value) {
    Set(key, std::string(value));
}

bool PreferenceStore::HasKey(std::string_view key) const {
    return values_.find(key) != values_.end();
}

void PreferenceStore::DeleteKey(std::string_view key) {
    const auto it = values_.find(key);
    if (it != values_.end()) {
        values_.erase(it);
        dirty_ = true;
    }
}

void PreferenceStore::DeleteAll() {
    if (!values_.empty()) {
        values_.clear();
        dirty_ = true;
    }
}

bool PreferenceStore::Save() {
    // With no folder there is nothing to write, and clearing the flag lets Save() succeed.
    if (folder_.empty()) {
        dirty_ = false;
    }
    if (dirty_) {
        const std::string text = PreferenceValues::Encode(values_);
        if (!AtomicFile::Write(*fs_, folder_ / kFileName, text)) {
            return false;
        }
        dirty_ = false;
        backupDue_ = true;
    }
    // A failed backup leaves the previous one, a good save still, and is tried again next time.
    if (backupDue_) {
        // values_ matches the main file here, as changed values were either just written or made
        // Save() return. A backup still due is tried even when nothing changed since.
        backupDue_ =
            !AtomicFile::Write(*fs_, folder_ / kBackupName, PreferenceValues::Encode(values_));
    }
    return true;
}

} // namespace engine
