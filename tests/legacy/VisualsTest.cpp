// The small scene behaviours: texture scrolling, the pickup bob and the sprite fade.
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "run/MeshFloat.h"
#include "run/ScrollTexture.h"
#include "run/SeaShimmer.h"
#include "run/legacy/TweenTKAlpha.h"

#include <gtest/gtest.h>

namespace {

// Runs one frame by hand. The clock is set first so that start and update both see this frame's
// length, and start comes before update so that a component added since the last call is started
// before it is updated.
void Frame(float seconds) {
    engine::Time::BeginFrame(seconds);
    engine::World::Get().RunStart();
    engine::World::Get().RunUpdate();
}

class Visuals : public ::testing::Test {
protected:
    void TearDown() override {
        // The world is shared by all the tests here, so the root is destroyed and the destruction
        // carried out before the next one makes its own.
        engine::Destroy(*root);
        engine::World::Get().RunDestruction();
    }
    engine::SceneObject* root = &engine::World::Get().Create("Root");
};

TEST_F(Visuals, ScrollingWrapsAndKeepsCopiesApart) {
    auto& renderer = root->AddComponent<engine::MeshRenderer>();
    const auto shared = std::make_shared<engine::Material>();
    renderer.material = shared;
    auto& scroll = root->AddComponent<ScrollTexture>();
    scroll.meshRenderer = &renderer;
    Frame(0.016f);
    EXPECT_NEAR(scroll.offset, 0.8f, 1e-5f);
    Frame(0.016f);
    // The first frame moved the offset by 0.8, so the second takes it to 1.6, which wraps to 0.6.
    EXPECT_NEAR(scroll.offset, 0.6f, 1e-4f);
    // The renderer now holds a material of its own. Scrolling the shared one would move the
    // texture of everything else drawn with it.
    EXPECT_NE(renderer.material, shared);
    EXPECT_NEAR(renderer.material->textureOffset.y, 0.6f, 1e-4f);
    EXPECT_EQ(shared->textureOffset, engine::Vec2(0));
}

TEST_F(Visuals, PickupBobsOnlyAfterTwoSecondsWhereverItStands) {
    root->transform().SetPosition(engine::Vec3(1, 10, 5));
    engine::SceneObject& model = engine::World::Get().Create("Model", &root->transform());
    model.transform().SetLocalPosition(engine::Vec3(0, 0.5f, 0));
    auto& bob = model.AddComponent<MeshFloat>();
    // Nineteen frames of 0.1 s come to 1.9 s, just short of the two seconds, so the model must
    // still stand at 10 + 0.5.
    for (int i = 0; i < 19; ++i) {
        Frame(0.1f);
        ASSERT_EQ(model.transform().Position(), engine::Vec3(1, 10.5f, 5)) << i;
    }
    root->transform().SetPosition(engine::Vec3(1, 20, 80)); // placed again, on a hill
    Frame(0.1f);
    // The base is the root's new height plus the local 0.5. A bob around a remembered world
    // position would still be near 10.5. The behaviour's own clock is used because adding 0.1f
    // twenty times is not exactly 2.
    const float expected =
        20.5f + std::sin(bob.ActiveTime() * MeshFloat::Speed) * MeshFloat::Height;
    EXPECT_NEAR(model.transform().Position().y, expected, 1e-4f);
    EXPECT_NEAR(model.transform().Position().z, 80, 1e-4f);
}

TEST_F(Visuals, FadeOfNoDurationSetsItsEndAtOnce) {
    auto& sprite = root->AddComponent<engine::Sprite>();
    TweenTKAlpha& fade = TweenTKAlpha::Begin(*root, 0, 0.25f);
    // No frame has run yet, so Begin itself must have set the alpha.
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 0.25f);
    EXPECT_FALSE(fade.Enabled());
    TweenTKAlpha::Begin(*root, 1, 0.25f, 1.0f);
    Frame(0.25f);
    Frame(0.25f);
    // Half of the one second has gone: 0.25 + 0.75 * 0.5 = 0.625.
    EXPECT_NEAR(sprite.GetColor().a, 0.625f, 1e-5f);
    // These two frames bring the total to 1.1 s, past the end, and the alpha must stop at exactly
    // 1.
    Frame(0.3f);
    Frame(0.3f);
    EXPECT_FLOAT_EQ(sprite.GetColor().a, 1.0f);
    EXPECT_FALSE(fade.Enabled());
}

TEST_F(Visuals, OnlySeaTilesGetOneScrollingSheet) {
    EXPECT_FALSE(SeaShimmer::Dress(*root, "Env/SkateTiles/Tile_Grass_Hills"));
    EXPECT_TRUE(root->transform().Children().empty());
    ASSERT_TRUE(SeaShimmer::Dress(*root, "Env/SkateTiles/Tile_Grass_Sea"));
    // A tile already dressed is refused, so the child count below stays at one.
    EXPECT_FALSE(SeaShimmer::Dress(*root, "Env/SkateTiles/Tile_Grass_Sea"));
    ASSERT_EQ(root->transform().Children().size(), 1u);
    engine::SceneObject& sheet = root->transform().Children().front()->object();
    auto* scroll = sheet.GetComponent<ScrollTexture>();
    ASSERT_NE(scroll, nullptr);
    EXPECT_EQ(scroll->meshRenderer.Get(), sheet.GetComponent<engine::MeshRenderer>());
    const auto& positions = scroll->meshRenderer->mesh->positions;
    for (const engine::Vec3& p : positions) {
        EXPECT_GE(std::abs(p.x), 2.7f); // off the walk, where the water is
    }
    Frame(0.5f);
    EXPECT_NE(scroll->meshRenderer->material->textureOffset.y, 0);
}

} // namespace
