// Counts the process's allocations around queries; Bullet's own allocations count too.
#include "PhysicsScene.h"
#include "engine/scene/SceneObject.h"
#include "tests/support/CountedAllocations.h"

#include <vector>

namespace curbstorm::test {

namespace {

using AllocationTest = test_support::CountedAllocations<PhysicsScene>;

} // namespace

TEST_F(AllocationTest, QueriesAllocateNothingOnceWarm) {
    // The boxes stand in ten columns, x from 0 to 9, at z from 0 to 398, spread over layers 0 to
    // 2.
    for (int i = 0; i < 200; ++i) {
        Box({static_cast<float>(i % 10), 0, static_cast<float>(i) * 2}, Vec3(0.8f), i % 3);
    }
    Floor({0, -1, 0}).transform().SetLocalScale({20, 1, 400});
    BoxCollider& mover = Box({0, 0, 0});
    std::vector<RaycastHit> hits;
    std::vector<Collider*> found;
    // Room is reserved up front, so growth of the result vectors cannot show up in the count.
    hits.reserve(512);
    found.reserve(512);
    RaycastHit hit;
    auto queries = [&](int frame) {
        // Moving a collider each frame makes the queries deal with a changed scene and not a still
        // one.
        mover.transform().SetPosition({0, 0, static_cast<float>(frame)});
        const Vec3 origin(frame % 10, 0.3f, 0);
        Physics::Raycast(origin, Vec3(0, 0, 1), 1000, Physics::kAllLayers, hit);
        Physics::Raycast(origin, Vec3(0, -1, 0), 5, Physics::LayerBit(0), hit);
        Physics::RaycastAll(Ray{origin, Vec3(0, 0, 1)}, hits);
        Physics::OverlapSphere(Vec3(frame % 10, 0, frame), 3, Physics::kAllLayers, found);
        Physics::CheckSphere(Vec3(0, 0, frame), 1);
    };
    // Frame 0 runs before the count starts, so buffers that grow on first use are left out.
    queries(0);
    const long before = Allocations();
    for (int frame = 1; frame < 100; ++frame) {
        queries(frame);
    }
    EXPECT_EQ(Allocations() - before, 0);
    EXPECT_FALSE(hits.empty());
    // The count itself works.
    const long counted = Allocations();
    // Asking for 1,024 entries exceeds the 512 reserved, so at least one allocation must be
    // counted.
    hits.shrink_to_fit();
    hits.reserve(1024);
    EXPECT_GT(Allocations(), counted);
}

} // namespace curbstorm::test
