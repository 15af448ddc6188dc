#pragma once
// Saved progress as keys and values. The program opens its folder's store and installs it as the
// main one; until then the main store keeps its values in memory only. Set* changes memory, Save()
// writes the file, atomically and only when something changed; a backup of each good save stands
// in for a damaged file, which is set aside rather than overwritten. One process a folder.
//
//     std::string error;
//     auto store = PreferenceStore::Open(folder, error);   // none: `error` says why
//     PreferenceStore::SetMain(std::move(store));
//     PreferenceStore& prefs = PreferenceStore::Main();
//     prefs.SetInt("Coins", prefs.GetInt("Coins") + 5);
//     prefs.Save();
#include "engine/storage/FileSystem.h"
#include "engine/storage/PreferenceValues.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class FolderLock;

class PreferenceStore {
public:
    static constexpr const char* kFileName = "preferences.json";
    static constexpr const char* kBackupName = "preferences.backup.json";

    // A store in memory, with no file.
    PreferenceStore();
    PreferenceStore(const PreferenceStore&) = delete;
    PreferenceStore& operator=(const PreferenceStore&) = delete;
    ~PreferenceStore();

    // The folder's store, made with the folder when missing; none when another process holds it.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& folder,
                                                 std::string& error,
                                                 FileSystem& fs = FileSystem::Real());
    static PreferenceStore& Main();
    static void SetMain(std::unique_ptr<PreferenceStore> store);

    // A value of another type than asked for reads as the default.
    int GetInt(std::string_view key, int fallback = 0) const;
    float GetFloat(std::string_view key, float fallback = 0) const;
    std::string GetString(std::string_view key, std::string_view fallback = {}) const;
    void SetInt(std::string_view key, int value);
    // A value that is not finite is refused with an error.
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    bool HasKey(std::string_view key) const;
    void DeleteKey(std::string_view key);
    void DeleteAll();

    // Writes the file when something changed, then its backup; false, with the error logged and
    // the changes kept for the next try, when the file could not be written.
    bool Save();
    bool HasUnsavedChanges() const { return dirty_; }
    const std::filesystem::path& Folder() const { return folder_; }

private:
    PreferenceStore(std::filesystem::path folder, FileSystem& fs, std::unique_ptr<FolderLock> lock);
    void Load();
    bool LoadFile(const std::filesystem::path& file);
    void SetAside(const std::filesystem::path& file);
    void Set(std::string_view key, PreferenceValue value);
    template <class T> const T* Find(std::string_view key) const;

    std::filesystem::path folder_;
    FileSystem* fs_;
    std::unique_ptr<FolderLock> lock_;
    PreferenceMap values_;
    bool dirty_ = false;
    bool backupDue_ = false;
};

} // namespace engine
