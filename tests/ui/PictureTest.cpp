// Draws a small screen through the real renderer, offscreen, and checks what landed where. The
// picture is kept in the test's temporary folder for a look by eye.
#include "UiFixture.h"
#include "engine/render/Renderer.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiMaterials.h"
#include "engine/ui/UiSpace.h"
#include "tests/support/GlContext.h"

#include <cmath>
#include <tuple>
#include <utility>

namespace ui_test {
namespace {

// Shared by the button's rim, the text outline and the pill. The count of ink pixels in the test
// is tuned to it: red 0.16, green 0.11, blue 0.32.
const Color kInk = Color::FromHex("2A1B52");
constexpr float kRadius = 30;

// A rounded button: ink rim, a darker lip below, a gradient face and a gloss, as a sliced frame.
std::shared_ptr<SpriteAtlas> ButtonAtlas() {
    constexpr int kSize = 96;
    std::vector<uint8_t> rgba(kSize * kSize * 4);
    const Color top = Color::FromHex("A6F23C");
    const Color bottom = Color::FromHex("35C23A");
    const Color lip = Color::FromHex("188A3A");
    // Coverage, from 0 to 1, of a rounded square shrunk by inset on each side. The point is
    // clamped to the inner square from 30 to 66, and its distance from there is held against the
    // corner radius, with a ramp one pixel wide for a smooth edge. With inset 5, the point (48.5,
    // 4.5) is 25.5 away against a radius of 25 and gives 0, while (48.5, 5.5) gives 1. The 96 here
    // is kSize and must change with it.
    const auto Inside = [](float x, float y, float inset) {
        const float r = kRadius - inset;
        const float cx = std::clamp(x, kRadius, 96 - kRadius);
        const float cy = std::clamp(y, kRadius, 96 - kRadius);
        return std::clamp(r - std::hypot(x - cx, y - cy) + 0.5f, 0.0f, 1.0f);
    };
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            const float fx = x + 0.5f;
            const float fy = y + 0.5f;
            const float rim = Inside(fx, fy, 0);
            // The face ends 14 rows above the bottom and the ink rim takes the last 5, which
            // leaves rows 82 to 90 for the lip on the straight part of the edge.
            const float face = Inside(fx, fy - 0, 5) * (fy < kSize - 14 ? 1.0f : 0.0f);
            Color c = Lerp(kInk, lip, Inside(fx, fy, 5));
            c = Lerp(c, Lerp(top, bottom, fy / kSize), face);
            c = Lerp(c, colors::kWhite, fy < 40 && fy > 9 ? 0.25f * Inside(fx, fy, 9) : 0.0f);
            uint8_t* p = &rgba[(static_cast<size_t>(y) * kSize + x) * 4];
            p[0] = static_cast<uint8_t>(c.r * 255);
            p[1] = static_cast<uint8_t>(c.g * 255);
            p[2] = static_cast<uint8_t>(c.b * 255);
            // Only the rim cuts the alpha; outside the shape the colour stays ink.
            p[3] = static_cast<uint8_t>(rim * 255);
        }
    }
    // The border of 32 pixels is wider than the corner radius of 30, so the round corners stay out
    // of the part that stretches.
    auto texture = std::make_shared<Texture>(kSize, kSize, std::move(rgba));
    return SpriteAtlas::Parse(std::move(texture),
                              R"({"pixelsPerUnit": 480, "frames": {"Button":
                                  {"x": 0, "y": 0, "w": 96, "h": 96, "border": [32, 32, 32, 32]}}})",
                              "Buttons");
}

class Picture : public UiTest, public ::testing::WithParamInterface<std::pair<int, int>> {
protected:
    // A failed assertion here skips the test body but not TearDown, which therefore has to cope
    // with a missing font or context.
    void SetUp() override {
        UiTest::SetUp();
        std::tie(width_, height_) = GetParam();
        font = TestFont();
        ASSERT_TRUE(font) << "no font to draw with";
        // Screen follows the size of this window, so the positions the test works out match the
        // pixels it reads back.
        context_ = std::make_unique<::test::GlContext>(width_, height_);
        ASSERT_TRUE(context_->Ok()) << "no GL ES 3.0 context";
    }
    void TearDown() override {
        // The GL objects die with this context; a later one must upload the pictures again.
        for (Texture* t :
             {font ? font->AtlasTexture().get() : nullptr, UiMaterials::White().get()}) {
            if (t) {
                t->gpuHandle = 0;
                t->gpuVersion = 0;
            }
        }
        context_.reset();
        UiTest::TearDown();
    }

    TextMesh& Label(Transform& parent, const std::string& text, float size) {
        TextMesh& t = Make(text, &parent).AddComponent<TextMesh>();
        t.SetFont(font);
        t.SetSize(size);
        t.SetOutline(kInk, 0.11f);
        t.SetShadow({0, -0.08f});
        t.SetLetterSpacing(0.035f);
        t.SetText(text);
        return t;
    }

    int width_ = 0;
    int height_ = 0;
    std::unique_ptr<::test::GlContext> context_;
    std::shared_ptr<Font> font;
};

TEST_P(Picture, ButtonsAndOutlinedTextDraw) {
    SceneObject& eye = World::Get().Create("Backdrop");
    Camera& back = eye.AddComponent<Camera>();
    back.clearFlags = ClearFlags::SolidColor;
    back.backgroundColor = Color::FromHex("7FC8F0");
    back.cullingMask = LayerBit(0);

    SceneObject& play = Make("Play");
    play.transform().SetLocalPosition({0, -0.5f, 0});
    Sprite& face = play.AddComponent<Sprite>();
    face.SetAtlas(ButtonAtlas());
    face.SetMode(SpriteMode::Sliced);
    // At 480 pixels a unit the picture is 0.2 units high, so only its width stretches: the middle
    // 32 pixels become about 253.
    face.SetSize({0.66f, 0.2f});
    play.AddComponent<Button>().controlName = "Play";
    TextMesh& word = Label(play.transform(), "PLAY", 0.12f);
    word.transform().SetLocalPosition({0, 0.012f, 0});
    word.SetDepth(1);

    SceneObject& score = Make("Score");
    Anchor& corner = score.AddComponent<Anchor>();
    corner.edge = AnchorEdge::TopRight;
    corner.offset = {-0.04f, -0.1f};
    Sprite& pill = score.AddComponent<Sprite>();
    pill.SetColor(kInk.WithAlpha(0.72f));
    pill.SetSize({0.42f, 0.1f});
    pill.SetPivot({1, 0.5f});
    TextMesh& digits = Label(score.transform(), "128,450", 0.07f);
    digits.SetFixedWidthDigits(true);
    digits.SetAnchor(TextAnchor::MiddleRight);
    digits.transform().SetLocalPosition({-0.03f, 0, 0});
    digits.SetDepth(1);

    // No check below reads the pie; it is there for the saved picture.
    SceneObject& timer = Make("Timer");
    timer.transform().SetLocalPosition({-0.4f, -0.85f, 0});
    Sprite& pie = timer.AddComponent<Sprite>();
    pie.SetColor(Color::FromHex("1F7BFF"));
    pie.SetSize({0.12f, 0.12f});
    pie.SetMode(SpriteMode::Filled);
    pie.SetFillMethod(FillMethod::Radial);
    pie.SetFillAmount(0.7f);

    Frame();
    Widget::RefreshAll();
    Renderer::Draw();
    const std::vector<uint8_t> pixels = Renderer::ReadPixels();
    // TempDir ends in a separator, and the size in the name keeps one run from overwriting the
    // other's picture.
    const std::string file =
        fmt::format("{}ui-picture-{}x{}.png", ::testing::TempDir(), width_, height_);
    Renderer::SavePng(file);
    ASSERT_EQ(pixels.size(), static_cast<size_t>(width_) * height_ * 4);
    // Takes a screen position with y up from the bottom, which must lie inside the frame as
    // nothing checks it. On a 960 high screen y = 480 reads row 479.
    const auto At = [&](Vec2 pixel) {
        const int x = static_cast<int>(pixel.x);
        const int y = height_ - 1 - static_cast<int>(pixel.y); // rows from the top
        const uint8_t* p = &pixels[(static_cast<size_t>(y) * width_ + x) * 4];
        return Color::FromBytes(p[0], p[1], p[2]);
    };
    // The button's face beside the word is green; the backdrop shows around it.
    const Color beside = At(Pixel({-0.28f, -0.5f}));
    EXPECT_GT(beside.g, beside.r + 0.2f) << file;
    // The backdrop has more blue than green, so a button that was not drawn fails here.
    EXPECT_GT(beside.g, beside.b + 0.2f);
    // Both colours come from whole bytes, so they can be compared exactly.
    EXPECT_EQ(At(Pixel({0, 0})), back.backgroundColor);
    // Over the word: white fill and dark outline.
    const Rect word_ = UiSpace::ScreenRect(*root->GetCamera(), word.transform(), word.LocalRect());
    int white = 0;
    int ink = 0;
    int green = 0; // the face between and inside the letters
    for (float x = word_.x; x < word_.x + word_.width; x += 1) {
        for (float y = word_.y; y < word_.y + word_.height; y += 1) {
            const Color c = At({x, y});
            white += c.r > 0.95f && c.g > 0.95f && c.b > 0.95f;
            ink += c.r < 0.25f && c.b < 0.4f && c.b > c.g;
            green += c.g > c.r + 0.2f && c.g > c.b + 0.2f;
        }
    }
    // A ratio of lengths, squared below to scale pixel counts: 1 at 540 x 960, and 2.5 at 1080 x
    // 2400, where more than 3125 white pixels are asked for.
    const float area = root->PixelsPerUnit() / 480.0f;
    EXPECT_GT(white, 500 * area * area) << file;
    EXPECT_GT(ink, 300 * area * area) << file;
    EXPECT_GT(green, 300 * area * area) << file;
    // The counter's pill sits in the top right corner.
    const float ppu = root->PixelsPerUnit();
    // This point is 0.02 units inside the pill's right edge and 0.01 below its top, clear of the
    // digits. Ink at 0.72 over the backdrop gives a red of about 0.26, against 0.5 for the bare
    // backdrop.
    const Color pillColor = At({width_ - 0.06f * ppu, height_ - 0.1f * ppu + 0.04f * ppu});
    EXPECT_LT(pillColor.r, 0.45f) << file;
}

// The design's window and a tall phone's, where text must stay as crisp.
INSTANTIATE_TEST_SUITE_P(Sizes, Picture,
                         ::testing::Values(std::pair{540, 960}, std::pair{1080, 2400}));

} // namespace
} // namespace ui_test
