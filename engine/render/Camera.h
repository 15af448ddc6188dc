#pragma once
// A camera: which layers it sees, how it projects and in which order it draws. Screen points are
// pixels from the window's lower left; z of a screen point is the distance along the view.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/scene/Component.h"

#include <cstdint>
#include <vector>

namespace engine {

inline constexpr uint32_t kAllLayers = 0xFFFFFFFFu;
constexpr uint32_t LayerBit(int layer) {
    return 1u << static_cast<unsigned>(layer);
}

enum class ClearFlags { Sky, SolidColor, DepthOnly, Nothing };

class Camera : public Copyable<Camera> {
public:
    float fieldOfView = 60.0f; // vertical, degrees
    float nearClip = 0.3f;
    float farClip = 1000.0f;
    bool orthographic = false;
    float orthographicSize = 1.0f; // half the view's height in world units
    float depth = 0;               // cameras draw from low to high
    uint32_t cullingMask = kAllLayers;
    ClearFlags clearFlags = ClearFlags::Sky;
    Color backgroundColor{0.2f, 0.3f, 0.5f, 1.0f};
    Rect viewport{0, 0, 1, 1}; // a part of the window, in fractions

    // The first enabled camera whose object is tagged "MainCamera".
    static Camera* Main();
    // Enabled cameras in drawing order.
    static const std::vector<Camera*>& All();

    float Aspect() const;
    Rect PixelRect() const;
    Mat4 ProjectionMatrix() const;
    // World to camera space, with the camera at the origin looking along +z.
    Mat4 ViewMatrix() const;
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    Vec3 ScreenToWorldPoint(const Vec3& screen) const;
    Ray ScreenPointToRay(Vec2 screen) const;
    bool Sees(int layer) const { return (cullingMask & LayerBit(layer)) != 0; }

protected:
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
