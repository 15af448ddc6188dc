#include "engine/render/RenderPipeline.h"

#include "engine/render/Camera.h"
#include "engine/render/FrameBlock.h"
#include "engine/render/Lines.h"
#include "engine/render/Rehearsal.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/ShaderSource.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Screen.h"

#include <GLES3/gl3.h>
#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct PixelBox {
    GLint x, y;
    GLsizei w, h;
};

// The camera's pixels in what it draws into: the offscreen picture at `scale`, or the window,
// where the game's area may stand between bars.
PixelBox PixelsOf(const Camera& camera, float scale, bool inWindow) {
    const Rect r = camera.PixelRect();
    const Vec2 origin = inWindow ? Screen::Offset() : Vec2(0);
    const auto x0 = static_cast<GLint>(std::lround(r.x * scale + origin.x));
    const auto y0 = static_cast<GLint>(std::lround(r.y * scale + origin.y));
    const auto x1 = static_cast<GLint>(std::lround((r.x + r.width) * scale + origin.x));
    const auto y1 = static_cast<GLint>(std::lround((r.y + r.height) * scale + origin.y));
    return {x0, y0, std::max(x1 - x0, 0), std::max(y1 - y0, 0)};
}

// The bars beside a portrait game in a wide window.
void ClearBars() {
    if (Screen::WindowWidth() == Screen::Width() && Screen::WindowHeight() == Screen::Height()) {
        return;
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    glDisable(GL_SCISSOR_TEST);
    glViewport(0, 0, Screen::WindowWidth(), Screen::WindowHeight());
    glClearColor(0, 0, 0, 1);
    glClear(GL_COLOR_BUFFER_BIT);
}

// By depth, and in the order of enabling for equal depths (depth may have changed since): a
// stable insertion sort in place, as there are a few cameras and a frame should not allocate.
void PutInDrawingOrder(std::vector<Camera*>& cameras) {
    for (size_t i = 1; i < cameras.size(); ++i) {
        Camera* camera = cameras[i];
        size_t at = i;
        for (; at > 0 && cameras[at - 1]->depth > camera->depth; --at) {
            cameras[at] = cameras[at - 1];
        }
        cameras[at] = camera;
    }
}

Camera* LineCamera() {
    if (Camera* main = Camera::Main()) {
        return main;
    }
    for (Camera* c : Camera::All()) {
        if (!c->orthographic) {
            return c;
        }
    }
    return nullptr;
}

// The camera whose view the shadow map covers, when the quality level has one: the main camera,
// or else the first perspective one.
const Camera* ShadowedCamera() {
    if (!Quality::Current().shadows) {
        return nullptr;
    }
    const Camera* main = Camera::Main();
    if (main && !main->orthographic) {
        return main;
    }
    for (const Camera* c : Camera::All()) {
        if (!c->orthographic) {
            return c;
        }
    }
    return nullptr;
}

} // namespace

RenderPipeline::RenderPipeline()
    : lineMesh_(std::make_shared<Mesh>())
    , lineMaterial_(std::make_shared<Material>()) {
    glGenBuffers(1, &frameBuffer_);
    glFrontFace(GL_CW); // left-handed space: front faces wind clockwise on screen
    lineMesh_->name = "Lines";
    lineMesh_->dynamic = true;
    lineMesh_->topology = MeshTopology::Lines;
    lineMaterial_->name = "Lines";
    lineMaterial_->shader = ShaderKind::Line;
    lineMaterial_->blend = BlendMode::Alpha;
    lineMaterial_->renderQueue = kOverlayQueue;
    lineMaterial_->depthWrite = false;
    lineMaterial_->fog = false;
}

bool RenderPipeline::UseTarget(const Camera& camera) {
    const QualitySettings& q = Quality::Current();
    const bool wanted = q.renderScale < 0.999f || q.msaaSamples > 1;
    return wanted && !camera.orthographic &&
           target_.Ensure(Screen::Width(), Screen::Height(), q.renderScale, q.msaaSamples);
}

void RenderPipeline::QualityChanged(bool applyNow) {
    target_.Release();
    if (!Quality::Current().shadows) {
        shadows_.Release();
    } else if (applyNow) {
        shadows_.Prepare();
    }
}

void RenderPipeline::Draw() {
    stats_ = {};
    rehearsed_ = false;
    ClearBars();
    bool pending = false;
    const Camera* sunlit = ShadowedCamera();
    cameras_.assign(Camera::All().begin(), Camera::All().end());
    PutInDrawingOrder(cameras_);
    for (Camera* camera : cameras_) {
        const bool offscreen = UseTarget(*camera);
        if (!offscreen && pending) {
            target_.Present();
            pending = false;
        }
        const bool shadowed =
            camera == sunlit && shadows_.Draw(CameraView::Of(*camera), drawer_, stats_);
        if (offscreen) {
            target_.Bind();
        } else {
            glBindFramebuffer(GL_FRAMEBUFFER, 0);
        }
        DrawCamera(*camera, offscreen ? target_.Scale() : 1.0f, !offscreen, shadowed);
        pending = pending || offscreen;
    }
    if (pending) {
        target_.Present();
    }
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    DrawLines();
    Lines::Clear();
}

// The driver clears part of a picture by drawing over it, with programs that it builds the first
// time for each kind of picture: a model's stage, which clears the depth of its window in the
// screen, would wait for them. The camera clears the pixel's depth again at once.
void RenderPipeline::RehearsePartClear(const Camera& camera, bool offscreen) {
    bool& done = offscreen ? partClearRehearsed_.offscreen : partClearRehearsed_.window;
    if (done || camera.clearFlags == ClearFlags::Nothing) {
        return;
    }
    done = true;
    GLint box[4] = {};
    glGetIntegerv(GL_SCISSOR_BOX, box);
    glScissor(box[0], box[1], 1, 1);
    glDepthMask(GL_TRUE);
    glClear(GL_DEPTH_BUFFER_BIT);
    glScissor(box[0], box[1], box[2], box[3]);
}

bool RenderPipeline::ClearsColor(const Camera& camera) {
    return camera.clearFlags == ClearFlags::Sky || camera.clearFlags == ClearFlags::SolidColor;
}

// Into the corner pixel of the camera's box, which its clear then wipes: a camera that keeps the
// colour drawn before it has no such pixel.
void RenderPipeline::Rehearse(const Camera& camera, const CameraView& view, bool shadowed) {
    if (rehearsed_ || !ClearsColor(camera) || !Rehearsal::Pending()) {
        return;
    }
    rehearsed_ = true;
    GLint box[4] = {};
    glGetIntegerv(GL_VIEWPORT, box);
    glViewport(box[0], box[1], 1, 1);
    glScissor(box[0], box[1], 1, 1);
    Rehearsal::Perform(drawer_, view, shadowed);
    glViewport(box[0], box[1], box[2], box[3]);
    glScissor(box[0], box[1], box[2], box[3]);
}

void RenderPipeline::Clear(const Camera& camera) {
    const Color& bg = camera.backgroundColor;
    glDepthMask(GL_TRUE);
    switch (camera.clearFlags) {
    case ClearFlags::Sky:
    case ClearFlags::SolidColor:
        glClearColor(bg.r, bg.g, bg.b, bg.a);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    case ClearFlags::DepthOnly:
        glClear(GL_DEPTH_BUFFER_BIT);
        return;
    case ClearFlags::Nothing:
        return;
    }
}

void RenderPipeline::DrawCamera(Camera& camera, float scale, bool inWindow, bool shadowed) {
    const PixelBox box = PixelsOf(camera, scale, inWindow);
    if (box.w <= 0 || box.h <= 0) {
        return;
    }
    ++stats_.cameras;
    glViewport(box.x, box.y, box.w, box.h);
    glScissor(box.x, box.y, box.w, box.h);
    glEnable(GL_SCISSOR_TEST);
    const CameraView view = CameraView::Of(camera);
    const FrameBlock block = FrameBlock::Of(view, RenderSettings::Current());
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), &block, GL_STREAM_DRAW);
    glBindBufferBase(GL_UNIFORM_BUFFER, shader::kFrameBlockBinding, frameBuffer_);
    if (shadowed) {
        shadows_.Bind();
    }
    Rehearse(camera, view, shadowed);
    RehearsePartClear(camera, !inWindow);
    Clear(camera);
    list_.Build(view, MeshRenderer::All());
    stats_.culled += static_cast<uint32_t>(list_.CulledCount());
    stats_.instances += static_cast<uint32_t>(list_.Instances().size());
    drawer_.Upload(list_.Instances());
    const auto& batches = list_.Batches();
    for (size_t i = 0; i < batches.size(); ++i) {
        if (i == list_.OpaqueBatchCount() && camera.clearFlags == ClearFlags::Sky) {
            drawer_.DrawSky();
        }
        DrawCall call = ToCall(batches[i], list_);
        call.shadowed = shadowed;
        drawer_.Draw(call, view, stats_);
    }
    if (batches.size() <= list_.OpaqueBatchCount() && camera.clearFlags == ClearFlags::Sky) {
        drawer_.DrawSky();
    }
    glDisable(GL_SCISSOR_TEST);
}

void RenderPipeline::FillLineMesh(const Material* material) {
    Mesh& m = *lineMesh_;
    m.Clear();
    for (const Lines::Line& line : Lines::Pending()) {
        if (line.material.get() != material) {
            continue;
        }
        const auto at = static_cast<uint32_t>(m.positions.size());
        m.positions.insert(m.positions.end(), {line.from, line.to});
        m.colors.insert(m.colors.end(), 2, line.color.ToVec4());
        // Zero width: plain one-pixel lines. Without weights the mesh would read the skinning
        // default, a weight of 1, as a half width and shift each line sideways by a metre.
        m.weights.insert(m.weights.end(), 2, Vec4(0));
        m.indices.insert(m.indices.end(), {at, at + 1});
    }
    m.RecalculateBounds();
}

void RenderPipeline::DrawLines() {
    Camera* camera = LineCamera();
    const auto& lines = Lines::Pending();
    if (!camera || lines.empty()) {
        return;
    }
    const PixelBox box = PixelsOf(*camera, 1.0f, true);
    glViewport(box.x, box.y, box.w, box.h);
    const CameraView view = CameraView::Of(*camera);
    const FrameBlock block = FrameBlock::Of(view, RenderSettings::Current());
    glBindBuffer(GL_UNIFORM_BUFFER, frameBuffer_);
    glBufferData(GL_UNIFORM_BUFFER, sizeof(FrameBlock), &block, GL_STREAM_DRAW);
    InstanceData identity{};
    const Mat4 relative = view.Relative(Mat4(1));
    for (int row = 0; row < 3; ++row) {
        identity.rows[row] =
            Vec4(relative[0][row], relative[1][row], relative[2][row], relative[3][row]);
    }
    identity.tint = Vec4(1);
    drawer_.Upload({identity});
    // One draw for each material, in the order that the materials first came.
    std::vector<Material*> drawn;
    for (const Lines::Line& line : lines) {
        Material* material = line.material.get();
        if (std::find(drawn.begin(), drawn.end(), material) != drawn.end()) {
            continue;
        }
        drawn.push_back(material);
        FillLineMesh(material);
        DrawCall call;
        call.mesh = lineMesh_.get();
        call.material = material ? material : lineMaterial_.get();
        call.instanceCount = 1;
        drawer_.Draw(call, view, stats_);
    }
}

} // namespace engine
