// What a camera draws and in which order, without a GL context.
#include "engine/render/DrawList.h"

#include "engine/scene/SceneObject.h"
#include "support/SceneHelpers.h"
#include "tests/support/CountedAllocations.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

// Places cameras and renderers in the shared world, builds a DrawList from them and checks its
// instances, its batches and its count of culled renderers. The tests make the camera and
// renderers first and then call Build, which takes the camera's view and the renderers registered
// at that moment. Sorting fields, layers and clip rectangles therefore have to be set before
// Build. The world outlives a single test, so TearDown empties it and no renderer leaks into the
// next list.
class DrawListTest : public ::testing::Test {
protected:
    void TearDown() override { test::ClearWorld(); }

    DrawList Build(const Camera& camera) {
        DrawList list;
        list.Build(CameraView::Of(camera), MeshRenderer::All());
        return list;
    }
};

// Two of the six renderers are kept and three are culled. The masked one appears in neither count,
// so CulledCount covers only what the frustum rejects.
TEST_F(DrawListTest, CameraSeesOnlyItsLayersAndItsFrustum) {
    Camera& camera = test::MakeCamera({0, 0, 0});
    // Layer 0 is in the mask for the renderers below that never call SetLayer. Without it they
    // would be masked out, and the frustum would have nothing to reject.
    camera.cullingMask = LayerBit(0) | LayerBit(14);
    auto mesh = test::Cube();
    auto material = test::LitMaterial();
    test::MakeRenderer({0, 0, 10}, mesh, material).object().SetLayer(14);
    test::MakeRenderer({0, 0, 12}, mesh, material).object().SetLayer(5); // masked out
    test::MakeRenderer({0, 0, -10}, mesh, material);                     // behind
    test::MakeRenderer({40, 0, 10}, mesh, material);                     // far to the side
    test::MakeRenderer({0, 0, 500}, mesh, material);                     // past the far plane
    test::MakeRenderer({2.6f, 0, 10}, mesh, material);                   // straddles the edge
    const DrawList list = Build(camera);
    EXPECT_EQ(list.Instances().size(), 2u);
    EXPECT_EQ(list.CulledCount(), 3u);
}

TEST_F(DrawListTest, RepeatedMeshesShareOneInstancedBatch) {
    Camera& camera = test::MakeCamera({0, 0, 0});
    auto cube = test::Cube();
    // The same shape in a separate mesh object: batches go by the mesh pointer, not by equal
    // geometry.
    auto other = test::Cube();
    auto material = test::LitMaterial();
    for (int i = 0; i < 50; ++i) {
        // x runs through -2 to 2 and z from 10 to 59, so the fifty cubes lie at different depths
        // and still have to form one batch.
        test::MakeRenderer({(i % 5) - 2.0f, 0, 10.0f + i}, cube, material);
    }
    // Depth 11 falls inside the range 10 to 59 of the other group. Ordering single renderers
    // strictly by depth would split that group here.
    test::MakeRenderer({0, 1, 11}, other, material);
    const DrawList list = Build(camera);
    ASSERT_EQ(list.Batches().size(), 2u);
    // The group with the nearest member goes first, whole.
    EXPECT_EQ(list.Batches()[0].mesh, cube.get());
    EXPECT_EQ(list.Batches()[0].instanceCount, 50u);
    EXPECT_EQ(list.Batches()[1].instanceCount, 1u);
}

TEST_F(DrawListTest, QueuesOrderOpaqueFrontToBackAndTransparentBackToFront) {
    Camera& camera = test::MakeCamera({0, 0, 0});
    auto lit = test::LitMaterial();
    auto glass = test::FlatMaterial(ShaderKind::Unlit, 3000);
    auto overlay = test::FlatMaterial(ShaderKind::Unlit, 4000);
    // Both the solids and the glass are created in the reverse of their expected order, so
    // creation order alone can't pass. Each has a cube of its own, which keeps the batches
    // unmerged.
    MeshRenderer& farSolid = test::MakeRenderer({0, 0, 30}, test::Cube(), lit);
    MeshRenderer& nearSolid = test::MakeRenderer({0, 0, 5}, test::Cube(), lit);
    MeshRenderer& nearGlass = test::MakeRenderer({0, 0, 6}, test::Cube(), glass);
    MeshRenderer& farGlass = test::MakeRenderer({0, 0, 20}, test::Cube(), glass);
    // At depth 50 the overlay would come first among the transparent ones if only depth counted.
    // Its material's 4000 against 3000 puts it last.
    MeshRenderer& top = test::MakeRenderer({0, 0, 50}, test::Cube(), overlay);
    const DrawList list = Build(camera);
    std::vector<MeshRenderer*> order;
    for (const DrawBatch& b : list.Batches()) {
        order.push_back(b.renderer);
    }
    // By depth this reads 5, 30 for the solids, then 20, 6 for the glass, then the overlay at 50.
    const std::vector<MeshRenderer*> expected{&nearSolid, &farSolid, &farGlass, &nearGlass, &top};
    EXPECT_EQ(order, expected);
    EXPECT_EQ(list.OpaqueBatchCount(), 2u);
}

TEST_F(DrawListTest, OrthographicTransparentGoesBySortingOrderThenEnabling) {
    Camera& camera = test::MakeCamera({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 5;
    auto sprite = test::FlatMaterial(ShaderKind::Sprite);
    auto quad = test::Quad();
    // This quad is a mesh of its own, so it can't join the batch of b and c even though the
    // material is the same.
    MeshRenderer& a = test::MakeRenderer({0, 0, 0}, test::Quad(), sprite, "a");
    MeshRenderer& b = test::MakeRenderer({0, 0, 5}, quad, sprite, "b");
    MeshRenderer& c = test::MakeRenderer({0, 0, -5}, quad, sprite, "c");
    // Seen from z -10 the distances are 10 for a, 15 for b and 5 for c. Back to front would give
    // b, a, c; the sorting order gives b, c, a, and brings b and c next to each other.
    a.sortingOrder = 2;
    b.sortingOrder = 1;
    c.sortingOrder = 1;
    const DrawList list = Build(camera);
    // b and c merge into one batch (same mesh and material, adjacent); a comes after.
    ASSERT_EQ(list.Batches().size(), 2u);
    // The two share sorting order 1, so b leads because it was enabled before c.
    EXPECT_EQ(list.Batches()[0].renderer, &b);
    EXPECT_EQ(list.Batches()[0].instanceCount, 2u);
    EXPECT_EQ(list.Batches()[1].renderer, &a);
}

TEST_F(DrawListTest, ClippedRenderersAreNeverMerged) {
    Camera& camera = test::MakeCamera({0, 0, -10});
    auto sprite = test::FlatMaterial(ShaderKind::Sprite);
    auto quad = test::Quad();
    // The two quads share mesh and material, and only this clip rectangle is left to keep them in
    // separate batches.
    test::MakeRenderer({0, 0, 0}, quad, sprite).clipRect = Rect{-1, -1, 2, 2};
    test::MakeRenderer({0.2f, 0, 0}, quad, sprite);
    EXPECT_EQ(Build(camera).Batches().size(), 2u);
}

// At z = 50,000 a float has 4 mm steps; relative to the camera the matrix is small and exact.
TEST_F(DrawListTest, InstanceMatricesAreRelativeToTheCamera) {
    Camera& camera = test::MakeCamera({1.5f, 1.89f, 50000.0f});
    test::MakeRenderer({1.25f, 0.5f, 50003.6f}, test::Cube(), test::LitMaterial());
    const DrawList list = Build(camera);
    ASSERT_EQ(list.Instances().size(), 1u);
    const InstanceData& d = list.Instances()[0];
    // The positions are rounded to float first, as the scene stores them, and then subtracted in
    // double. The expected value thus carries the rounding of the inputs but adds none of its own.
    const Vec3 expected =
        Vec3(DVec3(Vec3(1.25f, 0.5f, 50003.6f)) - DVec3(Vec3(1.5f, 1.89f, 50000.0f)));
    // The fourth component of each row holds the translation along one axis.
    EXPECT_FLOAT_EQ(d.rows[0].w, expected.x);
    EXPECT_FLOAT_EQ(d.rows[1].w, expected.y);
    EXPECT_FLOAT_EQ(d.rows[2].w, expected.z);
    // Floats near 50,000 are 1/256 apart, so 50003.6 is held as 50003.6015625 and the difference
    // is 3.6015625, inside the tolerance.
    EXPECT_NEAR(d.rows[2].w, 3.6f, 0.004f);
}

} // namespace

using DrawListAllocations = test_support::CountedAllocations<DrawListTest>;

// A frame's list is built anew each frame; one like the last must not allocate.
TEST_F(DrawListAllocations, AFrameLikeTheLastAllocatesNothing) {
    Camera& camera = test::MakeCamera({0, 0, 0});
    const auto meshes = {test::Cube(), test::Cube(), test::Quad()};
    const auto materials = {test::LitMaterial(), test::FlatMaterial(ShaderKind::Unlit, 3000)};
    float z = 5;
    for (const auto& mesh : meshes) {
        for (const auto& material : materials) {
            // z keeps growing across all three loops, from 5 to 39.5 in steps of 1.5, so the 24
            // renderers have 24 different depths.
            for (int i = 0; i < 4; ++i, z += 1.5f) {
                test::MakeRenderer({i - 2.0f, 0, z}, mesh, material);
            }
        }
    }
    // The view and the renderer vector are made once, outside the counted stretch, so that only
    // Build itself is measured.
    const CameraView view = CameraView::Of(camera);
    const std::vector<MeshRenderer*> renderers = MeshRenderer::All();
    DrawList list;
    list.Build(view, renderers);
    const size_t seen = list.Instances().size();
    // Most of the 24 must be in view, or a nearly empty list would pass without having needed any
    // storage.
    ASSERT_GT(seen, 20u);
    const long before = Allocations();
    // The same list object is built again. The first Build was free to grow its storage, and this
    // one has to manage with what is there.
    list.Build(view, renderers);
    EXPECT_EQ(Allocations() - before, 0);
    EXPECT_EQ(list.Instances().size(), seen);
}
