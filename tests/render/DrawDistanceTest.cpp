// How far the fogged world is drawn: "Poor" draws it a share of the fog's length, and the fog
// ends there; every level leaves out what lies wholly past the fog's end.
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "support/Pixels.h"
#include "support/SceneHelpers.h"
#include "tests/support/GlContext.h"

#include <cmath>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 192;

std::array<int, 3> Srgb(const Color& c) {
    return {static_cast<int>(std::lround(c.r * 255)), static_cast<int>(std::lround(c.g * 255)),
            static_cast<int>(std::lround(c.b * 255))};
}

class DrawDistanceTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = std::make_unique<test::GlContext>(kWidth, kHeight); }
    static void TearDownTestSuite() { context_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(context_->Ok());
        RenderSettings::Current() = RenderSettings{};
        Camera& camera = test::MakeCamera({0, 0, 0});
        camera.farClip = 400;
    }
    void TearDown() override {
        test::ClearWorld();
        Quality::SetLevel(Quality::kGood);
    }

    // A wall across the view, `ahead` away; fogged unless told otherwise.
    static MeshRenderer& Wall(float ahead, bool fogged = true) {
        auto material = test::LitMaterial();
        material->fog = fogged;
        MeshRenderer& r =
            test::MakeRenderer({0, 0, ahead}, test::Cube({0.9f, 0.1f, 0.1f, 0}), material);
        r.transform().SetLocalScale(Vec3(ahead, ahead, 1));
        return r;
    }
    static test::Picture Draw() {
        Renderer::Draw();
        return test::Picture::Grab();
    }

    static inline std::unique_ptr<test::GlContext> context_;
};

// A wall just short of Poor's cut, a small unfogged cube beyond it and a far wall behind them:
// Poor submits only the first two, and has the first in the fog's colour already, so that what
// crosses the cut cannot pop in. Good and Beautiful submit all three.
TEST_F(DrawDistanceTest, PoorDrawsTheFoggedWorldOnlyAsFarAsItsFogReaches) {
    const float fogEnd = RenderSettings::Current().fogEnd;
    const float cut = Quality::Levels()[Quality::kPoor].fogReach * fogEnd;
    ASSERT_GT(cut, RenderSettings::Current().fogStart);
    ASSERT_LT(cut + 10, fogEnd);
    Wall(cut - 0.4f).transform().SetLocalScale(Vec3(0.2f * cut, 0.2f * cut, 0.2f));
    Wall(cut + 5, false).transform().SetLocalScale(Vec3(1));
    Wall(fogEnd - 5);
    const auto horizon = Srgb(RenderSettings::Current().horizon);
    const test::Picture good = Draw();
    EXPECT_EQ(Renderer::Stats().instances, 3u);
    EXPECT_GT(test::Distance(good.At(kWidth / 2, kHeight / 2), horizon), 20)
        << "at Good the fog has not yet hidden what stands at Poor's cut";
    Quality::SetLevel(Quality::kPoor);
    const test::Picture poor = Draw();
    EXPECT_EQ(Renderer::Stats().instances, 2u) << "the far wall is not submitted";
    EXPECT_LE(test::Distance(poor.At(kWidth / 2, kHeight / 2), horizon), 10)
        << "what stands at the cut is already in the fog's colour";
    Quality::SetLevel(Quality::kBeautiful);
    Draw();
    EXPECT_EQ(Renderer::Stats().instances, 3u);
}

// A scene with a long fog, as the editor's, keeps Poor's share of it rather than the run's 50.
TEST_F(DrawDistanceTest, PoorsReachFollowsTheScenesFog) {
    RenderSettings::Current().fogStart = 400;
    RenderSettings::Current().fogEnd = 1800;
    Wall(300);
    Quality::SetLevel(Quality::kPoor);
    Draw();
    EXPECT_EQ(Renderer::Stats().instances, 1u);
}

// A fogged wall past the fog's end is left out at every level; an unfogged one, and anything an
// orthographic camera sees, is drawn as far as the far plane.
TEST_F(DrawDistanceTest, WhatTheFogHasWhollyHiddenIsLeftOutAndTheRestKeepsTheFarPlane) {
    const float fogEnd = RenderSettings::Current().fogEnd;
    Wall(fogEnd + 30);
    Wall(300, false);
    for (const int level : {Quality::kPoor, Quality::kGood, Quality::kBeautiful}) {
        Quality::SetLevel(level);
        Draw();
        EXPECT_EQ(Renderer::Stats().instances, 1u) << Quality::Levels()[level].name;
    }
    test::ClearWorld();
    Camera& screen = test::MakeCamera({0, 0, 0});
    screen.orthographic = true;
    screen.orthographicSize = 1;
    screen.farClip = 400;
    test::MakeRenderer({0, 0, 300}, test::Cube(), test::LitMaterial());
    Quality::SetLevel(Quality::kPoor);
    Draw();
    EXPECT_EQ(Renderer::Stats().instances, 1u);
}

} // namespace
