/*
 * Checks sprites from the atlas text up to the mesh that gets drawn. The fixture parses one small
 * atlas, MakeSprite hangs a sprite on a new object under the UI root, and the tests then change
 * its mode, size or frame and read the outcome back. Coordinates and Area reduce a mesh to its
 * grid lines and its covered surface, so checks built on them do not depend on vertex order. The
 * animator test advances time by hand, one clip frame per step.
 */
#include "UiFixture.h"
#include "engine/ui/SpriteAnimator.h"

#include <cmath>

namespace ui_test {
namespace {

constexpr const char* kAtlasJson = R"({"pixelsPerUnit": 100, "frames": {
    "Panel": {"x": 0, "y": 0, "w": 40, "h": 40, "border": [10, 5, 10, 15]},
    "Coin0": {"x": 40, "y": 0, "w": 20, "h": 20},
    "Coin1": {"x": 60, "y": 0, "w": 20, "h": 20},
    "Coin2": {"x": 80, "y": 0, "w": 20, "h": 20}}})";

// An opaque white picture, four bytes a pixel. The default 100 x 50 supplies the divisors behind
// the texture coordinates expected below, so changing it changes those numbers too.
std::shared_ptr<Texture> Picture(int w = 100, int h = 50) {
    return std::make_shared<Texture>(w, h,
                                     std::vector<uint8_t>(static_cast<size_t>(w) * h * 4, 255));
}

class Sprites : public UiTest {
protected:
    // The object is named after the frame. A frame the atlas lacks is recorded as a failure, but
    // the sprite is still returned and the test goes on.
    Sprite& MakeSprite(const std::string& frame) {
        Sprite& s = Make(frame).AddComponent<Sprite>();
        s.SetAtlas(atlas);
        EXPECT_TRUE(s.SetFrame(frame));
        return s;
    }
    // Parsed anew for each test, while the fixture is constructed and so before SetUp runs.
    std::shared_ptr<SpriteAtlas> atlas = SpriteAtlas::Parse(Picture(), kAtlasJson, "Test");
};

// The distinct x (or y) coordinates of a mesh.
std::vector<float> Coordinates(const Mesh& m, int axis) {
    std::vector<float> out;
    for (const Vec3& p : m.positions) {
        // Values within 1e-5 count as one grid line, since corners reached by different sums can
        // differ in their last bits. An empty mesh gives an empty list.
        if (std::none_of(out.begin(), out.end(),
                         [&](float v) { return std::abs(v - p[axis]) < 1e-5f; })) {
            out.push_back(p[axis]);
        }
    }
    std::sort(out.begin(), out.end());
    return out;
}

float Area(const Mesh& m) {
    float area = 0;
    // Half the cross product's length is a triangle's area, and taking it without sign makes the
    // winding irrelevant. Overlapping triangles count twice, so a match with the expected area
    // also speaks against overlaps. An empty mesh gives 0.
    for (size_t i = 0; i + 2 < m.indices.size(); i += 3) {
        const Vec3 a = m.positions[m.indices[i]];
        const Vec3 b = m.positions[m.indices[i + 1]];
        const Vec3 c = m.positions[m.indices[i + 2]];
        area += std::abs(glm::cross(b - a, c - a).z) * 0.5f;
    }
    return area;
}

TEST_F(Sprites, AtlasKeepsFileOrderAndFlipsRowsIntoTextureSpace) {
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->FrameCount(), 4u);
    EXPECT_EQ(atlas->At(1)->name, "Coin0");
    EXPECT_EQ(atlas->IndexOf("Coin2"), 3);
    EXPECT_FLOAT_EQ(atlas->PixelsPerUnit(), 100);
    const SpriteFrame* coin = atlas->Find("Coin0");
    // File rows count down from the top of the 50-pixel picture, so the frame's lower edge is row
    // 20, v = 20 / 50 = 0.4, and its upper edge is v = 0. Across, 40 / 100 = 0.4 and 60 / 100 =
    // 0.6.
    EXPECT_EQ(coin->uvLowerLeft, Vec2(0.4f, 0.4f));
    EXPECT_EQ(coin->uvUpperRight, Vec2(0.6f, 0.0f));
    EXPECT_EQ(atlas->Find("Panel")->border, Vec4(10, 5, 10, 15));
    EXPECT_TRUE(errors.empty());
}

TEST_F(Sprites, BadAtlasFilesAreLoggedNotTrusted) {
    struct Bad {
        const char* json;
        bool loads; // the atlas still loads, without the bad frame
        size_t frames;
    };
    // In order: JSON cut short; a root that is no object; a frame ending at 90 + 20 = 110 in a
    // picture 100 wide, beside a good one; a negative position; a width given as text; borders of
    // 6 + 6 = 12 in a frame 10 wide; and a border of two numbers. The first two lose the whole
    // atlas, the next three one frame, the last two just the border.
    const Bad cases[] = {
        {"{\"frames\": {", false, 0},
        {"[1, 2]", false, 0},
        {R"({"frames": {"A": {"x": 90, "y": 0, "w": 20, "h": 20}, "B": {"x": 0, "y": 0, "w": 5, "h": 5}}})",
         true, 1},
        {R"({"frames": {"A": {"x": -1, "y": 0, "w": 5, "h": 5}}})", true, 0},
        {R"({"frames": {"A": {"x": 0, "y": 0, "w": "5", "h": 5}}})", true, 0},
        {R"({"frames": {"A": {"x": 0, "y": 0, "w": 10, "h": 10, "border": [6, 0, 6, 0]}}})", true,
         1},
        {R"({"frames": {"A": {"x": 0, "y": 0, "w": 10, "h": 10, "border": [1, 2]}}})", true, 1},
    };
    for (const Bad& c : cases) {
        SCOPED_TRACE(c.json);
        // Emptied for each case, so that the check at the end of the loop needs an error from this
        // one.
        errors.clear();
        auto bad = SpriteAtlas::Parse(Picture(), c.json, "Bad");
        EXPECT_EQ(static_cast<bool>(bad), c.loads);
        if (bad) {
            EXPECT_EQ(bad->FrameCount(), c.frames);
            for (size_t i = 0; i < bad->FrameCount(); ++i) {
                EXPECT_EQ(bad->At(i)->border, Vec4(0)); // a bad border is dropped
            }
        }
        EXPECT_FALSE(errors.empty());
    }
    EXPECT_FALSE(SpriteAtlas::Load("No/Such/Atlas"));
}

TEST_F(Sprites, NativeSizeAndPivot) {
    Sprite& s = MakeSprite("Coin0");
    s.SetPivot({0, 1});
    const Rect r = s.LocalRect();
    // 20 pixels at 100 a unit make 0.2 units. The pivot (0, 1) is the upper left corner, so the
    // rectangle runs right from x = 0 and down to y = -0.2.
    EXPECT_FLOAT_EQ(r.width, 0.2f);
    EXPECT_FLOAT_EQ(r.x, 0);
    EXPECT_FLOAT_EQ(r.y, -0.2f);
    // A failed SetFrame, by an unknown name or by an index past the four frames, leaves the
    // current frame as it was.
    EXPECT_FALSE(s.SetFrame("Nope"));
    EXPECT_FALSE(s.SetFrame(9));
    EXPECT_EQ(s.FrameIndex(), 1);
}

TEST_F(Sprites, SlicedKeepsBordersAndStretchesTheMiddle) {
    Sprite& s = MakeSprite("Panel");
    s.SetMode(SpriteMode::Sliced);
    s.SetSize({1.0f, 0.6f});
    const Mesh& m = s.GetMesh();
    // Three columns by three rows of cells, two triangles each.
    EXPECT_EQ(m.TriangleCount(), 18u);
    // Borders of 10, 5, 10, 15 pixels at 100 a unit, around a 1 x 0.6 rectangle on its centre.
    const std::vector<float> xs{-0.5f, -0.4f, 0.4f, 0.5f};
    // The border's second number is the lower edge and its fourth the upper: -0.3 + 0.05 = -0.25
    // and 0.3 - 0.15 = 0.15.
    const std::vector<float> ys{-0.3f, -0.25f, 0.15f, 0.3f};
    const auto gx = Coordinates(m, 0);
    const auto gy = Coordinates(m, 1);
    ASSERT_EQ(gx.size(), 4u);
    ASSERT_EQ(gy.size(), 4u);
    for (size_t i = 0; i < 4; ++i) {
        EXPECT_NEAR(gx[i], xs[i], 1e-5f);
        EXPECT_NEAR(gy[i], ys[i], 1e-5f);
    }
    // The corner's texture coordinates stop at the border: 10 of the picture's 100 pixels.
    float u = 1;
    for (size_t i = 0; i < m.positions.size(); ++i) {
        if (std::abs(m.positions[i].x + 0.4f) < 1e-5f) {
            u = m.uvs[i].x;
        }
    }
    EXPECT_NEAR(u, 0.1f, 1e-5f);
}

TEST_F(Sprites, SlicedSmallerThanItsBordersShrinksThem) {
    Sprite& s = MakeSprite("Panel");
    s.SetMode(SpriteMode::Sliced);
    s.SetSize({0.1f, 0.1f});
    const auto gx = Coordinates(s.GetMesh(), 0);
    // The side borders want 0.1 + 0.1 = 0.2 units but have 0.1, so both are halved to 0.05 and
    // meet at 0.
    EXPECT_EQ(gx, (std::vector<float>{-0.05f, 0.0f, 0.05f})); // no middle column left
    EXPECT_NEAR(Area(s.GetMesh()), 0.01f, 1e-6f);
}

TEST_F(Sprites, TiledFilledRadialAndClippedCoverTheRightArea) {
    Sprite& s = MakeSprite("Coin0"); // 0.2 x 0.2 units
    s.SetSize({0.5f, 0.3f});
    s.SetMode(SpriteMode::Tiled);
    // 0.5 / 0.2 = 2.5 needs three columns and 0.3 / 0.2 = 1.5 needs two rows. The last tiles are
    // cut at the edge, which keeps the area at 0.5 x 0.3 = 0.15.
    EXPECT_EQ(s.GetMesh().TriangleCount(), 2u * 3 * 2);
    EXPECT_NEAR(Area(s.GetMesh()), 0.15f, 1e-5f);

    s.SetMode(SpriteMode::Filled);
    s.SetFillAmount(0.25f);
    EXPECT_NEAR(Area(s.GetMesh()), 0.15f * 0.25f, 1e-5f);
    // Without a chosen fill method the sprite fills from the left: a quarter of 0.5 is 0.125,
    // counted from the left edge at -0.25.
    EXPECT_NEAR(Coordinates(s.GetMesh(), 0).back(), -0.25f + 0.125f, 1e-5f);

    s.SetFillMethod(FillMethod::Radial);
    float last = 0;
    // The amounts must stay in rising order, because each area is compared with the one before.
    for (float amount : {0.0f, 0.1f, 0.25f, 0.5f, 0.6f, 0.75f, 1.0f}) {
        s.SetFillAmount(amount);
        const float area = Area(s.GetMesh());
        EXPECT_GE(area, last);
        last = area;
        // Each quarter turn sweeps one quadrant of the rectangle.
        if (std::fmod(amount, 0.25f) == 0) {
            EXPECT_NEAR(area, 0.15f * amount, 1e-5f) << amount;
        }
    }
    s.SetFillAmount(0.25f); // a quarter turn from the top, clockwise: the upper right quarter
    EXPECT_GE(Coordinates(s.GetMesh(), 0).front(), -1e-5f);
    EXPECT_GE(Coordinates(s.GetMesh(), 1).front(), -1e-5f);

    s.SetMode(SpriteMode::Clipped);
    // The region is in fractions of the rectangle: it starts halfway across and spans half of each
    // side, which leaves a quarter of the area.
    s.SetClipRegion({0.5f, 0, 0.5f, 0.5f});
    EXPECT_NEAR(Area(s.GetMesh()), 0.15f / 4, 1e-5f);
    EXPECT_NEAR(s.GetMesh().uvs.front().x, 0.5f, 1e-5f); // halfway across the coin's 0.4..0.6
}

TEST_F(Sprites, FlipMirrorsTextureCoordinates) {
    Sprite& s = MakeSprite("Coin0");
    // Held by value, because the mesh is built again after the flip.
    const Vec2 before = s.GetMesh().uvs.front();
    s.SetFlip(true, false);
    const Vec2 after = s.GetMesh().uvs.front();
    EXPECT_FLOAT_EQ(before.x, 0.4f);
    EXPECT_FLOAT_EQ(after.x, 0.6f);
    EXPECT_FLOAT_EQ(after.y, before.y);
}

TEST_F(Sprites, MeshCarriesColourAndTheSharedMaterial) {
    Sprite& a = MakeSprite("Coin0");
    Sprite& b = MakeSprite("Coin1");
    a.SetColor(Color{1, 0, 0, 0.5f});
    a.Refresh();
    b.Refresh();
    EXPECT_EQ(a.GetMesh().colors.front(), Vec4(1, 0, 0, 0.5f));
    ASSERT_TRUE(a.Renderer()->material);
    // Both sprites point to one material, so a colour of their own has to travel in the vertices.
    // Putting it in the material would recolour the other sprite as well.
    EXPECT_EQ(a.Renderer()->material, b.Renderer()->material);
    const Material& m = *a.Renderer()->material;
    EXPECT_EQ(m.shader, ShaderKind::Sprite);
    EXPECT_EQ(m.blend, BlendMode::Alpha);
    EXPECT_EQ(m.renderQueue, 3000);
    EXPECT_FALSE(m.depthTest);
    a.SetDepth(7);
    EXPECT_EQ(a.Renderer()->sortingOrder, 7);
    EXPECT_EQ(a.object().Layer(), UIRoot::kLayer);
}

TEST_F(Sprites, CopiesDrawTheirOwnMesh) {
    Sprite& s = MakeSprite("Coin0");
    SceneObject& copy = Instantiate(s.object(), &root->transform());
    Sprite* c = copy.GetComponent<Sprite>();
    ASSERT_NE(c, nullptr);
    c->SetSize({1, 1});
    // The copy must not keep pointing at the original's renderer or mesh, or resizing it to 1 x 1
    // would also turn the original's 0.2 x 0.2 = 0.04 into 1.
    EXPECT_NE(c->Renderer(), s.Renderer());
    EXPECT_NE(c->Renderer()->mesh, s.Renderer()->mesh);
    EXPECT_NEAR(Area(s.GetMesh()), 0.04f, 1e-6f);
    EXPECT_NEAR(Area(c->GetMesh()), 1.0f, 1e-6f);
}

TEST_F(Sprites, AnimatorPlaysClipsAndReportsTheEnd) {
    Sprite& s = MakeSprite("Coin0");
    SpriteAnimator& anim = s.object().AddComponent<SpriteAnimator>();
    anim.AddClip({"Spin", {"Coin0", "Coin1", "Coin2"}, 10, WrapMode::Once});
    anim.AddClip({"Bob", {"Coin0", "Coin1", "Coin2"}, 10, WrapMode::PingPong});
    std::vector<std::string> done;
    anim.onComplete.Subscribe([&](const std::string& clip) { done.push_back(clip); });

    ASSERT_TRUE(anim.Play("Spin"));
    EXPECT_EQ(anim.FrameCount(), 3);
    std::vector<int> shown;
    for (int i = 0; i < 4; ++i) {
        Frame(0.1f);
        shown.push_back(s.FrameIndex());
    }
    // These are atlas indices, where Coin0 is 1. Ten frames a second make each 0.1 s step one clip
    // frame; after Coin2 the clip holds its last frame and reports its end once, though frames
    // keep running.
    EXPECT_EQ(shown, (std::vector<int>{2, 3, 3, 3}));
    EXPECT_EQ(done, std::vector<std::string>{"Spin"});
    EXPECT_FALSE(anim.IsPlaying());

    anim.Play("Bob");
    anim.SetFps(20); // while playing
    shown.clear();
    for (int i = 0; i < 5; ++i) {
        Frame(0.05f);
        shown.push_back(anim.CurrentFrame());
    }
    // These are indices within the clip. At 20 frames a second a step is 0.05 s, and the ping-pong
    // turns at 2 and at 0 without showing either end twice.
    EXPECT_EQ(shown, (std::vector<int>{1, 2, 1, 0, 1}));
    anim.Pause();
    Frame(0.05f);
    EXPECT_EQ(anim.CurrentFrame(), 1);
    anim.Stop();
    EXPECT_EQ(s.FrameIndex(), 1); // back on the first frame, Coin0
    EXPECT_FALSE(anim.Play("Missing"));
}

} // namespace
} // namespace ui_test
