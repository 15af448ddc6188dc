#pragma once
// The track editor's static utilities: modifier keys, clicks on the last control, and the
// colliders, click selectors, triangle counts and bounds of editor meshes. The level format's
// value writers and readers are TWUtility::JSONParsing (editor/TWUtilityJSONParsing.h).
#include "engine/math/Math.h"

#include <cstdint>
#include <functional>

namespace engine {
class SceneObject;
}

class TWBaseInstance;

class TWUtility {
public:
    class JSONParsing;

    static bool ShiftHeld();
    // Either Control or either Command key.
    static bool CommandControlHeld();
    // Runs the action once for each mouse button pressed over the last control this frame.
    static void CheckLastGUIObjectMouseDown(const std::function<void()>& action);
    // A mesh collider on every active mesh under the object that has none.
    static void ApplyMeshCollidersToSceneObject(engine::SceneObject& object);
    // A click selector pointing to the owner on every collider under the object.
    static void ApplyMouseSelectorsToSceneObject(engine::SceneObject& object,
                                                 TWBaseInstance* owner);
    static int32_t CalculateObjectTriangleCount(const engine::SceneObject& object);
    // The colliders' world bounds, grown from the origin: the box always holds (0, 0, 0).
    static void CalculateColliderBounds(const engine::SceneObject& object, engine::Vec3& min,
                                        engine::Vec3& max);
};
