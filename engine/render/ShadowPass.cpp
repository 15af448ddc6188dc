#include "engine/render/ShadowPass.h"

#include "engine/render/FrameBlock.h"
#include "engine/render/GpuContext.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSource.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

// Shadows fade out over this part of the distance that the map covers.
constexpr float kFadeStart = 0.65f;
constexpr float kFadeEnd = 0.9f;
// Receivers read the map this many texels off their surface, casters are pushed back by the
// slope of their depth: together they keep lit surfaces from shadowing themselves.
constexpr float kNormalOffsetTexels = 1.5f;
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 2.0f;

struct ShadowBlock {
    Mat4 matrix;
    Vec4 params;
};

bool Casts(const MeshRenderer& r) {
    const Material* m = r.material.get();
    return r.castShadows && m && m->renderQueue < kTransparentQueue && m->depthWrite &&
           (m->shader == ShaderKind::Lit || m->shader == ShaderKind::Unlit);
}

void SetDepthState() {
    glDisable(GL_BLEND);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glDepthMask(GL_TRUE);
    // Both sides: open meshes (a sheet of road, an awning) cast as well as closed ones.
    glDisable(GL_CULL_FACE);
    glEnable(GL_POLYGON_OFFSET_FILL);
    glPolygonOffset(kSlopeBias, kConstantBias);
}

} // namespace

ShadowPass::ShadowPass() {
    glGenBuffers(1, &lightFrame_);
    glGenBuffers(1, &shadowBlock_);
}

ShadowPass::~ShadowPass() {
    if (gpu::ContextAlive()) {
        const GLuint buffers[] = {lightFrame_, shadowBlock_};
        glDeleteBuffers(2, buffers);
    }
}

void ShadowPass::CollectCasters() {
    casters_.clear();
    for (MeshRenderer* r : MeshRenderer::All()) {
        if (Casts(*r)) {
            casters_.push_back(r);
        }
    }
}

bool ShadowPass::Draw(const CameraView& camera, BatchDrawer& drawer, RenderStats& stats) {
    if (!map_.Ensure(kMapSize)) {
        return false;
    }
    const RenderSettings& settings = RenderSettings::Current();
    const float distance = settings.shadowDistance;
    const ShadowProjection sun =
        ShadowProjection::Fit(camera, settings.sunDirection, distance, kMapSize);
    CameraView light = camera;
    light.viewProjection = sun.viewProjection;
    light.forward = sun.direction;
    light.orthographic = true;
    light.drawDistance = 0; // the box above already bounds the casters
    CollectCasters();
    list_.Build(light, casters_);
    Upload(light, sun, distance);
    map_.BeginDrawing();
    SetDepthState();
    drawer.Upload(list_.Instances());
    for (const DrawBatch& batch : list_.Batches()) {
        drawer.DrawDepth(ToCall(batch, list_), light, stats);
    }
    glDisable(GL_POLYGON_OFFSET_FILL);
    stats.shadowCasters += static_cast<uint32_t>(list_.Instances().size());
    return true;
}

void ShadowPass::Upload(const CameraView& light, const ShadowProjection& sun, float distance) {
    const FrameBlock frame = FrameBlock::Of(light, RenderSettings::Current());
    glBindBuffer(GL_UNIFORM_BUFFER, lightFrame_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), &frame, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, shader::kFrameBlockBinding, lightFrame_);
    const float texel = std::max(sun.texel.x, sun.texel.y);
    const ShadowBlock block{sun.MapMatrix(), Vec4(distance * kFadeStart, distance * kFadeEnd,
                                                  texel * kNormalOffsetTexels, 1.0f / kMapSize)};
    glBindBuffer(GL_UNIFORM_BUFFER, shadowBlock_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(ShadowBlock), &block, GL_STREAM_DRAW);
}

void ShadowPass::Bind() const {
    glBindBufferBase(GL_UNIFORM_BUFFER, shader::kShadowBlockBinding, shadowBlock_);
    map_.BindTexture(shader::kShadowMapUnit);
}

} // namespace engine
