#pragma once
// The editor names its meshes by resource paths of its own; they resolve to the game's models
// (obstacles, pickups, road tiles), so the editor shows what the run shows. Tiles come without
// their roadside scenery, which would hide the road from the editor's camera.
//
//     SceneObject* bus = TWEditorMeshes::Instantiate("Obstacles/Obstacles/Buses/Bus", parent);
#include <string>
#include <string_view>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class TWEditorMeshes {
public:
    // The game's model for an editor path; the path itself when it names no mapped mesh.
    static std::string GamePath(std::string_view editorPath);
    // An active copy under the parent; none, with an error, when there is no such model.
    static engine::SceneObject* Instantiate(std::string_view editorPath, engine::Transform* parent);
    // Semi-transparent materials on every renderer under the object, for a ghost copy.
    static void MakeTranslucent(engine::SceneObject& object);
};
