#pragma once
// GLSL ES 3.00 for each shader kind and variant. Vertex attributes and the per-frame uniform block
// are laid out as below; the renderer binds to these numbers.
#include "engine/render/Material.h"

#include <cstdint>
#include <string>

namespace engine::shader {

enum Attribute : uint32_t {
    kPosition = 0,
    kNormal = 1,
    kColor = 2,
    kUv = 3,
    kJoints = 4,
    kWeights = 5,
    kInstanceRow0 = 6, // three rows of the camera-relative model matrix
    kInstanceTint = 9,
};

enum Variant : uint32_t {
    kTextured = 1u << 0,
    kSkinned = 1u << 1,
    kHull = 1u << 2,
    kClipped = 1u << 3,
    kShadowed = 1u << 4, // lit by a sun that the shadow map may hide
    kDepth = 1u << 5,    // depth only, from the sun, into the shadow map
    kPlain = 1u << 6,    // lit without the sun's glint or the rim, for slow devices
};

// Sixty-four bones, each three rows of a matrix.
inline constexpr int kMaxBones = 64;
inline constexpr uint32_t kFrameBlockBinding = 0;
inline constexpr uint32_t kShadowBlockBinding = 1;
inline constexpr int kShadowMapUnit = 1;

// The sky's gradient, drawn behind everything.
inline constexpr int kSkyKind = -1;

std::string VertexSource(int kind, uint32_t variant);
std::string FragmentSource(int kind, uint32_t variant);

} // namespace engine::shader
