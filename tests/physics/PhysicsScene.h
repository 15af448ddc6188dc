/*
 * Gives physics tests a scene of their own inside the one shared World. Helpers place an object,
 * attach a collider and return it by reference, so a test can go on changing its shape. Teardown
 * marks the objects for destruction and then runs it, which keeps colliders out of the next test's
 * queries.
 */
#pragma once
// A fixture that makes collider objects and destroys them after each test.
#include "engine/physics/Collider.h"
#include "engine/physics/Physics.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>

namespace curbstorm::test {

using namespace engine;

class PhysicsScene : public ::testing::Test {
protected:
    void TearDown() override {
        for (SceneObject* object : made_) {
            Destroy(*object);
        }
        World::Get().RunDestruction();
    }

    SceneObject& Object(const Vec3& position, int layer = 0, Transform* parent = nullptr) {
        SceneObject& o = World::Get().Create("o", parent);
        o.transform().SetPosition(position);
        o.SetLayer(layer);
        // Only objects without a parent are listed; a child is left to go with its parent.
        if (!parent) {
            made_.push_back(&o);
        }
        return o;
    }
    BoxCollider& Box(const Vec3& position, const Vec3& size = Vec3(1), int layer = 0) {
        BoxCollider& box = Object(position, layer).AddComponent<BoxCollider>();
        box.size = size;
        return box;
    }
    SphereCollider& Sphere(const Vec3& position, float radius, int layer = 0) {
        SphereCollider& sphere = Object(position, layer).AddComponent<SphereCollider>();
        sphere.radius = radius;
        return sphere;
    }
    // A square of side 2 round the object, facing up.
    MeshCollider& Floor(const Vec3& position, int layer = 0) {
        auto mesh = std::make_shared<CollisionMesh>();
        mesh->vertices = {{-1, 0, -1}, {-1, 0, 1}, {1, 0, 1}, {1, 0, -1}};
        // Both triangles wind so that (b - a) x (c - a) points to +y, which makes the top the
        // front face. They share the diagonal x = z.
        mesh->indices = {0, 1, 2, 0, 2, 3};
        MeshCollider& collider = Object(position, layer).AddComponent<MeshCollider>();
        collider.mesh = mesh;
        return collider;
    }

    static constexpr Vec3 kDown{0, -1, 0};
    static constexpr Vec3 kForward{0, 0, 1};

private:
    std::vector<SceneObject*> made_;
};

} // namespace curbstorm::test
