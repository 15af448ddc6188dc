#include "engine/render/Model.h"

#include "engine/render/GltfReader.h"
#include "engine/render/ModelBuilder.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <map>

namespace engine {

namespace {

ResourceCache<const ModelData>& DataCache() {
    static ResourceCache<const ModelData> cache;
    return cache;
}

std::map<std::string, Ref<SceneObject>, std::less<>>& Templates() {
    static std::map<std::string, Ref<SceneObject>, std::less<>> templates;
    return templates;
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
    const auto bytes = Resources::ReadBytes(path, {".glb"});
    if (!bytes) {
        Log::Error("Model: Load() - no model '{}'", path);
        return nullptr;
    }
    auto data = Parse(*bytes, FileName(path));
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
    DataCache().Remove(std::string(path));
}

void Model::UnloadAll() {
    for (auto& [path, ref] : Templates()) {
        if (SceneObject* existing = ref.Get()) {
            World::Get().Destroy(*existing);
        }
    }
    Templates().clear();
    DataCache().Clear();
}

} // namespace engine
