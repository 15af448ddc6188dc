/*
 * Checks how a scroll area follows, glides and springs back under a finger, and how anchors hold
 * their place as the screen changes size. The scrolling tests share a list of length 3 in a window
 * of height 1, so its offset runs from 0 to 2 and its value from 0 to 1. Motion happens over
 * frames, so the tests let frames pass before they read a resting state. The anchor tests likewise
 * run a frame after each change of screen size.
 */
#include "UiFixture.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/ScrollArea.h"

namespace ui_test {
namespace {

class Scrolling : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        area = &Make("List").AddComponent<ScrollArea>();
        area->size = {1.0f, 1.0f};
        area->contentLength = 3.0f;
    }
    // Drags with the finger from `from` to `to` (view units) over `frames` frames, then lifts.
    void Drag(Vec2 from, Vec2 to, int frames) {
        // The last move lands exactly on the end point: from -0.4 to 0 in 4 frames goes through
        // -0.3, -0.2 and -0.1.
        Touch(TouchPhase::Began, from);
        for (int i = 1; i <= frames; ++i) {
            Touch(TouchPhase::Moved, glm::mix(from, to, static_cast<float>(i) / frames));
        }
        Touch(TouchPhase::Ended, to);
    }
    ScrollArea* area = nullptr;
};

TEST_F(Scrolling, DragMovesTheContentWithTheFinger) {
    Touch(TouchPhase::Began, {0, -0.3f});
    Touch(TouchPhase::Moved, {0, 0.1f});
    Touch(TouchPhase::Moved, {0, 0.2f});
    EXPECT_TRUE(area->IsDragging());
    EXPECT_NEAR(area->Offset(), 0.5f, 1e-4f);
    // 0.5 of the 2 units that can be scrolled.
    EXPECT_NEAR(area->Value(), 0.25f, 1e-4f);
    EXPECT_NEAR(area->content->LocalPosition().y, 0.5f, 1e-4f);
    Touch(TouchPhase::Stationary, {0, 0.2f});
    Frames(30); // held still: no glide after
    Touch(TouchPhase::Ended, {0, 0.2f});
    Frames(30);
    EXPECT_NEAR(area->Offset(), 0.5f, 0.01f);
}

TEST_F(Scrolling, FlingGlidesSlowsAndStops) {
    Drag({0, -0.4f}, {0, 0.0f}, 4); // 0.4 units in a fifteenth of a second
    const float released = area->Offset();
    const float speed = area->Velocity();
    // The finger itself moves at about 6 units a second, so the bound leaves ample room for
    // smoothing.
    EXPECT_GT(speed, 2.0f);
    Frame();
    EXPECT_GT(area->Offset(), released);
    Frames(600);
    // Exactly zero: the glide has to end, not just fade.
    EXPECT_EQ(area->Velocity(), 0.0f);
    EXPECT_GT(area->Offset(), released + 0.3f);
    EXPECT_LE(area->Offset(), area->MaxOffset());
}

TEST_F(Scrolling, PastTheEndsItSpringsBackAndClamps) {
    Drag({0, 0.4f}, {0, -0.4f}, 8); // pulled down at the start
    EXPECT_LT(area->Offset(), 0);
    // Content that followed the finger one to one would stand at -0.8.
    EXPECT_GT(area->Offset(), -0.8f); // ever harder to pull
    Frames(120);
    EXPECT_EQ(area->Offset(), 0.0f);

    area->inertia = true;
    for (int i = 0; i < 3; ++i) {
        // Three drags of 0.9 units make 2.7, more than the whole range of 2.
        Drag({0, -0.45f}, {0, 0.45f}, 2); // hard flings upward
    }
    Frames(240);
    EXPECT_EQ(area->Offset(), area->MaxOffset());
    EXPECT_EQ(area->Value(), 1.0f);
    area->SetValue(7);
    EXPECT_EQ(area->Value(), 1.0f);
    area->SetValue(-1);
    EXPECT_EQ(area->Offset(), 0.0f);
}

TEST_F(Scrolling, ButtonInsideCancelsOnDragAndClipsToTheArea) {
    Button& row = MakeButton("Row", {0, 0.2f}, {0.8f, 0.2f}, 1, area->content.Get());
    Button& below = MakeButton("Below", {0, -0.8f}, {0.8f, 0.2f}, 1, area->content.Get());
    int clicks = 0;
    row.onClick.Subscribe([&] { ++clicks; });
    below.onClick.Subscribe([&] { ++clicks; });
    // The content follows the finger, so the row is still beneath it at the lift; only the
    // cancelled press prevents a click.
    Drag({0, 0.2f}, {0, 0.4f}, 4);
    EXPECT_EQ(clicks, 0);
    EXPECT_GT(area->Offset(), 0.15f);
    // Lets the glide run out, so that it cannot move the list again after the reset.
    Frames(300);
    area->SetValue(0);
    Frame();
    Tap({0, -0.8f}); // the row there lies outside the area's window
    EXPECT_EQ(clicks, 0);
    Tap({0, 0.2f});
    EXPECT_EQ(clicks, 1);
    const auto* clip = row.object().GetComponent<MeshRenderer>();
    ASSERT_TRUE(clip->clipRect);
    EXPECT_NEAR(clip->clipRect->height, 1.0f, 1e-5f);
}

using Anchors = UiTest;

TEST_F(Anchors, HoldEdgesFromFourThreeToTwentyOneNine) {
    struct Case {
        int width, height;
    };
    SceneObject& corner = Make("Pause");
    Anchor& a = corner.AddComponent<Anchor>();
    a.edge = AnchorEdge::TopRight;
    a.offset = {-0.1f, -0.1f};
    SceneObject& bottom = Make("Play");
    Anchor& b = bottom.AddComponent<Anchor>();
    b.edge = AnchorEdge::Bottom;
    b.offset = {0, 0.3f};
    b.fitDesign = true;
    for (const Case c : {Case{768, 1024}, Case{540, 960}, Case{1080, 2520}}) {
        SCOPED_TRACE(c.height);
        Screen::SetSize(c.width, c.height);
        Frame();
        // The view is 2 units high, so half its width equals the aspect ratio: 0.75, 0.5625 and
        // about 0.43. The last gives the play button a scale of 0.86 / 1.125, about 0.76.
        const float halfWidth = static_cast<float>(c.width) / static_cast<float>(c.height);
        EXPECT_NEAR(corner.transform().Position().x, halfWidth - 0.1f, 1e-4f);
        EXPECT_NEAR(corner.transform().Position().y, 0.9f, 1e-4f);
        EXPECT_NEAR(bottom.transform().Position().y, -0.7f, 1e-4f);
        // The 1.125-wide design fits: whole at 4:3 and 16:9, shrunk at 21:9.
        EXPECT_NEAR(bottom.transform().LocalScale().x, std::min(1.0f, 2 * halfWidth / 1.125f),
                    1e-4f);
        const Vec2 pixel = Pixel(Vec2(corner.transform().Position()));
        EXPECT_NEAR(pixel.x, static_cast<float>(c.width) - 0.1f * root->PixelsPerUnit(), 0.01f);
    }
}

TEST_F(Anchors, VirtualPixelRootScalesItsChildren) {
    root->scaling = UIRoot::Scaling::VirtualPixels;
    Frame();
    SceneObject& label = Make("Label");
    Anchor& a = label.AddComponent<Anchor>();
    a.edge = AnchorEdge::TopLeft;
    a.offset = {40, -40}; // virtual pixels
    Screen::SetSize(1080, 2400);
    Frame();
    // The screen's 2 units hold 1133 virtual pixels here, so 40 of them are about 0.071 units.
    EXPECT_NEAR(label.transform().Position().y, 1.0f - 40 * 2 / 1133.0f, 1e-4f);
    // Real pixels a unit stay at half the screen's height, whatever the virtual scaling.
    EXPECT_NEAR(root->PixelsPerUnit(), 1200, 1e-3f);
    EXPECT_NEAR(root->UnitsPerVirtualPixel(), 2 / 1133.0f, 1e-7f);
}

} // namespace
} // namespace ui_test
