// Skinned meshes bend on the GPU by their bones, relative to the camera.
#include "engine/render/Renderer.h"
#include "engine/scene/World.h"
#include "support/Pixels.h"
#include "support/SceneHelpers.h"
#include "tests/support/GlContext.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kSize = 64;

class SkinningTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = std::make_unique<test::GlContext>(kSize, kSize); }
    static void TearDownTestSuite() { context_.reset(); }
    void SetUp() override { ASSERT_TRUE(context_->Ok()); }
    void TearDown() override { test::ClearWorld(); }

    static inline std::unique_ptr<test::GlContext> context_;
};

// A quad whose left half follows bone 0 and right half bone 1, at z = 50,000 to show that
// bones are taken relative to the camera too.
TEST_F(SkinningTest, VerticesFollowTheirBones) {
    constexpr float z = 50000;
    Camera& camera = test::MakeCamera({0, 0, z - 4}, {0, 0, 0});
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = colors::kBlack;
    auto mesh = test::Quad({1, 1, 1, 1});
    mesh->joints = {{0, 0, 0, 0}, {0, 0, 0, 0}, {1, 0, 0, 0}, {1, 0, 0, 0}};
    mesh->weights.assign(4, Vec4(1, 0, 0, 0));
    auto material = test::FlatMaterial(ShaderKind::Unlit, 2000);
    material->blend = BlendMode::Opaque;
    SceneObject& model = World::Get().Create("Model");
    model.transform().SetPosition({0, 0, z});
    SceneObject& left = World::Get().Create("Left", &model.transform());
    SceneObject& right = World::Get().Create("Right", &model.transform());
    SceneObject& skinObject = World::Get().Create("Skin", &model.transform());
    auto& skin = skinObject.AddComponent<SkinnedMeshRenderer>();
    skin.mesh = mesh;
    skin.material = material;
    skin.bones = {left.transform(), right.transform()};
    // Both bones stand at the model's origin in the bind pose.
    skin.inverseBind = {Mat4(1), Mat4(1)};
    // Unmoved: the quad as modelled, centred.
    Renderer::Draw();
    const test::Picture rest = test::Picture::Grab();
    EXPECT_EQ(rest.At(kSize / 2, kSize / 2)[0], 255);
    // The right bone rises by a unit: the right edge lifts, the left stays.
    right.transform().Translate({0, 1.0f, 0});
    Renderer::Draw();
    const test::Picture bent = test::Picture::Grab();
    const int pixelsPerUnit = static_cast<int>(kSize / (2 * 4 * std::tan(22.5f * kDegToRad)));
    const int rightEdge = kSize / 2 + pixelsPerUnit / 2 - 2;
    const int leftEdge = kSize / 2 - pixelsPerUnit / 2 + 2;
    const int bottom = kSize / 2 + pixelsPerUnit / 2 - 2; // rows grow downwards
    EXPECT_EQ(bent.At(leftEdge, kSize / 2)[0], 255) << "the left stays";
    EXPECT_EQ(bent.At(rightEdge, bottom)[0], 0) << "the right corner has left its place";
    EXPECT_EQ(bent.At(rightEdge, kSize / 2 - pixelsPerUnit / 2 - 4)[0], 255) << "and stands higher";
}

} // namespace
