// Atlases made for a screen twice this one's height are held at half detail, and at full detail
// again once the screen grows; what a sprite shows of them stays the same.
#include "UiFixture.h"
#include "engine/render/PictureHalving.h"
#include "engine/render/Renderer.h"
#include "engine/resources/Resources.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/Widget.h"
#include "tests/support/GlContext.h"

#include <fstream>
#include <stb/stb_image_write.h>
#include <unistd.h>

namespace ui_test {
namespace {

namespace fs = std::filesystem;

constexpr uint8_t kRed[4] = {255, 0, 0, 255};
constexpr uint8_t kBlue[4] = {0, 0, 255, 255};
constexpr int kSide = 8;

// An 8 x 8 picture, red on the left and blue on the right, made for 960 pixels a unit.
class AtlasDetail : public UiTest {
protected:
    void SetUp() override {
        UiTest::SetUp();
        previousRoot_ = Resources::Root();
        root_ = fs::temp_directory_path() / ("curbstorm-atlas-" + std::to_string(getpid()));
        fs::create_directories(root_ / "Detail");
        Resources::SetRoot(root_);
    }
    void TearDown() override {
        Resources::SetRoot(previousRoot_);
        fs::remove_all(root_);
        UiTest::TearDown();
    }

    void WriteHalves(const std::string& name) const {
        std::vector<uint8_t> rgba(kSide * kSide * 4);
        for (int i = 0; i < kSide * kSide; ++i) {
            std::copy_n(i % kSide < kSide / 2 ? kRed : kBlue, 4, &rgba[static_cast<size_t>(i) * 4]);
        }
        const std::string png = (root_ / "Detail" / (name + ".png")).string();
        ASSERT_TRUE(stbi_write_png(png.c_str(), kSide, kSide, 4, rgba.data(), kSide * 4));
        std::ofstream(root_ / "Detail" / (name + ".json"))
            << R"({"pixelsPerUnit": 960, "frames": {"Red": {"x": 0, "y": 0, "w": 4, "h": 8},
                                                    "Blue": {"x": 4, "y": 0, "w": 4, "h": 8}}})";
    }

    static const uint8_t* PixelAt(const Texture& t, int x, int y) {
        return &t.Pixels()[(static_cast<size_t>(y) * t.Width() + x) * 4];
    }

private:
    fs::path root_;
    fs::path previousRoot_;
};

TEST(AtlasHalvings, KeepAPixelForEachOfTheScreens) {
    struct Case {
        float pixelsPerUnit;
        int screenHeight;
        int halvings;
    };
    const Case cases[] = {
        {960, 960, 1}, {960, 1920, 0}, {960, 1000, 0}, {960, 480, 2},
        {960, 240, 2}, {480, 960, 0},  {960, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.pixelsPerUnit << " " << c.screenHeight);
        EXPECT_EQ(SpriteAtlas::HalvingsFor(c.pixelsPerUnit, c.screenHeight), c.halvings);
    }
}

TEST(AtlasHalvings, HalvedPixelsAreBlockMeansWeightedByAlpha) {
    struct Case {
        Picture source;
        std::vector<uint8_t> half;
    };
    const Case cases[] = {
        // Four greys average.
        {{2, 2, {0, 0, 0, 255, 100, 100, 100, 255, 200, 200, 200, 255, 100, 100, 100, 255}},
         {100, 100, 100, 255}},
        // A clear pixel lends no colour, only its lack of cover.
        {{2, 1, {255, 0, 0, 255, 0, 255, 0, 0}}, {255, 0, 0, 128}},
        // An odd last column stands alone.
        {{3, 1, {10, 10, 10, 255, 30, 30, 30, 255, 7, 8, 9, 255}}, {20, 20, 20, 255, 7, 8, 9, 255}},
        // All clear.
        {{2, 2, std::vector<uint8_t>(16, 0)}, {0, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.width << "x" << c.source.height);
        const Picture half = HalvePicture(c.source);
        EXPECT_EQ(half.width, (c.source.width + 1) / 2);
        EXPECT_EQ(half.height, (c.source.height + 1) / 2);
        EXPECT_EQ(half.rgba, c.half);
    }
}

TEST_F(AtlasDetail, HeldAtTheScreensDetailWithTheSameFrames) {
    WriteHalves("Halves");
    const auto atlas = SpriteAtlas::Load("Detail/Halves");
    ASSERT_TRUE(atlas);
    const auto texture = atlas->GetTexture();
    EXPECT_EQ(texture->Width(), kSide / 2);
    EXPECT_EQ(texture->SourceWidth(), kSide);
    const SpriteFrame red = *atlas->Find("Red");
    EXPECT_EQ(red.uvUpperRight, Vec2(0.5f, 0.0f));
    EXPECT_TRUE(std::equal(kRed, kRed + 4, PixelAt(*texture, 1, 0)));
    EXPECT_TRUE(std::equal(kBlue, kBlue + 4, PixelAt(*texture, 2, 3)));

    Screen::SetSize(1080, 1920);
    SpriteAtlas::FitToScreen();
    EXPECT_EQ(atlas->GetTexture(), texture); // sprites keep the texture they hold
    EXPECT_EQ(texture->Width(), kSide);
    EXPECT_EQ(atlas->Find("Red")->uvUpperRight, red.uvUpperRight);
    EXPECT_TRUE(std::equal(kRed, kRed + 4, PixelAt(*texture, 3, 7)));
    EXPECT_TRUE(std::equal(kBlue, kBlue + 4, PixelAt(*texture, 4, 0)));
    Screen::SetSize(540, 960);
    SpriteAtlas::FitToScreen();
    EXPECT_EQ(texture->Width(), kSide / 2);
}

// Read ahead for the screen that a scene will be shown on, it is at that screen's detail already
// when the screen turns to that size, and is not read again.
TEST_F(AtlasDetail, ReadAheadForAScreenStillToComeIsHeldAtThatScreensDetail) {
    WriteHalves("Ahead");
    Screen::SetSize(1080, 1920);
    SpriteAtlas::FitToScreen();
    const auto atlas = SpriteAtlas::Load("Detail/Ahead", 960);
    ASSERT_TRUE(atlas);
    const auto texture = atlas->GetTexture();
    EXPECT_EQ(texture->Width(), kSide / 2);
    const uint64_t version = texture->Version();
    Screen::SetSize(540, 960);
    SpriteAtlas::FitToScreen();
    EXPECT_EQ(texture->Version(), version) << "already at this screen's detail";
    EXPECT_EQ(texture->Width(), kSide / 2);
}

// With a renderer, a loaded picture goes to the GPU as it loads and its pixels are let go; the
// sprite still draws from it, also in a context made after the one it was loaded in.
TEST_F(AtlasDetail, UploadedAsItLoadsAndDrawnWithoutItsPixels) {
    WriteHalves("Drawn");
    std::shared_ptr<SpriteAtlas> atlas;
    for (int context = 0; context < 2; ++context) {
        SCOPED_TRACE(context);
        ::test::GlContext gl(540, 960);
        ASSERT_TRUE(gl.Ok()) << "no GL ES 3.0 context";
        if (!atlas) {
            atlas = SpriteAtlas::Load("Detail/Drawn");
            ASSERT_TRUE(atlas);
            EXPECT_NE(atlas->GetTexture()->gpuHandle, 0u);
            EXPECT_TRUE(atlas->GetTexture()->Pixels().empty());
        }
        SceneObject& object = Make("Blue");
        Sprite& blue = object.AddComponent<Sprite>();
        blue.SetAtlas(atlas);
        ASSERT_TRUE(blue.SetFrame("Blue"));
        blue.SetSize({2.0f, 2.0f});
        Frame();
        Widget::RefreshAll();
        Renderer::Draw();
        const std::vector<uint8_t> pixels = Renderer::ReadPixels();
        const size_t middle = (480 * 540 + 270) * 4;
        EXPECT_LT(pixels[middle], 10);
        EXPECT_GT(pixels[middle + 2], 245);
        Destroy(object);
        World::Get().RunDestruction();
    }
}

} // namespace
} // namespace ui_test
