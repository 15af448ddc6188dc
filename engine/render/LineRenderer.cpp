/*
 * Builds the ribbon as a dynamic mesh with two vertices at every point, both at the point's own
 * position. The direction goes in the normal, the side in uv.y and half the width in weights.x, so
 * the widening is left to the shader. LateUpdate compares the public fields with the copies in
 * built_ and rebuilds on a difference; a copied renderer starts with an empty built_ and so makes
 * a mesh of its own.
 */
#include "engine/render/LineRenderer.h"

#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

constexpr int kTransparentQueue = 3000;

// Runs from the previous point to the next, so a corner gets a heading between its two segments:
// (0,0,0), (1,0,0), (1,1,0) give about (0.71, 0.71, 0) in the middle. Neighbours that coincide
// fall back to forward.
Vec3 DirectionAt(const std::vector<Vec3>& p, size_t i) {
    const Vec3 before = p[i > 0 ? i - 1 : i];
    const Vec3 after = p[i + 1 < p.size() ? i + 1 : i];
    const Vec3 d = after - before;
    const float length = glm::length(d);
    return length > 1e-6f ? d / length : axis::kForward;
}

} // namespace

LineRenderer::LineRenderer() {
    castShadows = false;
    auto m = std::make_shared<Material>();
    m->name = "Line";
    m->shader = ShaderKind::Line;
    m->blend = BlendMode::Alpha;
    m->renderQueue = kTransparentQueue;
    m->depthWrite = false;
    m->fog = false;
    material = std::move(m);
}

void LineRenderer::Awake() {
    Rebuild();
}

void LineRenderer::LateUpdate() {
    if (Changed()) {
        Rebuild();
    }
}

bool LineRenderer::Changed() const {
    return !built_.mesh || built_.points != points || built_.width != width ||
           built_.color != color || built_.world != useWorldSpace;
}

void LineRenderer::Rebuild() {
    if (!built_.mesh) {
        built_.mesh = std::make_shared<Mesh>();
        built_.mesh->name = "Line";
        built_.mesh->dynamic = true;
    }
    mesh = built_.mesh;
    worldSpaceMesh = useWorldSpace;
    Mesh& m = *built_.mesh;
    m.Clear();
    // Fewer than two points leave the mesh empty, and the test also keeps the divisor size() - 1
    // from being 0.
    for (size_t i = 0; points.size() >= 2 && i < points.size(); ++i) {
        const Vec3 dir = DirectionAt(points, i);
        for (float side : {0.0f, 1.0f}) {
            m.positions.push_back(points[i]);
            m.normals.push_back(dir);
            m.uvs.emplace_back(static_cast<float>(i) / static_cast<float>(points.size() - 1), side);
            m.colors.push_back(color.ToVec4());
            m.weights.emplace_back(width * 0.5f, 0, 0, 0);
        }
        if (i > 0) {
            // Point 1 gives a = 0 and the triangles 0 1 3 and 0 3 2.
            const auto a = static_cast<uint32_t>(i * 2 - 2);
            m.indices.insert(m.indices.end(), {a, a + 1, a + 3, a, a + 3, a + 2});
        }
    }
    m.RecalculateBounds();
    m.bounds.extents += Vec3(width * 0.5f);
    built_.points = points;
    built_.width = width;
    built_.color = color;
    built_.world = useWorldSpace;
}

} // namespace engine
