// Meshes and textures outlive a GL context: in the next one they are uploaded again, and the
// names they held, which may by then belong to other objects, are neither used nor deleted.
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "support/Pixels.h"
#include "support/SceneHelpers.h"
#include "tests/support/GlContext.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 64;
constexpr int kHeight = 64;

test::Picture DrawCubeAt(float z, const std::shared_ptr<Mesh>& cube) {
    RenderSettings::Current() = RenderSettings{};
    test::MakeCamera({0, 0, 0});
    test::MakeRenderer({0, 0, z}, cube, test::LitMaterial());
    Renderer::Draw();
    test::Picture picture = test::Picture::Grab();
    test::ClearWorld();
    return picture;
}

} // namespace

TEST(ContextTest, AMeshFromAnEarlierContextIsDrawnAgainAndLeavesTheNewObjectsAlone) {
    auto cube = test::Cube({0.9f, 0.1f, 0.1f, 0});
    test::Picture first;
    {
        test::GlContext context(kWidth, kHeight);
        ASSERT_TRUE(context.Ok());
        first = DrawCubeAt(3, cube);
    }
    test::GlContext context(kWidth, kHeight);
    ASSERT_TRUE(context.Ok());
    // A mesh of the new context takes the first names again.
    auto other = test::Cube({0.1f, 0.1f, 0.9f, 0});
    const test::Picture blue = DrawCubeAt(3, other);
    EXPECT_EQ(DrawCubeAt(3, cube).MaxDifference(first), 0);
    cube.reset(); // its old names are not deleted from under the new mesh
    EXPECT_EQ(DrawCubeAt(3, other).MaxDifference(blue), 0);
    EXPECT_GT(blue.MaxDifference(first), 100) << "the two cubes differ in colour";
}
