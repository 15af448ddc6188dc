#pragma once
// Packaged resources by path. A resource path such as "Env/CityStraight" names a file under
// Assets/Resources with one of the extensions that its kind allows; the folder is found beside the
// program or above it, from any working directory. Each kind of resource keeps a cache of what it
// has loaded, safe to fill from a worker thread.
#include <cstdint>
#include <filesystem>
#include <initializer_list>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Resources {
public:
    static const std::filesystem::path& Root();
    static void SetRoot(std::filesystem::path root);
    // The file of a resource path with the first extension that exists; none when there is none,
    // or when the path would leave the resource folder.
    static std::optional<std::filesystem::path> Find(std::string_view path,
                                                     std::initializer_list<std::string_view> exts);
    static std::optional<std::vector<uint8_t>>
    ReadBytes(std::string_view path, std::initializer_list<std::string_view> exts);
    // A text resource: .json, .txt, .xml or .csv.
    static std::optional<std::string> ReadText(std::string_view path);

    // A resource that was asked for and is not packaged, which the caller goes on without: logged
    // as a warning and kept, so that a check of the packaged game can list every gap.
    static void ReportFallback(std::string_view path, std::string_view without);
    static std::vector<std::string> Fallbacks();
};

// Loaded resources of one kind by path.
template <class T> class ResourceCache {
public:
    std::shared_ptr<T> Get(const std::string& path) const {
        std::lock_guard lock(mutex_);
        const auto it = items_.find(path);
        return it == items_.end() ? nullptr : it->second;
    }
    void Put(const std::string& path, std::shared_ptr<T> item) {
        std::lock_guard lock(mutex_);
        items_[path] = std::move(item);
    }
    void Remove(const std::string& path) {
        std::lock_guard lock(mutex_);
        items_.erase(path);
    }
    void Clear() {
        std::lock_guard lock(mutex_);
        items_.clear();
    }
    // Calls `visit` with each item, outside the lock, so that it may load more.
    template <class F> void ForEach(F visit) const {
        std::vector<std::shared_ptr<T>> items;
        {
            std::lock_guard lock(mutex_);
            for (const auto& [path, item] : items_) {
                items.push_back(item);
            }
        }
        for (const std::shared_ptr<T>& item : items) {
            visit(item);
        }
    }

private:
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<T>> items_;
};

// Whole files outside the resource folder.
std::optional<std::vector<uint8_t>> ReadFileBytes(const std::filesystem::path& file);
std::optional<std::string> ReadFileText(const std::filesystem::path& file);

} // namespace engine
