#include "engine/render/Rehearsal.h"

#include "engine/render/BatchDrawer.h"
#include "engine/render/CameraView.h"
#include "engine/render/GpuContext.h"

#include <chrono>
#include <deque>
#include <set>
#include <tuple>

namespace engine {

namespace {

// Looks come as models load and screens are built; a renderer that never draws does not take
// them, and so keeps no more than this many.
constexpr size_t kMostWaiting = 1024;

// What the driver's build of a look depends on: the program, the fixed-function state, the
// picture (its format and size) and the vertex layout. Colours, offsets and widths are uniforms.
using LookKey = std::tuple<uint32_t, ShaderKind, BlendMode, bool, bool, bool, bool, const Texture*,
                           unsigned, MeshTopology>;

struct Look {
    std::shared_ptr<Mesh> mesh;
    std::shared_ptr<Material> material;
    uint32_t context = 0;
};

struct Queue {
    std::deque<Look> waiting;
    std::set<LookKey> known;
};

Queue& Looks() {
    static Queue queue;
    return queue;
}

unsigned LayoutBits(const Mesh& mesh) {
    const size_t n = mesh.positions.size();
    const bool present[] = {mesh.normals.size() == n, mesh.colors.size() == n, mesh.uvs.size() == n,
                            mesh.joints.size() == n, mesh.weights.size() == n};
    unsigned bits = 0;
    for (const bool p : present) {
        bits = bits << 1 | (p ? 1u : 0u);
    }
    return bits;
}

LookKey KeyOf(const Mesh& mesh, const Material& m) {
    return {gpu::ContextGeneration(), m.shader,  m.blend,         m.depthTest,      m.depthWrite,
            m.cullBackFaces,          m.outline, m.texture.get(), LayoutBits(mesh), mesh.topology};
}

// A little ahead of the camera and facing it, so that a mesh round its origin covers the pixel,
// which is then shaded as it would be.
constexpr float kAhead = 2.0f;

InstanceData InFront(const CameraView& view) {
    const Vec3 columns[] = {view.right, view.up, view.forward, view.forward * kAhead};
    InstanceData instance{};
    for (int row = 0; row < 3; ++row) {
        instance.rows[row] =
            Vec4(columns[0][row], columns[1][row], columns[2][row], columns[3][row]);
    }
    instance.tint = Vec4(1);
    return instance;
}

} // namespace

void Rehearsal::Add(const std::shared_ptr<Mesh>& mesh, const std::shared_ptr<Material>& material) {
    if (!mesh || !material || mesh->positions.empty()) {
        return;
    }
    Queue& looks = Looks();
    if (!looks.known.insert(KeyOf(*mesh, *material)).second) {
        return;
    }
    if (looks.waiting.size() == kMostWaiting) {
        looks.waiting.pop_front();
    }
    looks.waiting.push_back({mesh, material, gpu::ContextGeneration()});
}

bool Rehearsal::Pending() {
    return !Looks().waiting.empty();
}

void Rehearsal::Perform(BatchDrawer& drawer, const CameraView& view, bool shadowed) {
    using Clock = std::chrono::steady_clock;
    const Clock::time_point start = Clock::now();
    drawer.Upload({InFront(view)});
    RenderStats unseen; // out of sight, so out of the frame's figures
    std::deque<Look>& waiting = Looks().waiting;
    while (!waiting.empty()) {
        const Look look = std::move(waiting.front());
        waiting.pop_front();
        if (look.context != gpu::ContextGeneration()) {
            continue; // queued for a context that is gone
        }
        DrawCall call;
        call.mesh = look.mesh.get();
        call.material = look.material.get();
        call.instanceCount = 1;
        call.shadowed = shadowed;
        drawer.Draw(call, view, unseen);
        const std::chrono::duration<double, std::milli> spent = Clock::now() - start;
        if (spent.count() >= kBudgetMs) {
            return;
        }
    }
}

} // namespace engine
