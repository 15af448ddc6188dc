// A look queued ahead is drawn out of sight in the next frame: what it needs is made then, and
// neither the picture nor the frame's figures show it.
#include "engine/render/Rehearsal.h"

#include "engine/render/FirstUses.h"
#include "engine/render/Renderer.h"
#include "support/Pixels.h"
#include "support/SceneHelpers.h"
#include "tests/support/GlContext.h"

#include <algorithm>
#include <gtest/gtest.h>

using namespace engine;

namespace {

constexpr int kSide = 64;
constexpr int kPictureSide = 8;

// The bytes are 8 * 8 * 4 = 256, each 255, so every picture is opaque white and two materials from
// here differ only in their Texture object and its name. That name is what MadeThisFrame() looks
// for.
std::shared_ptr<Material> PictureMaterial(const char* name) {
    // Opaque, so that a mark left would not be drawn over by the sky.
    auto material = test::FlatMaterial(ShaderKind::Unlit, 2000);
    material->depthWrite = true;
    std::vector<uint8_t> rgba(static_cast<size_t>(kPictureSide * kPictureSide * 4), 255);
    material->texture = std::make_shared<Texture>(kPictureSide, kPictureSide, rgba);
    material->texture->name = name;
    return material;
}

// Matches anywhere in an entry, so `what` needs only the kind and the name, as in "texture
// Rehearsed", and not the whole text.
bool MadeThisFrame(const std::string& what) {
    const std::vector<std::string>& made = FirstUses::ThisFrame();
    return std::any_of(made.begin(), made.end(),
                       [&](const std::string& m) { return m.find(what) != std::string::npos; });
}

class RehearsalTest : public ::testing::Test {
protected:
    // Runs after the test body, whose local GlContext has by then been destroyed.
    void TearDown() override { test::ClearWorld(); }
};

} // namespace

TEST_F(RehearsalTest, AQueuedLookIsMadeInTheNextFrameAndLeavesNoMark) {
    test::GlContext context(kSide, kSide);
    ASSERT_TRUE(context.Ok());
    test::MakeCamera({0, 0, -4});
    test::MakeRenderer({0, 0, 0}, test::Cube(), test::LitMaterial());
    // Draws the cube once first, so that the picture and the draw count taken next are those of a
    // scene already made.
    Renderer::Draw();
    const test::Picture before = test::Picture::Grab();
    const uint32_t draws = Renderer::Stats().drawCalls;

    const auto material = PictureMaterial("Rehearsed");
    const auto quad = test::Quad();
    Rehearsal::Add(quad, material);
    ASSERT_TRUE(Rehearsal::Pending());
    Renderer::Draw();
    EXPECT_FALSE(Rehearsal::Pending());
    EXPECT_TRUE(MadeThisFrame("texture Rehearsed"));
    // A tolerance of 0: one channel of one pixel off by one would fail.
    EXPECT_EQ(test::Picture::Grab().MaxDifference(before), 0);
    EXPECT_EQ(Renderer::Stats().drawCalls, draws);

    // Uses the same quad and material objects that were queued, now between the camera and the
    // cube. A fresh PictureMaterial() would bring a new texture to be made.
    test::MakeRenderer({0, 0, -2}, quad, material);
    Renderer::Draw();
    EXPECT_EQ(Renderer::Stats().drawCalls, draws + 1) << "the look is in view now";
    EXPECT_FALSE(MadeThisFrame("texture Rehearsed")) << "and was made before";
}

TEST_F(RehearsalTest, ALookIsQueuedOnceForEachStateAndPicture) {
    test::GlContext context(kSide, kSide);
    ASSERT_TRUE(context.Ok());
    test::MakeCamera({0, 0, -4});
    const auto material = PictureMaterial("First");
    Rehearsal::Add(test::Quad(), material);
    // Empties the queue, so that Pending() below answers for the next Add() alone.
    Renderer::Draw();
    ASSERT_FALSE(Rehearsal::Pending());

    Rehearsal::Add(test::Quad({0, 1, 0, 1}), material);
    EXPECT_FALSE(Rehearsal::Pending()) << "another mesh of the same layout, the same look";
    // The copy shares the texture pointer, which leaves the blend as the only difference.
    auto blended = std::make_shared<Material>(*material);
    blended->blend = BlendMode::Additive;
    Rehearsal::Add(test::Quad(), blended);
    EXPECT_TRUE(Rehearsal::Pending()) << "another blend";
    // Empties the queue again; otherwise the blended look would still be pending and the last
    // check would prove nothing.
    Renderer::Draw();
    Rehearsal::Add(test::Quad(), PictureMaterial("Second"));
    EXPECT_TRUE(Rehearsal::Pending()) << "another picture";
}
