// The sun's shadow map, in pixels: who casts, at which quality levels, far along the run, and
// without acne or gaps at the casters' feet.
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Screen.h"
#include "engine/scene/World.h"
#include "support/Pixels.h"
#include "support/SceneHelpers.h"
#include "tests/support/GlContext.h"

#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kWidth = 108;
constexpr int kHeight = 192;
// The sun's share of a grey ground's light, in the sum of its channels: the ground in shadow is
// at least this much darker than in the sun.
constexpr int kShadowDepth = 90;

int Brightness(const std::array<int, 3>& c) {
    return c[0] + c[1] + c[2];
}

class ShadowTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = std::make_unique<test::GlContext>(kWidth, kHeight); }
    static void TearDownTestSuite() { context_.reset(); }
    void SetUp() override {
        ASSERT_TRUE(context_->Ok());
        Unbent();
    }
    void TearDown() override {
        test::ClearWorld();
        Quality::SetLevel(Quality::kGood);
        Screen::SetSize(kWidth, kHeight);
        RenderSettings::Current() = RenderSettings{};
    }

    // The ground is one face 40 long: the far road's bend, made for finer meshes, would tilt it
    // away from where the camera's projection puts it.
    static void Unbent() {
        RenderSettings::Current() = RenderSettings{};
        RenderSettings::Current().bend = Vec3(0);
    }

    // The game's camera and a wide grey ground whose top is at y = 0; positions are multiples of
    // 1/256 so that they are exact at z = 50,000 too.
    Camera& Street(float z = 0) {
        camera_ = &test::MakeCamera({0, 1.875f, z - 3.5f}, {12.5f, 0, 0}, "Main");
        camera_->nearClip = 0.1f;
        test::MakeRenderer({0, -0.125f, z + 10}, test::Cube({0.35f, 0.35f, 0.35f, 0}), Lit())
            .transform()
            .SetLocalScale({12, 0.25f, 40});
        return *camera_;
    }
    // A cube of half a unit, its centre at `at`.
    static MeshRenderer& Box(const Vec3& at) {
        MeshRenderer& r = test::MakeRenderer(at, test::Cube({0.8f, 0.2f, 0.1f, 0}), Lit(), "Box");
        r.transform().SetLocalScale(Vec3(0.5f));
        return r;
    }
    // The same cube bent into place by its one bone, its renderer standing elsewhere.
    static MeshRenderer& SkinnedBox(const Vec3& at) {
        SceneObject& bone = World::Get().Create("Bone");
        bone.transform().SetPosition(at);
        bone.transform().SetLocalScale(Vec3(0.5f));
        SceneObject& body = World::Get().Create("Body");
        body.transform().SetPosition(at - Vec3(3, 0, 0));
        auto& skin = body.AddComponent<SkinnedMeshRenderer>();
        skin.mesh = test::Cube({0.8f, 0.2f, 0.1f, 0});
        skin.mesh->joints.assign(skin.mesh->positions.size(), glm::u8vec4(0));
        skin.mesh->weights.assign(skin.mesh->positions.size(), Vec4(1, 0, 0, 0));
        skin.material = Lit();
        skin.bones = {bone.transform()};
        skin.inverseBind = {Mat4(1)};
        return skin;
    }
    static std::shared_ptr<Material> Lit() {
        auto m = test::LitMaterial();
        m->rim = 0;
        return m;
    }
    // Where the sunlight through `point` meets the ground.
    static Vec3 ShadowOf(const Vec3& point) {
        const Vec3 sun = RenderSettings::Current().sunDirection;
        return point - sun * (point.y / sun.y);
    }
    // The ground's brightness at a point of it, in the picture.
    int At(const test::Picture& p, const Vec3& ground) const {
        const Vec3 s = camera_->WorldToScreenPoint(ground);
        const int x = static_cast<int>(s.x);
        const int y = Screen::Height() - 1 - static_cast<int>(s.y);
        return Brightness(p.At(x, y));
    }
    static test::Picture Frame() {
        Renderer::Draw();
        return test::Picture::Grab();
    }
    static test::Picture Draw(int level) {
        Quality::SetLevel(level);
        return Frame();
    }

    Camera* camera_ = nullptr;
    static inline std::unique_ptr<test::GlContext> context_;
};

TEST_F(ShadowTest, ACubeOverTheGroundShadowsItOnlyAtLevelsWithShadows) {
    Street();
    const Vec3 cube(0, 0.875f, 1.5f);
    Box(cube);
    const Vec3 shadow = ShadowOf(cube);
    const Vec3 sunlit = shadow - Vec3(1.25f, 0, 0);
    const test::Picture good = Draw(Quality::kGood);
    for (int level = 0; level < static_cast<int>(Quality::Levels().size()); ++level) {
        const test::Picture p = Draw(level);
        const std::string name = Quality::Levels()[static_cast<size_t>(level)].name;
        if (Quality::Levels()[static_cast<size_t>(level)].shadows) {
            EXPECT_GT(At(p, sunlit) - At(p, shadow), kShadowDepth) << name;
            EXPECT_GT(Renderer::Stats().shadowCasters, 0u) << name;
        } else {
            EXPECT_LE(std::abs(At(p, sunlit) - At(p, shadow)), 6) << name;
            EXPECT_EQ(Renderer::Stats().shadowCasters, 0u) << name;
        }
        // Whether or not the map is drawn, what the sun reaches looks the same.
        EXPECT_LE(std::abs(At(p, sunlit) - At(good, sunlit)), 6) << name;
    }
}

// The caster is a skinned cube whose one bone carries it away from its renderer's own place,
// so its shadow only lands right if the depth pass bends it by its bones.
TEST_F(ShadowTest, OnlyRenderersThatCastShadowsDoSkinnedOnesToo) {
    struct Case {
        const char* name;
        bool skinned;
        bool casts;
    };
    const Case cases[] = {{"plain", false, true},
                          {"plain, not casting", false, false},
                          {"skinned", true, true},
                          {"skinned, not casting", true, false}};
    const Vec3 cube(0, 0.875f, 1.5f);
    for (const Case& c : cases) {
        Street();
        MeshRenderer& caster = c.skinned ? SkinnedBox(cube) : Box(cube);
        caster.castShadows = c.casts;
        const Vec3 shadow = ShadowOf(cube);
        const test::Picture p = Draw(Quality::kBeautiful);
        const int darkening = At(p, shadow - Vec3(1.25f, 0, 0)) - At(p, shadow);
        if (c.casts) {
            EXPECT_GT(darkening, kShadowDepth) << c.name;
        } else {
            EXPECT_LE(std::abs(darkening), 6) << c.name;
        }
        test::ClearWorld();
    }
}

TEST_F(ShadowTest, FarAlongTheRunTheShadowsAreTheSame) {
    const auto scene = [this](float z) {
        Street(z);
        Box({0, 0.875f, z + 1.5f});
        Box({-0.75f, 0.25f, z + 4});
        const test::Picture p = Draw(Quality::kBeautiful);
        test::ClearWorld();
        return p;
    };
    const test::Picture nearOrigin = scene(0);
    const test::Picture farAway = scene(50000);
    EXPECT_LE(nearOrigin.MaxDifference(farAway), 2);
}

TEST_F(ShadowTest, SwitchingLevelsMakesAndDropsTheMapAndAResizeKeepsIt) {
    Street();
    const Vec3 cube(0, 0.875f, 1.5f);
    Box(cube);
    const Vec3 shadow = ShadowOf(cube);
    const Vec3 sunlit = shadow - Vec3(1.25f, 0, 0);
    const test::Picture good = Draw(Quality::kGood);
    const test::Picture beautiful = Draw(Quality::kBeautiful);
    EXPECT_GT(At(beautiful, sunlit) - At(beautiful, shadow), kShadowDepth);
    EXPECT_EQ(Draw(Quality::kGood).MaxDifference(good), 0);
    // A switch that leaves the expensive work for later gets its map on the next frame.
    Quality::SetLevel(Quality::kBeautiful, false);
    EXPECT_EQ(Frame().MaxDifference(beautiful), 0);
    EXPECT_EQ(Draw(Quality::kGood).MaxDifference(good), 0);
    EXPECT_EQ(Draw(Quality::kBeautiful).MaxDifference(beautiful), 0);
    Screen::SetSize(kWidth * 3 / 4, kHeight * 3 / 4);
    const test::Picture smaller = Draw(Quality::kBeautiful);
    EXPECT_EQ(smaller.width, kWidth * 3 / 4);
    EXPECT_GT(At(smaller, sunlit) - At(smaller, shadow), kShadowDepth);
}

// Normal offset and slope bias: however low the sun, ground that nothing shades comes out as it
// does without a map, and a cube standing on it casts right from its foot.
TEST_F(ShadowTest, NoAcneUnderALowSunAndNoGapAtACastersFoot) {
    const float elevations[] = {70, 45, 20, 8};
    for (float degrees : elevations) {
        const float e = degrees * kDegToRad;
        RenderSettings::Current().sunDirection =
            glm::normalize(Vec3(-0.35f * std::cos(e), std::sin(e), -0.94f * std::cos(e)));
        Street();
        const test::Picture good = Draw(Quality::kGood);
        const test::Picture beautiful = Draw(Quality::kBeautiful);
        int most = 0;
        for (int y = kHeight / 2; y < kHeight; ++y) {
            for (int x = 0; x < kWidth; ++x) {
                most = std::max(most, test::Distance(good.At(x, y), beautiful.At(x, y)));
            }
        }
        EXPECT_LE(most, 6) << degrees << " degrees";
        test::ClearWorld();
    }
    Unbent();
    Street();
    // Half a unit wide, a unit high and deep, standing on the ground.
    Box({0, 0.5f, 1.75f}).transform().SetLocalScale({0.5f, 1, 1});
    const Vec3 foot(0.25f + 0.08f, 0, 1.75f); // just off its side that faces away from the sun
    const test::Picture p = Draw(Quality::kBeautiful);
    EXPECT_GT(At(p, foot + Vec3(1.25f, 0, 0)) - At(p, foot), kShadowDepth);
}

} // namespace
