/*
 * Builds the meshes, materials, cameras and drawn objects that render tests share. The mesh and
 * material makers return a new shared object on each call, so a test can alter its own. MakeCamera
 * and MakeRenderer instead create an object in the global World and return a reference to its
 * component, which must not be used after ClearWorld.
 */
#include "SceneHelpers.h"

#include "engine/scene/World.h"

namespace test {

using namespace engine;

std::shared_ptr<Mesh> Cube(const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    m->name = "Cube";
    const Vec3 normals[6] = {{1, 0, 0}, {-1, 0, 0}, {0, 1, 0}, {0, -1, 0}, {0, 0, 1}, {0, 0, -1}};
    for (const Vec3& n : normals) {
        // Two axes across the face, so that (u, v, n) is left-handed and corners wind clockwise
        // as seen from outside.
        const Vec3 u = std::abs(n.y) > 0.5f ? Vec3(1, 0, 0) : Vec3(0, 1, 0);
        // The choice of u above keeps it off the normal's axis, or this product would be zero. For
        // n = (1, 0, 0), u is (0, 1, 0) and v is (0, 0, 1).
        const Vec3 v = glm::cross(n, u);
        // Faces share no vertices, because a corner needs a different normal on each face: 24
        // vertices and 36 indices in all.
        const auto base = static_cast<uint32_t>(m->positions.size());
        const Vec3 corners[4] = {n - u - v, n - u + v, n + u + v, n + u - v};
        for (const Vec3& c : corners) {
            m->positions.push_back(c * 0.5f);
            m->normals.push_back(n);
            m->colors.push_back(color);
        }
        m->indices.insert(m->indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
    }
    // Keep only the winding whose cross product points out.
    for (size_t i = 0; i < m->indices.size(); i += 3) {
        const Vec3 a = m->positions[m->indices[i]];
        const Vec3 b = m->positions[m->indices[i + 1]];
        const Vec3 c = m->positions[m->indices[i + 2]];
        // On the +x face the first triangle's cross product has x = -1 against a normal of +1, so
        // its last two indices change places.
        if (glm::dot(glm::cross(b - a, c - a), m->normals[m->indices[i]]) < 0) {
            std::swap(m->indices[i + 1], m->indices[i + 2]);
        }
    }
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Mesh> Quad(const Vec4& color) {
    auto m = std::make_shared<Mesh>();
    m->name = "Quad";
    m->positions = {{-0.5f, -0.5f, 0}, {-0.5f, 0.5f, 0}, {0.5f, 0.5f, 0}, {0.5f, -0.5f, 0}};
    m->normals.assign(4, Vec3(0, 0, -1));
    m->uvs = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
    m->colors.assign(4, color);
    // Both triangles have a cross product along -z, agreeing with the normals, as in Cube.
    m->indices = {0, 1, 2, 0, 2, 3};
    m->RecalculateBounds();
    return m;
}

std::shared_ptr<Material> LitMaterial() {
    auto m = std::make_shared<Material>();
    m->name = "Lit";
    return m;
}

std::shared_ptr<Material> FlatMaterial(ShaderKind kind, int queue) {
    auto m = std::make_shared<Material>();
    m->name = "Flat";
    m->shader = kind;
    m->blend = BlendMode::Alpha;
    m->renderQueue = queue;
    // Without depth writes, this surface does not hide what is drawn behind it later.
    m->depthWrite = false;
    return m;
}

Camera& MakeCamera(const Vec3& position, const Vec3& eulerDegrees, const char* name) {
    SceneObject& o = World::Get().Create(name);
    o.transform().SetPositionAndRotation(position, Euler(eulerDegrees));
    Camera& c = o.AddComponent<Camera>();
    // At a distance of 4 this shows 4 * tan(22.5°), about 1.66 units, above and below the centre.
    c.fieldOfView = 45;
    c.farClip = 200;
    return c;
}

MeshRenderer& MakeRenderer(const Vec3& position, std::shared_ptr<Mesh> mesh,
                           std::shared_ptr<Material> material, const char* name) {
    SceneObject& o = World::Get().Create(name);
    o.transform().SetPosition(position);
    MeshRenderer& r = o.AddComponent<MeshRenderer>();
    r.mesh = std::move(mesh);
    r.material = std::move(material);
    return r;
}

void ClearWorld() {
    World::Get().ClearScene();
}

} // namespace test
