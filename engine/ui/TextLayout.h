#pragma once
// Places the glyphs of a text: lines broken at '\n' and, with a maximum width, between words (or
// inside a word too long for a line), aligned within the block, the block placed by its anchor
// on the origin. Sizes are local units; `size` is the font's em.
#include "engine/math/Bounds.h"

#include <string_view>
#include <vector>

namespace engine {

class Font;

enum class TextAlignment { Left, Center, Right };
enum class TextAnchor {
    UpperLeft,
    UpperCenter,
    UpperRight,
    MiddleLeft,
    MiddleCenter,
    MiddleRight,
    LowerLeft,
    LowerCenter,
    LowerRight
};
// Past maxLines (one, when it is 0) Ellipsis cuts the last line with "…"; Shrink makes the text
// smaller until it fits, down to a quarter of its size. Wrap only drops lines past maxLines.
enum class TextOverflow { Wrap, Ellipsis, Shrink };

struct TextSettings {
    float size = 0.1f;
    float lineSpacing = 1.0f;   // times the font's line height
    float letterSpacing = 0.0f; // ems added after every character
    float maxWidth = 0.0f;      // 0: no wrapping
    int maxLines = 0;           // 0: as many as it takes
    TextOverflow overflow = TextOverflow::Wrap;
    TextAlignment alignment = TextAlignment::Center;
    TextAnchor anchor = TextAnchor::MiddleCenter;
    // Every digit in a cell as wide as the widest digit, so that counters do not jitter.
    bool fixedWidthDigits = false;
};

struct PlacedGlyph {
    char32_t codepoint = 0;
    Vec2 lo{0};
    Vec2 hi{0};
    Rect pixels; // in the font's atlas
    int line = 0;
};

struct TextLayoutResult {
    std::vector<PlacedGlyph> glyphs; // drawable ones only
    std::vector<float> lineWidths;
    Rect bounds;        // the block of lines, from the top of the first to the bottom of the last
    float scale = 1.0f; // what Shrink kept of the size
    bool truncated = false;
};

class TextLayout {
public:
    static TextLayoutResult Lay(Font& font, std::u32string_view text, const TextSettings& s);
    // Into `out`, whose storage is kept: a counter laid out again each frame allocates nothing.
    static void Lay(Font& font, std::u32string_view text, const TextSettings& s,
                    TextLayoutResult& out);
};

} // namespace engine
