/*
 * Turns a resource path into a template object by way of three stores: templates by path, parsed
 * data by path, and one slot for the data unloaded last. Load returns a living template, or else
 * gets data from Prepare, builds from it and records the result. Prepare tries the data cache,
 * then the slot, then the file. Unload destroys the template and moves its data from the cache to
 * the slot.
 */
#include "engine/render/Model.h"

#include "engine/render/GltfReader.h"
#include "engine/render/ModelBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <map>
#include <mutex>

namespace engine {

namespace {

ResourceCache<const ModelData>& DataCache() {
    static ResourceCache<const ModelData> cache;
    return cache;
}

// No lock guards this map, so Load, Unload and UnloadAll have to share one thread. Prepare and
// Parse do not touch it.
std::map<std::string, Ref<SceneObject>, std::less<>>& Templates() {
    static std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    return templates;
}

// The data of the model unloaded last is kept. A screen that forgets its models and at once shows
// one of them again (the results screen shows the run's rider so) builds it without reading,
// parsing and uploading its file again; one model's data at the most is held so. Models are
// prepared on loading threads too.
class LastUnloaded {
public:
    void Keep(std::string path, std::shared_ptr<const ModelData> data) {
        std::lock_guard lock(mutex_);
        path_ = std::move(path);
        data_ = std::move(data);
    }
    // Hands the data over and empties the slot, so a second Take of the same path gives null.
    std::shared_ptr<const ModelData> Take(const std::string& path) {
        std::lock_guard lock(mutex_);
        if (path != path_) {
            return nullptr;
        }
        path_.clear();
        return std::move(data_);
    }

private:
    std::mutex mutex_;
    std::string path_;
    std::shared_ptr<const ModelData> data_;
};

LastUnloaded& Kept() {
    static LastUnloaded kept;
    return kept;
}

std::string_view FileName(std::string_view path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string_view::npos ? path : path.substr(slash + 1);
}

} // namespace

std::shared_ptr<const ModelData> Model::Parse(const std::vector<uint8_t>& bytes,
                                              std::string_view name) {
    std::string error;
    auto data = gltf::ReadGlb(bytes, name, error);
    if (!data) {
        Log::Error("Model: '{}' cannot be read: {}", name, error);
    }
    return data;
}

std::shared_ptr<const ModelData> Model::Prepare(std::string_view path) {
    const std::string key(path);
    if (auto cached = DataCache().Get(key)) {
        return cached;
    }
    if (auto kept = Kept().Take(key)) {
        DataCache().Put(key, kept);
        return kept;
    }
    const auto bytes = Resources::ReadBytes(path, {".glb"});
    if (!bytes) {
        Log::Error("Model: Load() - no model '{}'", path);
        return nullptr;
    }
    auto data = Parse(*bytes, FileName(path));
    // A failed parse is not cached, so the next call reads the file again.
    if (data) {
        DataCache().Put(key, data);
    }
    return data;
}

SceneObject* Model::Build(const ModelData& data) {
    return &ModelBuilder(data).Build();
}

SceneObject* Model::Load(std::string_view path) {
    auto& templates = Templates();
    if (const auto it = templates.find(path); it != templates.end()) {
        // An entry can outlive its object, so it is checked before use; a dead one falls through
        // and is overwritten below.
        if (SceneObject* existing = it->second.Get(); existing && !existing->IsDestroyed()) {
            return existing;
        }
    }
    const auto data = Prepare(path);
    if (!data) {
        return nullptr;
    }
    SceneObject* made = Build(*data);
    templates[std::string(path)] = made;
    return made;
}

void Model::Unload(std::string_view path) {
    auto& templates = Templates();
    if (const auto it = templates.find(path); it != templates.end()) {
        if (SceneObject* existing = it->second.Get()) {
            World::Get().Destroy(*existing);
        }
        templates.erase(it);
    }
    std::string key(path);
    // Unloading A and then B leaves only B's data in the slot. A path with no cached data leaves
    // the slot as it was.
    if (auto data = DataCache().Get(key)) {
        Kept().Keep(key, std::move(data));
    }
    DataCache().Remove(key);
}

void Model::UnloadAll() {
    for (auto& [path, ref] : Templates()) {
        if (SceneObject* existing = ref.Get()) {
            World::Get().Destroy(*existing);
        }
    }
    Templates().clear();
    DataCache().Clear();
    // Without this the slot would go on holding the last unloaded model's data after the cache is
    // emptied.
    Kept().Keep({}, nullptr);
}

} // namespace engine
