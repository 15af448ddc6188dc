#pragma once
// The sun's shadow pass: fits the map to the view of one camera, draws the renderers that cast
// shadows (opaque, lit or unlit, skinned or not) into it, and hands the map and its matrix to
// that camera's lit shaders.
#include "engine/render/BatchDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/ShadowMap.h"
#include "engine/render/ShadowProjection.h"

#include <vector>

namespace engine {

class ShadowPass {
public:
    static constexpr int kMapSize = 2048;

    ShadowPass();
    ShadowPass(const ShadowPass&) = delete;
    ShadowPass& operator=(const ShadowPass&) = delete;
    ~ShadowPass();

    // Leaves the map's framebuffer bound; false, with nothing drawn, when there is no map.
    bool Draw(const CameraView& camera, BatchDrawer& drawer, RenderStats& stats);
    // The map and its matrix, for the lit pass of the camera last drawn for.
    void Bind() const;
    // Makes the map ahead of its first frame.
    void Prepare() { map_.Ensure(kMapSize); }
    void Release() { map_.Release(); }

private:
    void CollectCasters();
    void Upload(const CameraView& light, const ShadowProjection& sun, float distance);

    ShadowMap map_;
    DrawList list_;
    std::vector<MeshRenderer*> casters_;
    uint32_t lightFrame_ = 0; // the frame block as the sun sees it
    uint32_t shadowBlock_ = 0;
};

} // namespace engine
