#pragma once
// Models from glTF 2.0 binaries (.glb). Load() gives a template: an inactive object named after
// the file, kept across scenes, with the file's nodes below it and their renderers, skins,
// colliders and clips; the game places copies of it with Instantiate. Reading and decoding
// (Prepare) may run on a worker thread; making objects (Build, Load) runs on the main thread. A
// broken or hostile file gives a logged error and null, never a crash.
//
//     SceneObject* bus = Model::Load("Env/Obstacles/Bus");
//     if (bus) { Instantiate(*bus, position, rotation); }
#include "engine/render/ModelData.h"
#include "engine/scene/SceneObject.h"

#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Model {
public:
    // The cached template of a packaged model by resource path.
    static SceneObject* Load(std::string_view path);
    // The model's data by resource path, read and cached; any thread.
    static std::shared_ptr<const ModelData> Prepare(std::string_view path);
    // Reads .glb bytes from anywhere; any thread. Null, with an error logged, when broken.
    static std::shared_ptr<const ModelData> Parse(const std::vector<uint8_t>& bytes,
                                                  std::string_view name);
    // A new template of the data, not cached; main thread.
    static SceneObject* Build(const ModelData& data);
    // Destroys the template of the path (its copies stay) and forgets its data.
    static void Unload(std::string_view path);
    static void UnloadAll();
};

} // namespace engine
