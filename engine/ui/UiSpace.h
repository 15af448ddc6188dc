#pragma once
// Conversions between a widget's local plane (z = 0 of its transform), the world and the window.
#include "engine/math/Bounds.h"
#include "engine/render/Camera.h"
#include "engine/scene/Transform.h"

#include <optional>

namespace engine {

class SceneObject;

class UiSpace {
public:
    // The last-drawn enabled camera that sees the layer, or null.
    static Camera* CameraFor(int layer);
    // The camera of the UIRoot above the object, else the one for its layer.
    static Camera* CameraFor(const SceneObject& object);
    // Where a window point lands on the transform's plane, in its local units; none when the
    // camera looks along that plane or the point is outside the camera's part of the window.
    static std::optional<Vec2> ScreenToLocal(const Camera& camera, const Transform& t, Vec2 screen);
    // The window rectangle, in pixels, around a local rectangle.
    static Rect ScreenRect(const Camera& camera, const Transform& t, const Rect& local);
    // The world x-y rectangle around a local rectangle.
    static Rect WorldRect(const Transform& t, const Rect& local);
    // A world direction in the transform's local units (scale included).
    static Vec3 WorldToLocalVector(const Transform& t, const Vec3& v);
};

} // namespace engine
