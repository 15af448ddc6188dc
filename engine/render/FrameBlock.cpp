#include "engine/render/FrameBlock.h"

#include "engine/render/RenderSettings.h"

namespace engine {

namespace {

// The right along the ground, as the bend measures it.
Vec3 Flatten(const Vec3& v, const Vec3& fallback) {
    const Vec3 flat(v.x, 0, v.z);
    const float length = glm::length(flat);
    return length > 1e-4f ? flat / length : fallback;
}

Vec4 Linear(const Color& c) {
    return Vec4(c.Linear(), 1);
}

} // namespace

FrameBlock FrameBlock::Of(const CameraView& view, const RenderSettings& s) {
    FrameBlock b{};
    b.viewProj = view.viewProjection;
    b.invViewProj = glm::inverse(view.viewProjection);
    const float world = view.orthographic ? 0.0f : 1.0f;
    b.forward = Vec4(view.GroundForward(), world);
    b.right = Vec4(Flatten(view.right, view.right), 0);
    b.viewRight = Vec4(view.right, 0);
    b.viewUp = Vec4(view.up, 0);
    b.eye = Vec4(Vec3(view.position), 0);
    b.sunDir = Vec4(glm::normalize(s.sunDirection), 0);
    b.sunColor = Vec4(s.sunColor, 0);
    b.skyColor = Vec4(s.skyColor, 0);
    b.groundColor = Vec4(s.groundColor, 0);
    b.zenith = Linear(s.zenith);
    b.midsky = Linear(s.midsky);
    b.horizon = Linear(s.horizon);
    b.below = Linear(s.below);
    // A shorter draw distance brings the fog's end in with it, so that nothing pops in there.
    const float fogEnd = view.drawDistance > 0 ? std::min(s.fogEnd, view.drawDistance) : s.fogEnd;
    b.fog = Vec4(s.fogStart, std::max(fogEnd, s.fogStart + 0.01f), s.fogAmount, 0);
    b.bend = Vec4(s.bend, s.bendStart);
    return b;
}

} // namespace engine
