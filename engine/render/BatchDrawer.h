#pragma once
// Draws batches: picks the program for the material, sets the GL state and the per-draw uniforms,
// binds the mesh, the texture and the instance rows, and issues one instanced draw (two with an
// outline hull), or only its depth for the sun's shadow map. The instance rows come from the buffer
// that Upload() filled.
#include "engine/render/CameraView.h"
#include "engine/render/DrawList.h"
#include "engine/render/RenderStats.h"
#include "engine/render/ShaderLibrary.h"

#include <optional>
#include <span>
#include <vector>

namespace engine {

struct RenderSettings;

struct DrawCall {
    Mesh* mesh = nullptr;
    Material* material = nullptr;
    const SkinnedMeshRenderer* skin = nullptr;
    const Rect* clip = nullptr;
    uint32_t firstInstance = 0;
    uint32_t instanceCount = 0;
    std::span<const IndexRange> ranges; // none: the whole mesh
    bool shadowed = false;              // lit surfaces read the sun's shadow map
};

class BatchDrawer {
public:
    BatchDrawer();
    BatchDrawer(const BatchDrawer&) = delete;
    BatchDrawer& operator=(const BatchDrawer&) = delete;
    ~BatchDrawer();

    void Upload(const std::vector<InstanceData>& instances);
    void Draw(const DrawCall& call, const CameraView& view, RenderStats& stats);
    // Depth only, into the shadow map; the pass has set the state.
    void DrawDepth(const DrawCall& call, const CameraView& view, RenderStats& stats);
    void DrawSky();
    ShaderLibrary& Shaders() { return shaders_; }

private:
    void Issue(const DrawCall& call, const ShaderProgram& program, RenderStats& stats);
    void IssueRange(const Mesh& mesh, const IndexRange& range, uint32_t instances,
                    RenderStats& stats);
    void SetBones(const SkinnedMeshRenderer& skin, const CameraView& view, int location);

    ShaderLibrary shaders_;
    uint32_t instanceBuffer_ = 0;
    std::vector<Vec4> boneRows_;
};

DrawCall ToCall(const DrawBatch& batch, const DrawList& list);

} // namespace engine
