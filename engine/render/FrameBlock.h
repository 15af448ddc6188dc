#pragma once
// The per-camera uniform block, laid out as std140 to match the shaders' "Frame".
#include "engine/render/CameraView.h"

namespace engine {

struct RenderSettings;

struct FrameBlock {
    Mat4 viewProj;
    Mat4 invViewProj;
    Vec4 forward;
    Vec4 right;
    Vec4 viewRight;
    Vec4 viewUp;
    Vec4 eye;
    Vec4 sunDir;
    Vec4 sunColor;
    Vec4 skyColor;
    Vec4 groundColor;
    Vec4 zenith;
    Vec4 midsky;
    Vec4 horizon;
    Vec4 below;
    Vec4 fog;
    Vec4 bend;

    // Orthographic cameras get neither fog nor bend.
    static FrameBlock Of(const CameraView& view, const RenderSettings& settings);
};

} // namespace engine
