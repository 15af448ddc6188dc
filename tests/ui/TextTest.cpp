/*
 * Checks text from UTF-8 bytes through layout and the glyph atlas to the drawn mesh. Most layout
 * tests call TextLayout through Lay and look at line widths, bounds and placed glyphs, so they
 * need no scene object; the TextMesh tests go on to meshes, materials and the child that draws the
 * fills. Glyphs enter the font's atlas as they are asked for, and the last two tests rest on that:
 * one warms the atlas before counting allocations, the other overfills it so that it grows.
 */
#include "UiFixture.h"
#include "engine/ui/GlyphAtlas.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/UiControls.h"
#include "engine/ui/Utf8.h"
#include "tests/support/CountedAllocations.h"

#include <array>
#include <charconv>

namespace ui_test {
namespace {

class Text : public UiTest {
protected:
    // The base SetUp comes first because TearDown runs even after a skip and undoes what the base
    // set up. A skip here keeps the test body from running, so the tests can use the font without
    // checking it.
    void SetUp() override {
        UiTest::SetUp();
        font = TestFont();
        if (!font) {
            GTEST_SKIP() << "no font on this machine";
        }
    }
    TextLayoutResult Lay(std::string_view text, TextSettings s = {}) {
        return TextLayout::Lay(*font, DecodeUtf8(text), s);
    }
    std::shared_ptr<Font> font;
};

// The glyphs of each line, as code points.
std::vector<std::u32string> Lines(const TextLayoutResult& r) {
    // Sized by the line widths rather than by the glyphs, so a line without glyphs still gets its
    // empty string. Spaces place no glyph, so they are missing from these strings.
    std::vector<std::u32string> lines(r.lineWidths.size());
    for (const PlacedGlyph& g : r.glyphs) {
        lines[static_cast<size_t>(g.line)].push_back(g.codepoint);
    }
    return lines;
}

TEST_F(Text, Utf8DecodesAndReplacesMalformedBytes) {
    // One character each of one, two, three and four bytes.
    EXPECT_EQ(DecodeUtf8("a\xC3\xA9\xE2\x80\xA6\xF0\x9F\x9B\xB9"), U"a\u00E9\u2026\U0001F6F9");
    EXPECT_EQ(DecodeUtf8("a\xC3"), U"a\uFFFD");         // cut short
    // A malformed sequence becomes one replacement character as a whole, not one per byte: two
    // bytes here, three for the surrogate below. In such literals the character after a hex escape
    // must not be a hex digit, or the compiler reads it as part of the escape.
    EXPECT_EQ(DecodeUtf8("\xC0\xAF"), U"\uFFFD");       // overlong
    EXPECT_EQ(DecodeUtf8("\xED\xA0\x80z"), U"\uFFFDz"); // a surrogate
    EXPECT_EQ(DecodeUtf8("\xFFok"), U"\uFFFDok");
    EXPECT_EQ(EncodeUtf8(U"\u00E9\u2026\U0001F6F9"), "\xC3\xA9\xE2\x80\xA6\xF0\x9F\x9B\xB9");
}

TEST_F(Text, WrapsBetweenWordsWithinTheWidth) {
    TextSettings s;
    s.size = 0.1f;
    s.maxWidth = 0.5f;
    const auto r = Lay("Collect fifty coins in one run\nnow", s);
    const auto lines = Lines(r);
    // Stops the test here if there are too few lines, before lines.back() is read.
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines.back(), U"now"); // the hard break stays
    for (float w : r.lineWidths) {
        EXPECT_LE(w, 0.5f + 1e-4f);
    }
    // Greedy: each line is as many whole words as fit, measured unwrapped.
    const std::vector<std::string> words{"Collect", "fifty", "coins", "in", "one", "run"};
    std::vector<std::u32string> expected;
    std::string line;
    for (const std::string& word : words) {
        std::string longer = line;
        if (!longer.empty()) {
            longer += ' ';
        }
        longer += word;
        // The first word on a line is taken whatever its width, so that no empty line is recorded.
        // The candidate is measured with its spaces, which do take up width.
        if (!line.empty() && Lay(longer, {}).bounds.width > 0.5f) {
            // Spaces go only once the line is settled, to match what Lines returns.
            std::erase(line, ' ');
            expected.push_back(DecodeUtf8(line));
            line = word;
        } else {
            line = longer;
        }
    }
    std::erase(line, ' ');
    // The loop records a line when the next word overflows it, so the last one is still pending
    // here.
    expected.push_back(DecodeUtf8(line));
    expected.emplace_back(U"now");
    EXPECT_EQ(lines, expected);
    // A word longer than the width is cut inside.
    const auto long_ = Lay("Supercalifragilistic", s);
    EXPECT_GT(long_.lineWidths.size(), 1u);
    EXPECT_LE(long_.lineWidths[0], 0.5f + 1e-4f);
}

TEST_F(Text, AlignmentAndAnchorPlaceTheBlock) {
    TextSettings s;
    s.size = 0.1f;
    struct Case {
        TextAlignment align;
        TextAnchor anchor;
    };
    for (const Case c : {Case{TextAlignment::Left, TextAnchor::UpperLeft},
                         Case{TextAlignment::Center, TextAnchor::MiddleCenter},
                         Case{TextAlignment::Right, TextAnchor::LowerRight}}) {
        s.alignment = c.align;
        s.anchor = c.anchor;
        const auto r = Lay("Wide line here\nshort", s);
        const Rect& b = r.bounds;
        // Anchors are read as numbered row by row from the upper left, three to a row.
        // MiddleCenter is then 4, column 1 and row 1, and LowerRight is 8, column 2 and row 2.
        // Reordering the enum would break this arithmetic.
        const int column = static_cast<int>(c.anchor) % 3;
        const int row = static_cast<int>(c.anchor) / 3;
        // The anchor point is the origin. Column 0 puts the block's left edge there, column 1 its
        // middle and column 2 its right edge; the rows do the same from the top down.
        EXPECT_NEAR(b.x, -b.width * 0.5f * column, 1e-5f);
        EXPECT_NEAR(b.y + b.height, b.height * 0.5f * row, 1e-5f);
        // Where the short line starts within the block.
        float start = 1e9f;
        for (const PlacedGlyph& g : r.glyphs) {
            if (g.line == 1) {
                start = std::min(start, g.lo.x);
            }
        }
        const float slack = b.width - r.lineWidths[1];
        // Left, Center and Right count as 0, 1 and 2, so the shorter line is moved by none, half
        // or all of the width it leaves free.
        const float expected = b.x + slack * 0.5f * static_cast<float>(c.align);
        EXPECT_NEAR(start, expected, 0.02f); // give or take the first glyph's bearing
    }
}

TEST_F(Text, FixedWidthDigitsDoNotJitter) {
    TextSettings s;
    s.size = 0.1f;
    s.fixedWidthDigits = true;
    const float ones = Lay("1111", s).bounds.width;
    const float eights = Lay("8888", s).bounds.width;
    EXPECT_NEAR(ones, eights, 1e-5f);
    s.fixedWidthDigits = false;
    // Shows that the option matters: without it the font's own narrower 1 makes the line shorter.
    // A font whose digits all share one width would fail here.
    EXPECT_LT(Lay("1111", s).bounds.width, eights - 1e-3f);
}

TEST_F(Text, EllipsisAndShrinkKeepToTheWidth) {
    TextSettings s;
    s.size = 0.1f;
    s.maxWidth = 0.6f;
    s.overflow = TextOverflow::Ellipsis;
    const auto cut = Lay("A very long rider name indeed", s);
    ASSERT_EQ(cut.lineWidths.size(), 1u);
    EXPECT_TRUE(cut.truncated);
    EXPECT_LE(cut.lineWidths[0], 0.6f + 1e-4f);
    const auto line = Lines(cut)[0];
    // Either the single ellipsis character or three full stops will do.
    EXPECT_TRUE(line.ends_with(U"\u2026") || line.ends_with(U"...")) << EncodeUtf8(line);

    s.overflow = TextOverflow::Shrink;
    const auto small = Lay("A very long rider name indeed", s);
    EXPECT_EQ(small.lineWidths.size(), 1u);
    EXPECT_LT(small.scale, 1.0f);
    EXPECT_LE(small.lineWidths[0], 0.6f + 1e-4f);
    // Text that already fits keeps a scale of exactly 1; shrinking never enlarges it.
    EXPECT_EQ(Lay("Short", s).scale, 1.0f);
}

TEST_F(Text, GlyphsAreDistanceFieldsInTheAtlasAlpha) {
    // The glyph is fetched before the texture is read, since asking for a glyph is what puts it in
    // the atlas.
    const Glyph& g = font->GetGlyph(U'O');
    ASSERT_GT(g.size.x, 0);
    const Texture& atlas = *font->AtlasTexture();
    // Takes fractions of the glyph's box and reads the fourth byte of that pixel, its alpha.
    // Values above 128 lie inside the shape and values below it outside.
    const auto Alpha = [&](float fx, float fy) {
        const int x = static_cast<int>(g.pixels.x + g.pixels.width * fx);
        const int y = static_cast<int>(g.pixels.y + g.pixels.height * fy);
        return atlas.Pixels()[(static_cast<size_t>(y) * atlas.Width() + x) * 4 + 3];
    };
    EXPECT_LT(Alpha(0.02f, 0.5f), 60); // far outside, at the field's reach
    EXPECT_LT(Alpha(0.5f, 0.5f), 128); // the hole of the O
    int ring = 0;
    // Scans the left half of the middle row and keeps the highest value, because where the stroke
    // lies depends on the font.
    for (float fx = 0; fx < 0.5f; fx += 0.01f) {
        ring = std::max(ring, static_cast<int>(Alpha(fx, 0.5f)));
    }
    EXPECT_GT(ring, 150); // inside the stroke
}

TEST_F(Text, TextMeshBuildsQuadsAndOutlineMaterial) {
    TextMesh& t = Make("Score").AddComponent<TextMesh>();
    t.SetFont(font);
    t.SetSize(0.1f);
    t.SetOutline(Color::FromHex("2A1B52"), 0.1f);
    t.SetShadow({0, -0.08f});
    t.SetText("12 480");
    const Mesh& m = t.GetMesh();
    // The space draws nothing, so "12 480" has five glyphs.
    EXPECT_EQ(m.TriangleCount(), 2u * 5 * 2); // five glyphs' shadows and outlined shapes
    const Material& mat = *t.Renderer()->material;
    EXPECT_EQ(mat.shader, ShaderKind::Text);
    EXPECT_EQ(mat.texture, font->AtlasTexture());
    // The field spans SpreadEm on both sides of the edge, so the width in ems is divided by twice
    // that to become a share of the field's range.
    EXPECT_NEAR(mat.textOutlineWidth, 0.1f / (2 * Font::SpreadEm()), 1e-6f);
    const Vec4 ink = Color::FromHex("2A1B52").ToVec4();
    // This mesh holds only shadows and outlines, and both take the outline colour.
    EXPECT_TRUE(std::all_of(m.colors.begin(), m.colors.end(), [&](Vec4 c) { return c == ink; }));
    // The fills come after every outline, from a child drawn later at the same depth.
    ASSERT_EQ(t.transform().ChildCount(), 1u);
    const auto* fill = t.transform().Child(0).object().GetComponent<MeshRenderer>();
    ASSERT_NE(fill, nullptr);
    EXPECT_EQ(fill->mesh->TriangleCount(), 2u * 5);
    EXPECT_EQ(fill->mesh->colors.front(), colors::kWhite.ToVec4());
    EXPECT_EQ(fill->material->textOutlineWidth, 0.0f);
    t.SetDepth(4);
    t.SetFade(0.5f);
    // Depth and fade have to reach the child as well, or the fills would sort and fade apart from
    // their outlines.
    EXPECT_EQ(fill->sortingOrder, 4);
    EXPECT_EQ(fill->tint.a, 0.5f);
    SceneObject& copy = Instantiate(t.object(), &root->transform());
    copy.GetComponent<TextMesh>()->SetText("0");
    copy.GetComponent<TextMesh>()->Refresh();
    EXPECT_EQ(fill->mesh->TriangleCount(), 2u * 5); // the copy fills its own mesh
    Frame();
    bool listed = false;
    for (const TextView& v : UiControls::Texts()) {
        // The copy now reads "0", so only the original can match.
        listed |= v.text == "12 480" && v.screen.width > 0;
    }
    EXPECT_TRUE(listed);
}

// A score laid out again every frame, as the run's display does, reuses the storage of the last
// layout: once its digits are in the atlas nothing is allocated.
using TextCounter = test_support::CountedAllocations<Text>;

TEST_F(TextCounter, ACounterChangingEveryFrameAllocatesNothingOnceWarm) {
    TextMesh& t = Make("Score").AddComponent<TextMesh>();
    t.SetFont(font);
    t.SetSize(0.1f);
    t.SetOutline(Color::FromHex("2A1B52"), 0.1f);
    t.SetShadow({0, -0.08f});
    // Digits go through a fixed array, and five of them fit a string's internal buffer in the
    // common standard libraries, so the helper adds no allocation of its own. Asking for the mesh
    // forces the layout to run.
    const auto show = [&t](int value) {
        std::array<char, 16> digits{};
        const auto end = std::to_chars(digits.data(), digits.data() + digits.size(), value).ptr;
        t.SetText(std::string(digits.data(), end));
        return t.GetMesh().TriangleCount();
    };
    // The last digit runs from 0 to 9, which is how ten values cover every digit. All have five
    // digits, like the measured ones, so no buffer has to grow later.
    for (int value = 12340; value < 12350; ++value) {
        show(value); // every digit reaches the atlas, and the buffers their size
    }
    const long before = Allocations();
    size_t triangles = 0;
    for (int value = 12350; value < 12550; ++value) {
        triangles += show(value);
    }
    EXPECT_EQ(Allocations() - before, 0);
    EXPECT_EQ(triangles, 200u * 5 * 2 * 2) << "each of five digits' shadow and outlined shape";
}

TEST_F(Text, AtlasGrowsAndTextFollows) {
    auto cjk = Font::FromFile("/usr/share/fonts/opentype/mplus/Mplus1-Bold.otf");
    if (!cjk) {
        GTEST_SKIP() << "no large font here";
    }
    TextMesh& t = Make("Many").AddComponent<TextMesh>();
    t.SetFont(cjk);
    t.SetText("A");
    t.Refresh();
    // Taken after A is in the atlas, so that a later rise comes from the characters added below.
    const uint32_t before = cjk->AtlasGeneration();
    std::u32string many;
    for (char32_t c = 0x4E00; c < 0x4E00 + 200; ++c) {
        many.push_back(c);
    }
    TextLayout::Lay(*cjk, many, {}); // fills the atlas past its first size
    EXPECT_GT(cjk->AtlasGeneration(), before);
    EXPECT_GT(cjk->AtlasSize().y, static_cast<float>(GlyphAtlas::kStartSize));
    t.Refresh(); // laid out again for the new texture coordinates
    const Glyph& a = cjk->GetGlyph(U'A');
    // The text did not change between the two refreshes, only the atlas. Its greater height makes
    // the same pixel row a smaller v, so coordinates kept from the first layout would point at the
    // wrong place.
    EXPECT_NEAR(t.GetMesh().uvs.front().y, (a.pixels.y + a.pixels.height) / cjk->AtlasSize().y,
                1e-6f);
}

} // namespace
} // namespace ui_test
