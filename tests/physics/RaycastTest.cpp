/*
 * Checks what a ray reports: the nearest collider, point, normal and distance, and what it has to
 * pass by. Each test places colliders through the fixture and queries them straight away, without
 * running a frame, so changes to transforms, shapes, layers and activity must be seen by the very
 * next query. Expected distances follow from the position less half the size, as 5 - 0.5 = 4.5 for
 * a unit box at z = 5.
 */
#include "PhysicsScene.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace curbstorm::test {

namespace {

using RaycastTest = PhysicsScene;

constexpr float kTolerance = 1e-4f;

} // namespace

TEST_F(RaycastTest, NearestHitGivesPointNormalDistanceAndTransform) {
    BoxCollider& far = Box({0, 0, 10});
    BoxCollider& near = Box({0, 0, 5});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0, 0.2f, 0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider.Get(), &near);
    EXPECT_EQ(hit.transform.Get(), &near.transform());
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
    EXPECT_NEAR(hit.point.z, 4.5f, kTolerance);
    EXPECT_NEAR(hit.point.y, 0.2f, kTolerance);
    EXPECT_NEAR(hit.normal.z, -1, kTolerance);

    // The front face is at 4.5, so a reach of 4.4 ends just short of it.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), kForward, 4.4f));
    std::vector<RaycastHit> hits;
    ASSERT_EQ(Physics::RaycastAll(Ray{Vec3(0), kForward}, hits), 2u);
    // The far box was made first, so this order comes from distance and not from creation.
    EXPECT_EQ(hits[0].collider.Get(), &near);
    EXPECT_EQ(hits[1].collider.Get(), &far);
    EXPECT_NEAR(hits[1].distance, 9.5f, kTolerance);
}

TEST_F(RaycastTest, DirectionNeedNotBeUnitAndZeroDirectionMisses) {
    Box({0, 0, 5});
    RaycastHit hit;
    // Distance is in world units, not in multiples of the direction: 4.5, where an unnormalised
    // direction of length 7 would give about 0.64.
    ASSERT_TRUE(Physics::Raycast(Vec3(0), Vec3(0, 0, 7), 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);
    EXPECT_FALSE(Physics::Raycast(Vec3(0), Vec3(0), 100, Physics::kAllLayers, hit));
    EXPECT_FALSE(Physics::Raycast(Vec3(0), kForward, 0));
}

TEST_F(RaycastTest, RayFromInsideSkipsThatColliderOnly) {
    struct Case {
        const char* name;
        bool sphere;
        float x;
    };
    // Objects of the first pass stay until teardown, so the sphere case stands at x = 10, clear of
    // the box case.
    for (const Case& c : {Case{"box", false, 0}, Case{"sphere", true, 10}}) {
        SCOPED_TRACE(c.name);
        Collider& inside =
            c.sphere ? static_cast<Collider&>(Sphere({c.x, 0, 0}, 2)) : Box({c.x, 0, 0}, Vec3(4));
        BoxCollider& beyond = Box({c.x, 0, 10});
        RaycastHit hit;
        // The start at z = 1 is inside the shape, which spans -2 to 2. Its far wall at z = 2 must
        // not count as a hit, so the ray goes on to the box beyond.
        ASSERT_TRUE(Physics::Raycast(Vec3(c.x, 0, 1), kForward, 100, Physics::kAllLayers, hit));
        EXPECT_EQ(hit.collider.Get(), &beyond);
        // From outside the same collider is hit.
        ASSERT_TRUE(Physics::Raycast(Vec3(c.x, 0, -5), kForward, 100, Physics::kAllLayers, hit));
        EXPECT_EQ(hit.collider.Get(), &inside);
        // From -5 to the near side at -2.
        EXPECT_NEAR(hit.distance, 3, kTolerance);
    }
}

TEST_F(RaycastTest, MeshFrontFacesOnly) {
    MeshCollider& floor = Floor({0, 1, 0});
    RaycastHit hit;
    // With x = z the ray lands exactly on the edge that the floor's two triangles share, so a gap
    // between them would show here.
    ASSERT_TRUE(Physics::Raycast(Vec3(0.5f, 3, 0.5f), kDown, 10, Physics::kAllLayers, hit));
    EXPECT_EQ(hit.collider.Get(), &floor);
    EXPECT_NEAR(hit.distance, 2, kTolerance);
    EXPECT_NEAR(hit.normal.y, 1, kTolerance);
    // From below, the ray meets the back of the same triangles and passes through.
    EXPECT_FALSE(Physics::Raycast(Vec3(0.5f, -3, 0.5f), Vec3(0, 1, 0), 10));
}

TEST_F(RaycastTest, LayerMasks) {
    struct Case {
        int layer;
        uint32_t mask;
        bool hits;
    };
    // Layer 31 takes the top bit of the 32-bit mask. The ignore layer is left out of the default
    // mask but is found when all layers are asked for.
    const Case cases[] = {
        {14, Physics::LayerBit(14), true},
        {14, Physics::LayerBit(0) | Physics::LayerBit(15), false},
        {Physics::kIgnoreRaycastLayer, Physics::kDefaultRaycastLayers, false},
        {Physics::kIgnoreRaycastLayer, Physics::kAllLayers, true},
        {31, Physics::LayerBit(31), true},
        {0, Physics::kDefaultRaycastLayers, true},
    };
    BoxCollider& box = Box({0, 0, 5});
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "layer " << c.layer << " mask " << c.mask);
        box.object().SetLayer(c.layer); // a layer set between queries counts
        EXPECT_EQ(Physics::Raycast(Vec3(0), kForward, 100, c.mask), c.hits);
        std::vector<Collider*> found;
        EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 0.1f, c.mask, found), c.hits ? 1u : 0u);
    }
}

TEST_F(RaycastTest, MovedTransformAndChangedShapeCountAtOnce) {
    SceneObject& root = Object({0, 0, 0});
    // The child's collider is placed through its parent, so moving the root must move the box as
    // well.
    SceneObject& child = Object({0, 0, 5}, 0, &root.transform());
    BoxCollider& box = child.AddComponent<BoxCollider>();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);

    root.transform().SetPosition({3, 0, 0}); // the parent moves, no frame passes
    // The box now spans x from 2.5 to 3.5, and nothing may remain at its old place.
    EXPECT_FALSE(Physics::Raycast(Vec3(0), kForward, 100));
    ASSERT_TRUE(Physics::Raycast(Vec3(3, 0, 0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 4.5f, kTolerance);

    // Half the new depth is 2.5, so the front face comes to 5 - 2.5 = 2.5; moving the centre by 1
    // then puts it at 3.5.
    box.size = Vec3(1, 1, 5);
    ASSERT_TRUE(Physics::Raycast(Vec3(3, 0, 0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 2.5f, kTolerance);
    box.center = Vec3(0, 0, 1);
    ASSERT_TRUE(Physics::Raycast(Vec3(3, 0, 0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 3.5f, kTolerance);
}

// Pieces show ahead and go behind, as a run's tiles do; each ray still finds its lane's next one.
TEST_F(RaycastTest, AStreamedCourseIsFoundWholeAsItsPiecesComeAndGo) {
    constexpr int kPieces = 240;
    constexpr int kInSight = 24;
    constexpr int kLanes = 3;
    constexpr float kSpacing = 4;
    std::vector<BoxCollider*> pieces;
    for (int i = 0; i < kPieces; ++i) {
        pieces.push_back(&Box({static_cast<float>(i % kLanes - 1), 0, i * kSpacing}));
        pieces.back()->object().SetActive(i < kInSight);
    }
    RaycastHit hit;
    // The pieces in sight are those from first up to first + kInSight - 1. Each step hides the one
    // just behind and shows one at the far end, so colliders leave and join between queries.
    for (int first = 1; first + kInSight <= kPieces; ++first) {
        pieces[static_cast<size_t>(first - 1)]->object().SetActive(false);
        pieces[static_cast<size_t>(first + kInSight - 1)]->object().SetActive(true);
        for (int lane = 0; lane < kLanes; ++lane) {
            // The first piece at or after first that lies in this lane. For first = 4 and lane 0:
            // (0 - 1 + 3) % 3 = 2, so next = 6, and 6 % 3 is lane 0 again.
            const int next = first + (lane - first % kLanes + kLanes) % kLanes;
            // One unit before the centre of piece first, so the start is outside its box, which
            // begins half a unit before the centre.
            const Vec3 from(static_cast<float>(lane - 1), 0, first * kSpacing - 1);
            ASSERT_TRUE(Physics::Raycast(from, kForward, 1000, Physics::kAllLayers, hit));
            ASSERT_EQ(hit.collider.Get(), pieces[static_cast<size_t>(next)])
                << "from piece " << first << " in lane " << lane;
        }
    }
    // The last 24 pieces are still active, and 24 / 3 = 8 of them stand in the middle lane.
    std::vector<RaycastHit> hits;
    EXPECT_EQ(Physics::RaycastAll(Ray{Vec3(0, 0, 0), kForward}, hits),
              static_cast<size_t>(kInSight / kLanes));
}

TEST_F(RaycastTest, ScaleAndRotationShapeBoxesSpheresAndMeshes) {
    BoxCollider& box = Box({0, 0, 10}, Vec3(1, 1, 2));
    box.center = Vec3(0, 0, 0.5f);
    box.transform().SetLocalScale({2, 1, 3});
    // Scaled: z from 10 + 1.5 - 3 to 10 + 1.5 + 3; then turned a quarter about y, so z spans x's.
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 8.5f, kTolerance);
    // After the turn the depth comes from the scaled width, 1 * 2 = 2, so the front face is at 10
    // - 1 = 9. The box spans x from -1.5 to 4.5, between the next two rays' misses and hits.
    box.transform().SetLocalEulerAngles({0, 90, 0});
    ASSERT_TRUE(Physics::Raycast(Vec3(0), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.distance, 9, kTolerance);
    EXPECT_TRUE(Physics::Raycast(Vec3(-1.4f, 0, 0), kForward, 100)); // centre moved to x = +1.5
    EXPECT_FALSE(Physics::Raycast(Vec3(-1.6f, 0, 0), kForward, 100));

    SphereCollider& sphere = Sphere({20, 0, 10}, 1);
    sphere.transform().SetLocalScale({1, 3, 1}); // the largest axis sets the radius
    ASSERT_TRUE(Physics::Raycast(Vec3(20, 0, 0), kForward, 100, Physics::kAllLayers, hit));
    // The radius is 1 * 3, so the near side is at 10 - 3 = 7.
    EXPECT_NEAR(hit.distance, 7, kTolerance);

    MeshCollider& floor = Floor({40, 0, 0});
    floor.transform().SetLocalScale({3, 1, 3});
    // Scaled by 3, the floor reaches from x = 37 to 43: 42.5 is on it and 43.5 is off.
    EXPECT_TRUE(Physics::Raycast(Vec3(42.5f, 1, 2.5f), kDown, 2));
    EXPECT_FALSE(Physics::Raycast(Vec3(43.5f, 1, 0), kDown, 2));
    floor.transform().SetLocalEulerAngles({0, 0, 45}); // tilted: the normal leans with it
    ASSERT_TRUE(Physics::Raycast(Vec3(40, 1, 0), kDown, 2, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.normal.x, -std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(hit.normal.y, std::sqrt(0.5f), 1e-3f);
}

TEST_F(RaycastTest, PreciseFarFromTheOrigin) {
    constexpr float kFar = 50000;
    // Near 50000 neighbouring floats are about 0.004 apart, so this allows little more than two
    // such steps.
    constexpr float kPrecision = 0.01f;
    // Spans y from 0 to 0.5; the first ray runs at 0.05, just above the bottom.
    Box({0, 0.25f, kFar}, Vec3(2, 0.5f, 2));
    Floor({4, 0.3f, kFar}).transform().SetLocalScale({2, 1, 40});
    RaycastHit hit;
    ASSERT_TRUE(
        Physics::Raycast(Vec3(0, 0.05f, kFar - 10), kForward, 100, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.z, kFar - 1, kPrecision);
    EXPECT_NEAR(hit.distance, 9, kPrecision);
    ASSERT_TRUE(
        Physics::Raycast(Vec3(0.3f, 0.55f, kFar + 0.7f), kDown, 2, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, kPrecision);
    // The floor is stretched to 40 units either way along z, so the hit lies far from its centre
    // as well as from the origin: 0.55 - 0.3 = 0.25 down.
    ASSERT_TRUE(
        Physics::Raycast(Vec3(4.5f, 0.55f, kFar + 31.3f), kDown, 2, Physics::kAllLayers, hit));
    EXPECT_NEAR(hit.point.y, 0.3f, kPrecision);
    EXPECT_NEAR(hit.distance, 0.25f, kPrecision);
}

TEST_F(RaycastTest, BadMeshIsLeftOutWithAnError) {
    auto mesh = std::make_shared<CollisionMesh>();
    mesh->vertices = {{0, 0, 0}, {1, 0, 0}};
    // Index 7 points past the two vertices.
    mesh->indices = {0, 1, 7};
    MeshCollider& collider = Object({0, 0, 0}).AddComponent<MeshCollider>();
    collider.mesh = mesh;
    Object({0, 0, 0}).AddComponent<MeshCollider>(); // no mesh yet
    // Read after both colliders are set up, so the one error expected has to come from the query.
    // The collider with no mesh adds none.
    const uint64_t errors = Log::ErrorCount();
    EXPECT_FALSE(Physics::Raycast(Vec3(0.5f, 1, 0), kDown, 2));
    EXPECT_EQ(Log::ErrorCount(), errors + 1);
    // The same ray now hits, so the bad mesh does not keep sound ones from being found.
    Floor({0, 0, 0});
    EXPECT_TRUE(Physics::Raycast(Vec3(0.5f, 1, 0), kDown, 2));
}

} // namespace curbstorm::test
