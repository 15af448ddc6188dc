#pragma once
// A font whose glyphs are rendered on demand as distance fields into a growing atlas, so that
// text stays sharp and can be outlined at any size. The atlas's alpha holds the field: 0.5 on the
// edge, rising inside, reaching 0 and 1 at kSpread pixels out and in. Metrics are in ems.
//
//     auto font = Font::Load("Fonts/Quicksand-Bold");   // Assets/Resources/Fonts/...ttf
//     const Glyph& g = font->GetGlyph(U'A');
#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct Glyph {
    char32_t codepoint = 0;
    float advance = 0; // ems
    Vec2 offset{0};    // lower left of the quad from the pen on the baseline, ems
    Vec2 size{0};      // of the quad, ems; zero for blanks
    Rect pixels;       // in the atlas, y from the top
};

class Font {
public:
    static constexpr int kPixelSize = 64;
    static constexpr int kSpread = 12;

    // A packaged font (.ttf or .otf) by resource path, cached; null with an error logged.
    static std::shared_ptr<Font> Load(std::string_view path);
    static std::shared_ptr<Font> FromFile(const std::filesystem::path& file);
    static std::shared_ptr<Font> FromBytes(std::vector<uint8_t> bytes, std::string name);

    explicit Font(std::string name);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    const std::string& Name() const { return name_; }
    float Ascender() const { return ascender_; }
    float Descender() const { return descender_; } // below the baseline, so negative
    float LineHeight() const { return lineHeight_; }
    // How far the field reaches beyond a glyph's edge, in ems.
    static constexpr float SpreadEm() { return static_cast<float>(kSpread) / kPixelSize; }

    bool HasGlyph(char32_t c) const;
    // The glyph, rendered on first use; a missing one is the font's box for missing glyphs.
    const Glyph& GetGlyph(char32_t c);
    // Renders the glyphs ahead of use (a few milliseconds each), as on a loading screen.
    void Prepare(std::u32string_view text);
    // The kerning between a pair, ems; 0 for most fonts' pairs.
    float Kerning(char32_t left, char32_t right) const;

    const std::shared_ptr<Texture>& AtlasTexture() const;
    Vec2 AtlasSize() const;
    // Moves whenever the atlas grows and texture coordinates change.
    uint32_t AtlasGeneration() const;

private:
    struct Impl;
    bool Open(std::vector<uint8_t> bytes);
    Glyph Render(char32_t c);

    std::string name_;
    std::unique_ptr<Impl> impl_;
    float ascender_ = 0.8f;
    float descender_ = -0.2f;
    float lineHeight_ = 1.0f;
};

} // namespace engine
