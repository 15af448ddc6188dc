/*
 * Breaks text into lines, measures them and places their glyphs, working in ems until the very
 * end. Lay drives it: a Measurer supplies widths, ShrinkScale may pick a smaller scale, BreakLines
 * and Truncate settle the lines, and LineWriter emits glyphs that Lay then multiplies to local
 * units. Lines are index ranges into the caller's text, so the text must stay alive throughout a
 * call. The line list is per-thread storage shared by the trial layouts and the final one, so each
 * break overwrites the one before.
 */
#include "engine/ui/TextLayout.h"

#include "engine/ui/Font.h"

#include <string>

namespace engine {

namespace {

constexpr float kMinShrink = 0.25f;
// Twelve halvings narrow the range of 0.75 to about 0.0002 of the size.
constexpr int kShrinkSteps = 12;
constexpr char32_t kEllipsis = 0x2026;

bool IsDigit(char32_t c) {
    return c >= U'0' && c <= U'9';
}
bool IsSpace(char32_t c) {
    return c == U' ' || c == U'\t';
}

// A half-open range of the text, without its trailing spaces; the ellipsis is only flagged, since
// it is not part of the text.
struct Line {
    size_t begin = 0;
    size_t end = 0;
    bool ellipsis = false;
};

// Widths in ems of runs of the text.
class Measurer {
public:
    Measurer(Font& font, std::u32string_view text, const TextSettings& s)
        : font_(font)
        , text_(text)
        , s_(s) {
        // The widest digit sets the cell, so changing a digit never changes the width of a run.
        if (s.fixedWidthDigits) {
            for (char32_t d = U'0'; d <= U'9'; ++d) {
                digitCell_ = std::max(digitCell_, font.GetGlyph(d).advance);
            }
        }
        // Fonts without the single ellipsis character get three full stops.
        ellipsis_ = font.HasGlyph(kEllipsis) ? std::u32string(1, kEllipsis) : U"...";
    }

    float Advance(char32_t c) {
        if (s_.fixedWidthDigits && IsDigit(c)) {
            return digitCell_ + s_.letterSpacing;
        }
        return font_.GetGlyph(c).advance + s_.letterSpacing;
    }
    float Kern(char32_t a, char32_t b) const {
        // Kerning beside a digit would depend on which digit it is and shift the neighbours,
        // undoing the fixed cells.
        if (s_.fixedWidthDigits && (IsDigit(a) || IsDigit(b))) {
            return 0;
        }
        return font_.Kerning(a, b);
    }
    // Kerning counts only inside the run, so its first character ignores the one before it. Letter
    // spacing is counted after the last character too.
    float Width(size_t begin, size_t end) {
        float w = 0;
        for (size_t i = begin; i < end; ++i) {
            w += Advance(text_[i]) + (i > begin ? Kern(text_[i - 1], text_[i]) : 0);
        }
        return w;
    }
    float EllipsisWidth() {
        float w = 0;
        for (char32_t c : ellipsis_) {
            w += Advance(c);
        }
        return w;
    }
    const std::u32string& Ellipsis() const { return ellipsis_; }
    std::u32string_view Text() const { return text_; }
    float DigitCell() const { return digitCell_; }

private:
    Font& font_;
    std::u32string_view text_;
    const TextSettings& s_;
    float digitCell_ = 0;
    std::u32string ellipsis_;
};

size_t TrimEnd(std::u32string_view text, size_t begin, size_t end) {
    while (end > begin && IsSpace(text[end - 1])) {
        --end;
    }
    return end;
}

// Greedy lines of one paragraph [begin, end) no wider than `limit` ems (none when limit <= 0).
void BreakParagraph(Measurer& m, size_t begin, size_t end, float limit, std::vector<Line>& out) {
    const std::u32string_view text = m.Text();
    size_t start = begin;
    while (true) {
        size_t lastSpace = std::u32string_view::npos;
        size_t i = start;
        for (; i < end; ++i) {
            // Spaces are not tested against the limit, so those at a line's end may hang past it
            // and are trimmed later.
            if (IsSpace(text[i])) {
                lastSpace = i;
                continue;
            }
            // Requiring i > start leaves at least one character on a line, so the loop advances
            // even when the limit is narrower than a glyph.
            if (limit > 0 && i > start && m.Width(start, i + 1) > limit) {
                break;
            }
        }
        // The last line is stored even when empty, which keeps blank paragraphs as lines.
        if (i >= end) {
            out.push_back({start, TrimEnd(text, start, end)});
            return;
        }
        // A lone space at the start is no place to cut, as it would leave an empty line; the word
        // is split instead.
        const bool atSpace = lastSpace != std::u32string_view::npos && lastSpace > start;
        const size_t cut = atSpace ? lastSpace : i;
        out.push_back({start, TrimEnd(text, start, cut)});
        start = atSpace ? lastSpace + 1 : i;
        while (start < end && IsSpace(text[start])) {
            ++start;
        }
    }
}

// Into `lines`, emptied first.
void BreakLines(Measurer& m, float limit, std::vector<Line>& lines) {
    const std::u32string_view text = m.Text();
    lines.clear();
    size_t begin = 0;
    // The end of the text acts as a final '\n', so empty text gives one line and "a\n" gives two.
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || text[i] == U'\n') {
            BreakParagraph(m, begin, i, limit, lines);
            begin = i + 1;
        }
    }
}

// Kept between layouts, so that their storage is reused.
std::vector<Line>& LineScratch() {
    thread_local std::vector<Line> lines;
    return lines;
}

// Zero means no limit, which only Wrap can return.
int LineLimit(const TextSettings& s) {
    if (s.maxLines > 0) {
        return s.maxLines;
    }
    return s.overflow == TextOverflow::Wrap ? 0 : 1;
}

// Cuts the lines to the limit; with an ellipsis, the last kept line makes room for it.
bool Truncate(Measurer& m, std::vector<Line>& lines, int limit, float widthEm, bool ellipsis) {
    if (limit <= 0 || lines.size() <= static_cast<size_t>(limit)) {
        return false;
    }
    lines.resize(static_cast<size_t>(limit));
    if (!ellipsis) {
        return true;
    }
    Line& last = lines.back();
    // With a width of 10 ems and an ellipsis of 1, the last line loses characters until it
    // measures at most 9. Without a maximum width nothing is removed and the ellipsis is simply
    // appended.
    const float room = widthEm > 0 ? widthEm - m.EllipsisWidth() : 0;
    while (last.end > last.begin && widthEm > 0 && m.Width(last.begin, last.end) > room) {
        --last.end;
    }
    // Trimmed again, because the shortening may have stopped just after a space.
    last.end = TrimEnd(m.Text(), last.begin, last.end);
    last.ellipsis = true;
    return true;
}

// Only the number of lines decides. A smaller scale means more ems per line: a width of 1 at size
// 0.1 holds 10 ems, and 20 at half scale. The caller's lines in the scratch list are replaced.
bool Fits(Measurer& m, const TextSettings& s, float scale) {
    const float limitEm = s.maxWidth / (s.size * scale);
    std::vector<Line>& lines = LineScratch();
    BreakLines(m, limitEm, lines);
    return lines.size() <= static_cast<size_t>(LineLimit(s));
}

float ShrinkScale(Measurer& m, const TextSettings& s) {
    if (s.maxWidth <= 0 || Fits(m, s, 1.0f)) {
        return 1.0f;
    }
    float lo = kMinShrink;
    float hi = 1.0f;
    // Bisects between a scale that fits and one that does not, trying 0.625 first. The lower end
    // is returned because the upper one is known to fail; the minimum itself is never tried, so
    // the text may still be too long there and Truncate drops the rest.
    for (int i = 0; i < kShrinkSteps; ++i) {
        const float mid = (lo + hi) * 0.5f;
        (Fits(m, s, mid) ? lo : hi) = mid;
    }
    return lo;
}

// Gives the place of the block's upper left corner, and relies on TextAnchor listing its values in
// rows of three. MiddleCenter is 4, so column 1 and row 1: half the width left and half the height
// up.
Vec2 AnchorShift(TextAnchor a, float width, float height) {
    const int i = static_cast<int>(a);
    const int column = i % 3;
    const int row = i / 3;
    return {-width * 0.5f * static_cast<float>(column), height * 0.5f * static_cast<float>(row)};
}

float AlignShift(TextAlignment a, float block, float line) {
    switch (a) {
    case TextAlignment::Left:
        return 0;
    case TextAlignment::Center:
        return (block - line) * 0.5f;
    case TextAlignment::Right:
        return block - line;
    }
    return 0;
}

// The glyphs of one line, pen starting at x on the baseline y (ems).
class LineWriter {
public:
    LineWriter(Font& font, Measurer& m, const TextSettings& s, TextLayoutResult& out)
        : font_(font)
        , m_(m)
        , s_(s)
        , out_(out) {}

    // The line's characters, then its ellipsis if it has one, kerned as one run.
    void Write(std::u32string_view body, std::u32string_view tail, float x, float y, int line) {
        const auto at = [&](size_t i) { return i < body.size() ? body[i] : tail[i - body.size()]; };
        for (size_t i = 0; i < body.size() + tail.size(); ++i) {
            const char32_t c = at(i);
            if (i > 0) {
                x += m_.Kern(at(i - 1), c);
            }
            const Glyph& g = font_.GetGlyph(c);
            // A digit 0.4 wide in a cell of 0.6 moves right by 0.1.
            const float centre =
                s_.fixedWidthDigits && IsDigit(c) ? (m_.DigitCell() - g.advance) * 0.5f : 0;
            // Glyphs without a size, such as spaces, move the pen but are not stored.
            if (g.size.x > 0) {
                const Vec2 lo(x + centre + g.offset.x, y + g.offset.y);
                out_.glyphs.push_back({c, lo, lo + g.size, g.pixels, line});
            }
            x += m_.Advance(c);
        }
    }

private:
    Font& font_;
    Measurer& m_;
    const TextSettings& s_;
    TextLayoutResult& out_;
};

} // namespace

TextLayoutResult TextLayout::Lay(Font& font, std::u32string_view text, const TextSettings& s) {
    TextLayoutResult out;
    Lay(font, text, s, out);
    return out;
}

void TextLayout::Lay(Font& font, std::u32string_view text, const TextSettings& s,
                     TextLayoutResult& out) {
    out.glyphs.clear();
    out.lineWidths.clear();
    out.bounds = {};
    out.scale = 1.0f;
    out.truncated = false;
    // Returns an emptied result, and keeps the divisions by the size below from meeting zero.
    if (s.size <= 0) {
        return;
    }
    Measurer m(font, text, s);
    out.scale = s.overflow == TextOverflow::Shrink ? ShrinkScale(m, s) : 1.0f;
    const float unit = s.size * out.scale;
    const float widthEm = s.maxWidth / unit;
    std::vector<Line>& lines = LineScratch();
    // Needed even after shrinking, as the list still holds the last trial, which may have been at
    // another scale.
    BreakLines(m, widthEm, lines);
    out.truncated = Truncate(m, lines, LineLimit(s), widthEm, s.overflow == TextOverflow::Ellipsis);

    float block = 0;
    for (const Line& line : lines) {
        float w = m.Width(line.begin, line.end);
        if (line.ellipsis) {
            w += m.EllipsisWidth();
        }
        out.lineWidths.push_back(w * unit);
        block = std::max(block, w);
    }
    const float advance = font.LineHeight() * s.lineSpacing;
    const float height = font.Ascender() - font.Descender() +
                         advance * static_cast<float>(std::max<size_t>(lines.size(), 1) - 1);
    const Vec2 shift = AnchorShift(s.anchor, block, height);
    LineWriter writer(font, m, s, out);
    for (size_t i = 0; i < lines.size(); ++i) {
        const Line& line = lines[i];
        const float x = shift.x + AlignShift(s.alignment, block, out.lineWidths[i] / unit);
        // The first baseline lies one ascender below the block's top, and later ones step down
        // from it.
        const float y = shift.y - font.Ascender() - advance * static_cast<float>(i);
        const std::u32string_view tail = line.ellipsis ? std::u32string_view(m.Ellipsis()) : U"";
        writer.Write(text.substr(line.begin, line.end - line.begin), tail, x, y,
                     static_cast<int>(i));
    }
    for (PlacedGlyph& g : out.glyphs) {
        g.lo *= unit;
        g.hi *= unit;
    }
    // The rectangle starts at its lower left, hence the height taken off the top edge.
    out.bounds = {shift.x * unit, (shift.y - height) * unit, block * unit, height * unit};
}

} // namespace engine
