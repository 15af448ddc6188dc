/*
 * Checks when a collider takes part in physics queries, and which bounds it reports. Rays and
 * sphere checks are repeated after objects are switched off, moved, copied or destroyed, so each
 * change must reach the physics world before the next query.
 */
#include "PhysicsScene.h"
#include "engine/scene/SceneObject.h"

namespace curbstorm::test {

namespace {

using ColliderLifetimeTest = PhysicsScene;

bool HitsAhead() {
    return Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 100);
}

} // namespace

TEST_F(ColliderLifetimeTest, InactiveAndDisabledCollidersDoNotExist) {
    SceneObject& root = Object({0, 0, 0});
    SceneObject& child = Object({0, 0, 5}, 0, &root.transform());
    BoxCollider& box = child.AddComponent<BoxCollider>();
    ASSERT_TRUE(HitsAhead());

    root.SetActive(false);
    EXPECT_FALSE(HitsAhead());
    EXPECT_FALSE(Physics::CheckSphere({0, 0, 5}, 1));
    root.transform().SetPosition({0, 0, 2}); // moved while inactive
    root.SetActive(true);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 1), 100, Physics::kAllLayers, hit));
    // The root moved to z 2 and the child sits 5 further on, so the box is centred at 7 and its
    // near face is at 6.5.
    EXPECT_NEAR(hit.distance, 6.5f, 1e-4f);

    box.SetEnabled(false);
    EXPECT_FALSE(HitsAhead());
    box.SetEnabled(true);
    EXPECT_TRUE(HitsAhead());

    Destroy(box);
    // Destroy is followed by RunDestruction, and the ray is expected to miss only once that has
    // run.
    World::Get().RunDestruction();
    EXPECT_FALSE(HitsAhead());
}

TEST_F(ColliderLifetimeTest, CopiesOfATemplateHaveTheirOwnColliders) {
    SceneObject& model = Object({0, 0, 0});
    model.SetActive(false);
    SceneObject& part = Object({0, 0, 0}, 14, &model.transform());
    part.AddComponent<BoxCollider>().size = Vec3(1, 0.5f, 1);
    EXPECT_FALSE(Physics::Raycast(Vec3(0, 2, 0), Vec3(0, -1, 0), 5));

    SceneObject& first = Instantiate(model, Vec3(0, 0, 10), Identity());
    SceneObject& second = Instantiate(model, Vec3(0, 0, 20), Identity());
    // The template is inactive, so its copies are switched on before they can be hit.
    first.SetActive(true);
    second.SetActive(true);
    RaycastHit hit;
    // Both copies lie on this ray, at z 10 and 20, so the nearer one answers until it is
    // destroyed.
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 100, Physics::LayerBit(14), hit));
    EXPECT_TRUE(hit.transform->IsChildOf(first.transform()));
    Destroy(first);
    World::Get().RunDestruction();
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0, 0), Vec3(0, 0, 1), 100, Physics::LayerBit(14), hit));
    EXPECT_TRUE(hit.transform->IsChildOf(second.transform()));
    Destroy(second);
}

TEST_F(ColliderLifetimeTest, WorldBoundsFollowScaleAndRotation) {
    BoxCollider& box = Box({1, 2, 3}, Vec3(2, 1, 4));
    box.center = Vec3(0, 0, 1);
    box.transform().SetLocalScale({1, 2, 1});
    box.transform().SetLocalEulerAngles({0, 90, 0});
    // Scale makes the size 2 by 2 by 4, half of which is 1, 1, 2; the quarter turn about y swaps x
    // and z to give 2, 1, 1. It also turns the centre's offset from z to x, hence 1 + 1 = 2, while
    // z stays 3.
    const Bounds b = box.WorldBounds();
    EXPECT_NEAR(b.center.x, 2, 1e-4f);
    EXPECT_NEAR(b.center.z, 3, 1e-4f);
    EXPECT_NEAR(b.extents.x, 2, 1e-4f);
    EXPECT_NEAR(b.extents.y, 1, 1e-4f);
    EXPECT_NEAR(b.extents.z, 1, 1e-4f);

    SphereCollider& sphere = Sphere({0, 0, 0}, 0.5f);
    sphere.transform().SetLocalScale({1, 4, 1});
    // A sphere stays round and takes its largest scale: 0.5 times 4 is 2, even along x where the
    // scale is 1.
    EXPECT_NEAR(sphere.WorldBounds().extents.x, 2, 1e-4f);
    EXPECT_NEAR(Floor({0, 1, 0}).WorldBounds().Max().x, 1, 1e-4f);
}

} // namespace curbstorm::test
