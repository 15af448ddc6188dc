/*
 * Drives a mouse press through the physics ray into click handlers. A ray along +z meets two boxes
 * in line, and the handler counters show who was called: the enabled handlers on the nearer box,
 * even after one throws.
 */
#include "PhysicsScene.h"
#include "engine/physics/MouseDownHandler.h"
#include "engine/scene/SceneObject.h"

#include <stdexcept>

namespace curbstorm::test {

namespace {

using MouseDownTest = PhysicsScene;

struct Clickable : Copyable<Clickable>, MouseDownHandler {
    int clicks = 0;
    bool fail = false;
    void OnMouseDown() override {
        ++clicks;
        if (fail) {
            throw std::runtime_error("click failed");
        }
    }
};

} // namespace

TEST_F(MouseDownTest, ReachesTheHandlersOfTheNearestObjectOnly) {
    // Front face at z = 4.5, ahead of the other box's 9.5.
    BoxCollider& near = Box({0, 0, 5});
    Clickable& first = near.object().AddComponent<Clickable>();
    Clickable& off = near.object().AddComponent<Clickable>();
    Clickable& second = near.object().AddComponent<Clickable>();
    first.fail = true; // an exception ends that call only
    off.SetEnabled(false);
    Clickable& behind = Box({0, 0, 10}).object().AddComponent<Clickable>();

    EXPECT_TRUE(Physics::DispatchMouseDown(Ray{Vec3(0), Vec3(0, 0, 1)}));
    EXPECT_EQ(first.clicks, 1);
    EXPECT_EQ(second.clicks, 1);
    EXPECT_EQ(off.clicks, 0);
    EXPECT_EQ(behind.clicks, 0);
    // From x = 5 the ray passes both boxes, whose sides end at x = 0.5.
    EXPECT_FALSE(Physics::DispatchMouseDown(Ray{Vec3(5, 0, 0), Vec3(0, 0, 1)}));
}

} // namespace curbstorm::test
