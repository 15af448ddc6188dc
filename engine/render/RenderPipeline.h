#pragma once
// The renderer's state over one GL context: programs, the instance buffer, the offscreen picture,
// the sun's shadow map and the immediate lines. Renderer is its static face.
#include "engine/render/BatchDrawer.h"
#include "engine/render/DrawList.h"
#include "engine/render/Mesh.h"
#include "engine/render/RenderStats.h"
#include "engine/render/SceneTarget.h"
#include "engine/render/ShadowPass.h"

#include <memory>
#include <vector>

namespace engine {

class Camera;

class RenderPipeline {
public:
    RenderPipeline();

    void Draw();
    // Drops the offscreen picture, so that the next frame makes it anew, and makes or frees the
    // shadow map; `applyNow` makes it at once rather than on the next frame.
    void QualityChanged(bool applyNow);
    const RenderStats& Stats() const { return stats_; }

private:
    void DrawCamera(Camera& camera, float scale, bool inWindow, bool shadowed);
    void RehearsePartClear(const Camera& camera, bool offscreen);
    static bool ClearsColor(const Camera& camera);
    // The queued looks, once a frame, in the first camera whose clear wipes them.
    void Rehearse(const Camera& camera, const CameraView& view, bool shadowed);
    void Clear(const Camera& camera);
    void DrawLines();
    // The pending lines of that material (none: the renderer's own) into the line mesh.
    void FillLineMesh(const Material* material);
    bool UseTarget(const Camera& camera);

    BatchDrawer drawer_;
    DrawList list_;
    SceneTarget target_;
    ShadowPass shadows_;
    uint32_t frameBuffer_ = 0;
    RenderStats stats_;
    std::vector<Camera*> cameras_; // this frame's, in drawing order
    bool rehearsed_ = false;
    struct {
        bool window = false;
        bool offscreen = false;
    } partClearRehearsed_;
    std::shared_ptr<Mesh> lineMesh_;
    std::shared_ptr<Material> lineMaterial_;
};

} // namespace engine
