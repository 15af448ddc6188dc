/*
 * Checks which colliders a sphere touches, by shape, by distance and by layer mask. Both tests
 * place shapes through the fixture, then compare the list from OverlapSphere with the plain yes or
 * no of CheckSphere. Radii sit 0.01 to either side of the exact gap, so a loose bounding test
 * would fail.
 */
#include "PhysicsScene.h"
#include "engine/scene/SceneObject.h"

namespace curbstorm::test {

namespace {

using OverlapTest = PhysicsScene;

size_t Count(const Vec3& center, float radius) {
    std::vector<Collider*> found;
    return Physics::OverlapSphere(center, radius, Physics::kAllLayers, found);
}

} // namespace

TEST_F(OverlapTest, TouchingContainingAndNearMisses) {
    BoxCollider& box = Box({0, 0, 0}, Vec3(2));
    box.transform().SetLocalEulerAngles({0, 45, 0});
    Sphere({10, 0, 0}, 1);
    Floor({20, 0, 0});
    struct Case {
        const char* what;
        Vec3 center;
        float radius;
        size_t found;
    };
    const float corner = std::sqrt(2.0f); // of the turned box, along x
    // The turned corner lies at x = 1.414 and the centre 0.5 further, so 0.51 reaches it and 0.49
    // does not. The floor ends at x = 21, which leaves a gap of 0.3 from 21.3.
    const Case cases[] = {
        {"inside the box", {0, 0, 0}, 0.1f, 1},
        {"touching a turned corner", {corner + 0.5f, 0, 0}, 0.51f, 1},
        {"short of a turned corner", {corner + 0.5f, 0, 0}, 0.49f, 0},
        {"sphere to sphere", {12.5f, 0, 0}, 1.51f, 1},
        {"apart from the sphere", {12.5f, 0, 0}, 1.49f, 0},
        {"over the floor", {20.5f, 0.3f, 0.5f}, 0.31f, 1},
        {"just above the floor", {20.5f, 0.3f, 0.5f}, 0.29f, 0},
        {"beside the floor's edge", {21.3f, 0, 0}, 0.31f, 1},
        {"all three", {10, 0, 0}, 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Count(c.center, c.radius), c.found);
        EXPECT_EQ(Physics::CheckSphere(c.center, c.radius), c.found > 0);
    }
}

TEST_F(OverlapTest, ReportsEachColliderOnTheMaskOnce) {
    BoxCollider& road = Box({0, 0, 0}, Vec3(10, 1, 10), 14);
    BoxCollider& coin = Box({0, 1, 0}, Vec3(0.5f), 0);
    Box({0, 1, 0}, Vec3(0.5f), Physics::kIgnoreRaycastLayer);
    std::vector<Collider*> found{&road}; // cleared first
    ASSERT_EQ(
        Physics::OverlapSphere({0, 1, 0}, 1, Physics::LayerBit(0) | Physics::LayerBit(14), found),
        2u);
    // The order of overlap results is not part of the check, so both lists are sorted by address.
    std::sort(found.begin(), found.end());
    std::vector<Collider*> expected{&road, &coin};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(found, expected);
    EXPECT_FALSE(Physics::CheckSphere({0, 5, 0}, 1));
}

} // namespace curbstorm::test
