/*
 * Draws batches of instanced meshes with GL ES, setting up the GL state and picking a shader
 * variant for each call. Upload fills one shared instance buffer, and the draws that follow find
 * their instances in it by firstInstance, so it must come first. Draw shades a call and may add an
 * outline pass, while DrawDepth renders depth alone; both end in Issue, which draws the index
 * ranges and counts them in the stats. DrawSky stands apart and uses neither meshes nor instances.
 */
#include "engine/render/BatchDrawer.h"

#include "engine/render/GpuContext.h"
#include "engine/render/GpuMesh.h"
#include "engine/render/GpuTexture.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Quality.h"

#include <GLES3/gl3.h>

namespace engine {

namespace {

bool Is3D(ShaderKind kind) {
    return kind == ShaderKind::Lit || kind == ShaderKind::Unlit;
}

void SetBlend(BlendMode mode) {
    switch (mode) {
    case BlendMode::Opaque:
        glDisable(GL_BLEND);
        return;
    case BlendMode::Alpha:
        glEnable(GL_BLEND);
        // Alpha has its own factors so that the target's coverage stays right: a source of 0.5
        // over 1 gives 0.5 + 0.5 = 1, where the colour factors would give 0.25 + 0.5 = 0.75.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA, GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    case BlendMode::Additive:
        glEnable(GL_BLEND);
        // Adds light to the colour and leaves the target's alpha as it was.
        glBlendFuncSeparate(GL_SRC_ALPHA, GL_ONE, GL_ZERO, GL_ONE);
        return;
    case BlendMode::Premultiplied:
        glEnable(GL_BLEND);
        glBlendFunc(GL_ONE, GL_ONE_MINUS_SRC_ALPHA);
        return;
    }
}

// Flat things (screens, particles, lines, the blob shadow) are seen from one side only, so they
// are never culled whatever their winding.
void SetState(const Material& m) {
    SetBlend(m.blend);
    if (m.depthTest) {
        glEnable(GL_DEPTH_TEST);
        glDepthFunc(GL_LEQUAL);
    } else {
        glDisable(GL_DEPTH_TEST);
    }
    glDepthMask(m.depthWrite ? GL_TRUE : GL_FALSE);
    if (m.cullBackFaces && Is3D(m.shader)) {
        glEnable(GL_CULL_FACE);
        glCullFace(GL_BACK);
    } else {
        glDisable(GL_CULL_FACE);
    }
    if (m.shader == ShaderKind::Shadow) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls the shadow towards the viewer in depth, so that it wins over the surface it lies
        // on instead of flickering with it.
        glPolygonOffset(-1, -4);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Sets a flag only where the shader kind has a use for it: a skin on a particle material, for
// instance, adds no bit.
uint32_t VariantOf(const DrawCall& call) {
    const Material& m = *call.material;
    uint32_t v = 0;
    const bool sampled = m.shader == ShaderKind::Lit || m.shader == ShaderKind::Unlit ||
                         m.shader == ShaderKind::Particle || m.shader == ShaderKind::Line;
    if (sampled && m.texture) {
        v |= shader::kTextured;
    }
    if (call.skin && Is3D(m.shader)) {
        v |= shader::kSkinned;
    }
    if (call.clip) {
        v |= shader::kClipped;
    }
    if (call.shadowed && m.shader == ShaderKind::Lit) {
        v |= shader::kShadowed;
    }
    if (m.shader == ShaderKind::Lit && Quality::Current().plainLight) {
        v |= shader::kPlain;
    }
    return v;
}

// Writes to the program in use, so glUseProgram has to come before it.
void SetUniforms(const ShaderProgram& p, const Material& m, const Rect* clip) {
    const RenderSettings& s = RenderSettings::Current();
    const float rim = Quality::Current().rimLight ? m.rim : 0.0f;
    // A material width of 0 means the width from the render settings.
    const float hull = m.outlineWidth > 0 ? m.outlineWidth : s.outlineWidth;
    glUniform4f(p.color, m.color.r, m.color.g, m.color.b, m.color.a);
    glUniform4f(p.params, rim, m.fog ? 1.0f : 0.0f, hull, m.textOutlineWidth);
    const Color& o = m.textOutlineColor;
    glUniform4f(p.outline, o.r, o.g, o.b, o.a);
    if (clip) {
        // Passed as two corners: x 10, y 20, width 100 and height 50 become 10, 20, 110, 70.
        // Without a clip the variant lacks kClipped and the uniform is not set.
        glUniform4f(p.clip, clip->x, clip->y, clip->x + clip->width, clip->y + clip->height);
    }
    glUniform2f(p.texOffset, m.textureOffset.x, m.textureOffset.y);
}

} // namespace

DrawCall ToCall(const DrawBatch& batch, const DrawList& list) {
    DrawCall call;
    call.mesh = batch.mesh;
    call.material = batch.material;
    call.skin = batch.skin;
    // Points into the renderer's own optional, so the renderer and its clipRect must stay in place
    // until the call is drawn.
    call.clip = batch.renderer->clipRect ? &*batch.renderer->clipRect : nullptr;
    call.firstInstance = batch.firstInstance;
    call.instanceCount = batch.instanceCount;
    call.ranges = list.RangesOf(batch);
    return call;
}

BatchDrawer::BatchDrawer() {
    glGenBuffers(1, &instanceBuffer_);
}

BatchDrawer::~BatchDrawer() {
    // GL calls need a living context, and the buffer goes with the context anyway.
    if (gpu::ContextAlive()) {
        glDeleteBuffers(1, &instanceBuffer_);
    }
}

// Replaces the whole buffer, so each firstInstance counts from the start of the latest upload.
void BatchDrawer::Upload(const std::vector<InstanceData>& instances) {
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instances.size() * sizeof(InstanceData)),
                 instances.data(), GL_STREAM_DRAW);
}

void BatchDrawer::Draw(const DrawCall& call, const CameraView& view, RenderStats& stats) {
    const Material& m = *call.material;
    const uint32_t variant = VariantOf(call);
    const ShaderProgram& program = shaders_.Get(static_cast<int>(m.shader), variant);
    // A program or mesh that is not ready skips the call entirely, and the stats do not count it.
    if (program.handle == 0 || !gpu::BindMesh(*call.mesh, m.shader == ShaderKind::Lit)) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    // GL ES 3.0 has no draw call with a base instance, so the first instance is chosen by a byte
    // offset into the buffer.
    gpu::BindInstances(call.firstInstance * sizeof(InstanceData));
    gpu::BindTexture(m.texture.get());
    SetState(m);
    glUseProgram(program.handle);
    SetUniforms(program, m, call.clip);
    if (call.skin) {
        SetBones(*call.skin, view, program.bones);
    }
    Issue(call, program, stats);
    // Outlines draw the same instances a second time as a hull, for lit materials only and if the
    // quality level allows them.
    if (!m.outline || m.shader != ShaderKind::Lit || !Quality::Current().outlines) {
        return;
    }
    // The hull needs no received shadows or plain light, but it keeps the skin and clip bits so
    // that it follows the same shape and cut.
    const uint32_t hullVariant = (variant & ~(shader::kShadowed | shader::kPlain)) | shader::kHull;
    const ShaderProgram& hull = shaders_.Get(static_cast<int>(m.shader), hullVariant);
    if (hull.handle == 0) {
        return;
    }
    glEnable(GL_CULL_FACE);
    // With front faces culled, only the far side of the hull is drawn, which leaves a rim around
    // the mesh. The next Draw sets culling anew through SetState.
    glCullFace(GL_FRONT);
    glUseProgram(hull.handle);
    SetUniforms(hull, m, call.clip);
    if (call.skin) {
        SetBones(*call.skin, view, hull.bones);
    }
    Issue(call, hull, stats);
}

// Leaves blending, depth and culling as the caller set them, and ignores the call's clip.
void BatchDrawer::DrawDepth(const DrawCall& call, const CameraView& view, RenderStats& stats) {
    // One program for every kind: a caster's shading does not change its depth.
    const uint32_t variant = shader::kDepth | (call.skin ? shader::kSkinned : 0u);
    const ShaderProgram& program = shaders_.Get(static_cast<int>(ShaderKind::Lit), variant);
    if (program.handle == 0 || !gpu::BindMesh(*call.mesh, true)) {
        return;
    }
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    gpu::BindInstances(call.firstInstance * sizeof(InstanceData));
    glUseProgram(program.handle);
    if (call.skin) {
        SetBones(*call.skin, view, program.bones);
    }
    Issue(call, program, stats);
}

void BatchDrawer::Issue(const DrawCall& call, const ShaderProgram& /*program*/,
                        RenderStats& stats) {
    // No ranges means the whole mesh: the default range is cut to the index count in IssueRange.
    // It has to outlive the loop, as the span only points to it.
    const IndexRange whole;
    for (const IndexRange& range : call.ranges.empty() ? std::span(&whole, 1) : call.ranges) {
        IssueRange(*call.mesh, range, call.instanceCount, stats);
    }
}

void BatchDrawer::IssueRange(const Mesh& mesh, const IndexRange& range, uint32_t instances,
                             RenderStats& stats) {
    const GLenum mode = mesh.topology == MeshTopology::Lines ? GL_LINES : GL_TRIANGLES;
    // Clamping first keeps the subtraction below from wrapping around. With 300 indices, a range
    // from 240 of 100 draws 60 indices from byte 960; with 5 instances that counts 20 * 5 = 100
    // triangles.
    const size_t first = std::min<size_t>(range.first, mesh.indices.size());
    const size_t count = std::min<size_t>(range.count, mesh.indices.size() - first);
    glDrawElementsInstanced(
        mode, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
        // NOLINTNEXTLINE(performance-no-int-to-ptr): an offset into the bound index buffer.
        reinterpret_cast<const void*>(first * sizeof(uint32_t)), static_cast<GLsizei>(instances));
    ++stats.drawCalls;
    if (mode == GL_TRIANGLES) {
        stats.triangles += count / 3 * instances;
    }
}

// Packs each bone as three rows of four floats, since the last row of an affine matrix is always
// 0, 0, 0, 1. Bones past kMaxBones are dropped.
void BatchDrawer::SetBones(const SkinnedMeshRenderer& skin, const CameraView& view, int location) {
    const size_t count = std::min<size_t>(skin.bones.size(), shader::kMaxBones);
    boneRows_.assign(count * 3, Vec4(0));
    const Mat4 fallback = skin.transform().LocalToWorld();
    for (size_t i = 0; i < count; ++i) {
        const Transform* bone = skin.bones[i].Get();
        const Mat4 inverseBind = i < skin.inverseBind.size() ? skin.inverseBind[i] : Mat4(1);
        const Mat4 m =
            bone ? view.Relative(bone->LocalToWorld()) * inverseBind : view.Relative(fallback);
        for (int row = 0; row < 3; ++row) {
            // Mat4 is indexed by column first, so a row is gathered across the four columns.
            boneRows_[i * 3 + static_cast<size_t>(row)] =
                Vec4(m[0][row], m[1][row], m[2][row], m[3][row]);
        }
    }
    // A location below 0 means the program has no such uniform, and with no bones there is no
    // first row to point at.
    if (location >= 0 && count > 0) {
        glUniform4fv(location, static_cast<GLsizei>(boneRows_.size()), &boneRows_[0].x);
    }
}

void BatchDrawer::DrawSky() {
    const ShaderProgram& sky = shaders_.Get(shader::kSkyKind, 0);
    if (sky.handle == 0) {
        return;
    }
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    // The sky is tested against depth but writes none, so it cannot hide anything drawn later.
    glDepthMask(GL_FALSE);
    glUseProgram(sky.handle);
    // Draws a single triangle without a mesh; unbinding the vertex array keeps the last mesh's
    // attributes out of it.
    glBindVertexArray(0);
    glDrawArrays(GL_TRIANGLES, 0, 3);
}

} // namespace engine
