// Pixels of simple scenes through the whole renderer, on the software GL of the test machine.
#include "engine/render/FirstUses.h"
#include "engine/render/Lines.h"
#include "engine/render/Model.h"
#include "engine/render/RenderSettings.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Quality.h"
#include "engine/scene/World.h"
#include "support/GlbWriter.h"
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

class RenderTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() { context_ = std::make_unique<test::GlContext>(kWidth, kHeight); }
    static void TearDownTestSuite() { context_.reset(); }
    void SetUp() override { ASSERT_TRUE(context_->Ok()); }
    void TearDown() override {
        test::ClearWorld();
        Quality::SetLevel(1);
    }

    // The game's camera: 1.89 up, 3.6 behind, pitched 12.5 degrees down.
    static Camera& GameCamera(float z = 0) {
        return test::MakeCamera({0, 1.89f, z - 3.6f}, {12.5f, 0, 0}, "Main");
    }
    static test::Picture Draw() {
        Renderer::Draw();
        return test::Picture::Grab();
    }

    static inline std::unique_ptr<test::GlContext> context_;
};

TEST_F(RenderTest, SkyGradesFromZenithToHorizonBehindALitCube) {
    GameCamera();
    test::MakeRenderer({0, 0.5f, 2}, test::Cube({0.8f, 0.05f, 0.05f, 0}), test::LitMaterial());
    const test::Picture p = Draw();
    const auto top = p.At(kWidth / 2, 1);
    const auto cube = p.At(kWidth / 2, kHeight * 3 / 5);
    EXPECT_GT(top[2], top[0] + 60) << "the zenith is blue";
    EXPECT_GT(cube[0], cube[1] + 80) << "the cube is red under the sun";
    EXPECT_EQ(Renderer::Stats().drawCalls, 1u);
    EXPECT_EQ(Renderer::Stats().triangles, 12u);
}

TEST_F(RenderTest, CamerasDrawInDepthOrderWithTheirLayersAndViewports) {
    Camera& back = test::MakeCamera({0, 0, -4});
    back.clearFlags = ClearFlags::SolidColor;
    back.backgroundColor = colors::kBlack;
    back.cullingMask = LayerBit(0);
    Camera& front = test::MakeCamera({0, 0, -4});
    front.depth = 1;
    front.clearFlags = ClearFlags::DepthOnly;
    front.cullingMask = LayerBit(5);
    front.viewport = Rect{0, 0, 0.5f, 1};
    auto unlit = test::FlatMaterial(ShaderKind::Unlit, 2000);
    unlit->blend = BlendMode::Opaque;
    unlit->depthWrite = true;
    auto wide = test::Quad({1, 0, 0, 1});
    test::MakeRenderer({0, 0, 0}, wide, unlit).transform().SetLocalScale(Vec3(8));
    MeshRenderer& green = test::MakeRenderer({0, 0, 1}, test::Quad({0, 1, 0, 1}), unlit);
    green.transform().SetLocalScale(Vec3(8));
    green.object().SetLayer(5);
    // Enabled last but deeper cameras still draw later.
    back.depth = -1;
    const test::Picture p = Draw();
    EXPECT_EQ(p.At(kWidth / 4, kHeight / 2), (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(p.At(kWidth * 3 / 4, kHeight / 2), (std::array<int, 3>{255, 0, 0}));
}

// Positions are multiples of 1/256, which a float holds exactly at z = 50,000 too, so drawn
// relative to the camera both pictures must match; drawn from the origin they wobble by pixels
// through this narrow view.
TEST_F(RenderTest, FarAlongTheRunThePictureIsTheSame) {
    const auto scene = [](float z) {
        Camera& camera = test::MakeCamera({0, 1.0f, z - 1.5f}, {10, 0, 0});
        camera.fieldOfView = 8;
        camera.nearClip = 0.1f;
        auto mesh = test::Cube({0.2f, 0.6f, 0.9f, 0.5f});
        auto material = test::LitMaterial();
        for (int i = 0; i < 6; ++i) {
            MeshRenderer& r =
                test::MakeRenderer({-0.0625f + 0.025f * i, 0.75f, z + 0.25f * i}, mesh, material);
            r.transform().SetLocalScale(Vec3(0.0078125f, 0.5f, 0.0078125f));
        }
        const test::Picture p = Draw();
        test::ClearWorld();
        return p;
    };
    const test::Picture nearOrigin = scene(0);
    const test::Picture farAway = scene(50000);
    test::Picture plain = nearOrigin;
    for (size_t i = 0; i < plain.rgba.size(); ++i) {
        plain.rgba[i] = plain.rgba[i % 4]; // the colour of the corner's sky everywhere
    }
    EXPECT_GT(nearOrigin.MaxDifference(plain), 60) << "the posts are in the picture";
    EXPECT_LE(nearOrigin.MaxDifference(farAway), 2);
}

TEST_F(RenderTest, RepeatedMeshesDrawInOneInstancedCall) {
    GameCamera();
    auto mesh = test::Cube();
    auto material = test::LitMaterial();
    for (int i = 0; i < 100; ++i) {
        const int row = i / 10;
        const int column = i % 10;
        test::MakeRenderer(
            {static_cast<float>(column) * 0.2f - 0.9f, 0.2f, 3.0f + static_cast<float>(row) * 1.5f},
            mesh, material)
            .transform()
            .SetLocalScale(Vec3(0.15f));
    }
    Draw();
    EXPECT_EQ(Renderer::Stats().drawCalls, 1u);
    EXPECT_EQ(Renderer::Stats().triangles, 1200u);
    EXPECT_EQ(Renderer::Stats().instances, 100u);
}

TEST_F(RenderTest, FogHidesTheWorldByItsEnd) {
    RenderSettings::Current() = RenderSettings{};
    Camera& camera = test::MakeCamera({0, 0, 0});
    camera.farClip = 400;
    auto material = test::LitMaterial();
    const float end = RenderSettings::Current().fogEnd;
    test::MakeRenderer({0, 0, end + 5}, test::Cube({0.9f, 0.1f, 0.1f, 0}), material)
        .transform()
        .SetLocalScale(Vec3(30, 30, 1));
    test::MakeRenderer({0, 0, 6}, test::Cube({0.9f, 0.1f, 0.1f, 0}), material)
        .transform()
        .SetLocalScale(Vec3(0.5f));
    const test::Picture p = Draw();
    const auto horizon = Srgb(RenderSettings::Current().horizon);
    EXPECT_LE(test::Distance(p.At(kWidth / 4, kHeight / 2), horizon), 9);
    EXPECT_GT(test::Distance(p.At(kWidth / 2, kHeight / 2), horizon), 200);
}

TEST_F(RenderTest, TextDrawsFillAndOutlineFromTheDistanceField) {
    Camera& camera = test::MakeCamera({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = colors::kBlack;
    // A round glyph: the field is 0.5 at a radius of 16 texels, rising inwards.
    std::vector<uint8_t> field(64 * 64 * 4, 255);
    for (int y = 0; y < 64; ++y) {
        for (int x = 0; x < 64; ++x) {
            const float r = std::hypot(x - 31.5f, y - 31.5f);
            field[(y * 64 + x) * 4 + 3] =
                static_cast<uint8_t>(std::clamp(0.5f + (16 - r) / 32.0f, 0.0f, 1.0f) * 255);
        }
    }
    auto material = test::FlatMaterial(ShaderKind::Text);
    material->texture = std::make_shared<Texture>(64, 64, field);
    material->textOutlineColor = Color{0, 0, 1, 1};
    material->textOutlineWidth = 0.25f; // a ring 8 texels wide
    MeshRenderer& text = test::MakeRenderer({0, 0, 0}, test::Quad({1, 1, 0, 1}), material);
    text.transform().SetLocalScale(Vec3(1.0f));
    const test::Picture p = Draw();
    // The quad spans 1 unit = half the view's height, i.e. 96 pixels for 64 texels.
    const int cx = kWidth / 2;
    const int cy = kHeight / 2;
    EXPECT_EQ(p.At(cx, cy), (std::array<int, 3>{255, 255, 0}));
    EXPECT_EQ(p.At(cx + 30, cy), (std::array<int, 3>{0, 0, 255})); // 20 texels out: outline
    EXPECT_EQ(p.At(cx + 45, cy), (std::array<int, 3>{0, 0, 0}));   // 30 texels out: nothing
}

// An orthographic screen camera: two units of world high, 96 pixels to the unit.
Camera& ScreenCamera(const Color& background) {
    Camera& camera = test::MakeCamera({0, 0, -10});
    camera.orthographic = true;
    camera.orthographicSize = 1;
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = background;
    return camera;
}

// The pixel of a world point (x, y) under ScreenCamera().
std::array<int, 3> ScreenAt(const test::Picture& p, float x, float y) {
    constexpr float kPixelsPerUnit = kHeight / 2.0f;
    return p.At(static_cast<int>(kWidth / 2.0f + x * kPixelsPerUnit),
                static_cast<int>(kHeight / 2.0f - y * kPixelsPerUnit));
}

// Two copies of one quad with one material: the left one is clipped to the upper half of the
// world, the right one is not.
TEST_F(RenderTest, ClipRectDropsWhatFallsOutsideItInEveryShaderThatClips) {
    const ShaderKind kinds[] = {ShaderKind::Sprite, ShaderKind::Unlit, ShaderKind::Lit};
    for (ShaderKind kind : kinds) {
        ScreenCamera(colors::kBlack);
        auto material =
            kind == ShaderKind::Lit ? test::LitMaterial() : test::FlatMaterial(kind, 3000);
        material->fog = false;
        auto mesh = test::Quad({1, 1, 1, 1});
        MeshRenderer& clipped = test::MakeRenderer({-0.28f, 0, 0}, mesh, material);
        clipped.transform().SetLocalScale(Vec3(0.5f));
        clipped.clipRect = Rect{-1, 0, 2, 1};
        test::MakeRenderer({0.28f, 0, 0}, mesh, material).transform().SetLocalScale(Vec3(0.5f));
        const test::Picture p = Draw();
        const int k = static_cast<int>(kind);
        EXPECT_GT(ScreenAt(p, -0.28f, 0.12f)[0], 100) << k << ": inside the rectangle";
        EXPECT_EQ(ScreenAt(p, -0.28f, -0.12f), (std::array<int, 3>{0, 0, 0})) << k;
        EXPECT_GT(ScreenAt(p, 0.28f, -0.12f)[0], 100) << k << ": the unclipped copy is whole";
        test::ClearWorld();
    }
}

TEST_F(RenderTest, ShadowShaderDrawsASoftRoundBlob) {
    ScreenCamera(colors::kWhite);
    auto material = test::FlatMaterial(ShaderKind::Shadow);
    test::MakeRenderer({0, 0, 0}, test::Quad({0, 0, 0, 1}), material);
    const test::Picture p = Draw();
    // The quad spans a unit: its corners at half a unit from the centre on each axis.
    const auto along = [&](float x, float y) { return ScreenAt(p, x * 0.5f, y * 0.5f)[0]; };
    EXPECT_LT(along(0, 0), 20) << "dark at the centre";
    EXPECT_GT(along(0.9f, 0.9f), 250) << "clear at the corners";
    EXPECT_GT(along(-0.9f, -0.9f), 250);
    EXPECT_GT(along(0.98f, 0), 245) << "clear at the rim";
    // Soft and round: between the two at three quarters of the way out, the same on the axes
    // as on the diagonals.
    const int axis = along(0.75f, 0);
    EXPECT_GT(axis, along(0.5f, 0) + 40);
    EXPECT_LT(axis, along(0.9f, 0) - 40);
    for (const auto& [x, y] :
         {std::pair{0.0f, 0.75f}, {-0.75f, 0.0f}, {0.53f, 0.53f}, {-0.53f, 0.53f}}) {
        EXPECT_NEAR(along(x, y), axis, 20) << x << ", " << y;
    }
}

TEST_F(RenderTest, PoorQualityDrawsASmallerPictureStretchedToTheWindow) {
    GameCamera();
    test::MakeRenderer({0, 0.5f, 2}, test::Cube({0.8f, 0.05f, 0.05f, 0}), test::LitMaterial());
    const test::Picture good = Draw();
    Quality::SetLevel(0);
    const test::Picture poor = Draw();
    Quality::SetLevel(2);
    const test::Picture beautiful = Draw();
    const int x = kWidth / 2;
    const int y = kHeight * 3 / 5;
    EXPECT_LE(test::Distance(good.At(x, y), poor.At(x, y)), 12);
    EXPECT_LE(test::Distance(good.At(x, y), beautiful.At(x, y)), 12);
    EXPECT_GT(good.MaxDifference(poor), 0) << "the scaled picture is not the same picture";
}

TEST_F(RenderTest, ImmediateLinesShowForOneFrame) {
    Camera& camera = test::MakeCamera({0, 0, -5}, {0, 0, 0}, "Main");
    camera.object().SetTag("MainCamera");
    camera.clearFlags = ClearFlags::SolidColor;
    camera.backgroundColor = colors::kBlack;
    Lines::Draw({-3, 0, 0}, {3, 0, 0}, Color{0, 1, 0, 1});
    const test::Picture first = Draw();
    EXPECT_EQ(Lines::Count(), 0u);
    const test::Picture second = Draw();
    int green = 0;
    for (int x = 0; x < kWidth; ++x) {
        for (int y = kHeight / 2 - 2; y <= kHeight / 2 + 2; ++y) {
            green += first.At(x, y)[1] > 200 ? 1 : 0;
        }
    }
    EXPECT_GT(green, kWidth / 2);
    EXPECT_EQ(second.At(kWidth / 2, kHeight / 2), (std::array<int, 3>{0, 0, 0}));
}

// What the renderer makes for a frame is told for that frame only, so that a slow frame can be laid
// at the door of what was first seen in it.
TEST_F(RenderTest, FirstSightsAreToldForTheirFrameOnly) {
    GameCamera();
    auto mesh = test::Cube();
    mesh->name = "Crate";
    auto material = test::LitMaterial();
    material->texture = std::make_shared<Texture>(1, 1, std::vector<uint8_t>{9, 9, 9, 255});
    material->texture->name = "Grain";
    test::MakeRenderer({0, 0.5f, 2}, mesh, material);
    Draw();
    std::vector<std::string> told = FirstUses::ThisFrame();
    const auto Told = [&told](std::string_view start) {
        return std::any_of(told.begin(), told.end(),
                           [start](const std::string& t) { return t.starts_with(start); });
    };
    EXPECT_TRUE(Told("mesh Crate"));
    EXPECT_TRUE(Told("texture Grain"));
    Draw();
    EXPECT_TRUE(FirstUses::ThisFrame().empty());
    test::MakeRenderer({1, 0.5f, 2}, mesh, material); // one more of what is already made
    Draw();
    EXPECT_TRUE(FirstUses::ThisFrame().empty());
}

// A model's meshes are uploaded as it loads, as its textures are: a run that first comes upon it
// neither waits for them nor grows by them.
TEST_F(RenderTest, AModelIsUploadedAsItLoadsAndItsFirstSightMakesNothing) {
    test::GlbWriter w;
    w.AddNode({{"name", "Crate"}, {"mesh", w.AddMesh({0, 0, 0, 1, 0, 0, 0, 1, 0}, {0, 1, 2})}});
    const auto data = Model::Parse(w.Bytes(), "Crates");
    ASSERT_NE(data, nullptr);
    const SceneObject* crates = Model::Build(*data);
    ASSERT_NE(crates, nullptr);
    const Mesh& mesh = *data->meshes.at(0).parts.at(0).mesh;
    EXPECT_NE(mesh.gpuVertexArray, 0u);
    EXPECT_EQ(mesh.gpuVersion, mesh.Version());
    GameCamera();
    for (const Vec3& at : {Vec3(0, 0.5f, 2), Vec3(1, 0.5f, 2)}) {
        Instantiate(*crates, at, Quat(1, 0, 0, 0));
    }
    Draw();
    EXPECT_GT(Renderer::Stats().triangles, 0u);
    for (const std::string& made : FirstUses::ThisFrame()) {
        EXPECT_FALSE(made.starts_with("mesh")) << made;
    }
}

TEST_F(RenderTest, SavedPictureReadsBackAsTheSamePixels) {
    GameCamera();
    test::MakeRenderer({0, 0.5f, 2}, test::Cube(), test::LitMaterial());
    const test::Picture p = Draw();
    const auto file = std::filesystem::temp_directory_path() / "render-test-shot.png";
    ASSERT_TRUE(Renderer::SavePng(file));
    const auto bytes = ReadFileBytes(file);
    ASSERT_TRUE(bytes);
    const auto texture = Texture::Decode(*bytes);
    ASSERT_TRUE(texture);
    EXPECT_EQ(texture->Width(), kWidth);
    EXPECT_EQ(texture->Pixels(), p.rgba);
    std::filesystem::remove(file);
}

} // namespace
