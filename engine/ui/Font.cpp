/*
 * Opens font files with FreeType and turns characters into distance-field glyphs packed in an
 * atlas. Load, FromFile and FromBytes all end in Open, which takes the bytes, creates the face and
 * reads the line metrics. GetGlyph then looks in a map and, on a miss, has Render load the
 * outline, make the field and place it in the atlas. The face, its bytes, the atlas and the map
 * live together in Impl. Sizes leave here in ems, that is, divided by kPixelSize.
 */
#include "engine/ui/Font.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/ui/GlyphAtlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_MODULE_H

#include <unordered_map>

namespace engine {

namespace {

// FreeType gives metrics in 26.6 fixed point, 64 units to the pixel.
constexpr float k26Dot6 = 64.0f;
constexpr float kPixels = static_cast<float>(Font::kPixelSize);

// One FreeType library for the process, with the distance field's reach set once.
FT_Library Library() {
    // The initialiser runs once, so a failed start is remembered as null and each later Open fails
    // too.
    static FT_Library library = [] {
        FT_Library lib = nullptr;
        if (FT_Init_FreeType(&lib) != 0) {
            Log::Error("Font: FreeType did not start");
            return static_cast<FT_Library>(nullptr);
        }
        // "sdf" makes fields from outlines and "bsdf" from bitmaps; both get the same spread, so
        // the reach does not depend on the route taken.
        FT_Int spread = Font::kSpread;
        FT_Property_Set(lib, "sdf", "spread", &spread);
        FT_Property_Set(lib, "bsdf", "spread", &spread);
        return lib;
    }();
    return library;
}

// 26.6 pixels to ems: 2048 is 32 pixels, and 32 / 64 gives 0.5.
float Em(FT_Pos value) {
    return static_cast<float>(value) / k26Dot6 / kPixels;
}

ResourceCache<Font>& Cache() {
    static ResourceCache<Font> cache;
    return cache;
}

} // namespace

struct Font::Impl {
    // FreeType reads from this buffer without copying it, so it must stay unchanged for as long as
    // the face is open.
    std::vector<uint8_t> bytes;
    FT_Face face = nullptr;
    GlyphAtlas atlas;
    // Map nodes do not move on a rehash, so references handed out by GetGlyph stay valid as glyphs
    // are added.
    std::unordered_map<char32_t, Glyph> glyphs;

    // The body runs before the members are destroyed, so the face closes while its bytes still
    // exist.
    ~Impl() {
        if (face) {
            FT_Done_Face(face);
        }
    }
};

Font::Font(std::string name)
    : name_(std::move(name))
    , impl_(std::make_unique<Impl>()) {}

// Defined here because unique_ptr needs the complete Impl to delete it.
Font::~Font() = default;

std::shared_ptr<Font> Font::Load(std::string_view path) {
    const std::string key(path);
    if (auto cached = Cache().Get(key)) {
        return cached;
    }
    auto bytes = Resources::ReadBytes(path, {".ttf", ".otf"});
    if (!bytes) {
        Log::Error("Font::Load('{}'): no such font", key);
        return nullptr;
    }
    auto font = FromBytes(std::move(*bytes), key);
    // A failure is not cached, so a later call tries again.
    if (font) {
        Cache().Put(key, font);
    }
    return font;
}

// Goes past the cache: each call makes a new font with an atlas of its own, named after the file
// without its extension.
std::shared_ptr<Font> Font::FromFile(const std::filesystem::path& file) {
    auto bytes = ReadFileBytes(file);
    if (!bytes) {
        Log::Error("Font: cannot read '{}'", file.string());
        return nullptr;
    }
    return FromBytes(std::move(*bytes), file.stem().string());
}

std::shared_ptr<Font> Font::FromBytes(std::vector<uint8_t> bytes, std::string name) {
    auto font = std::make_shared<Font>(std::move(name));
    if (!font->Open(std::move(bytes))) {
        return nullptr;
    }
    return font;
}

bool Font::Open(std::vector<uint8_t> bytes) {
    impl_->bytes = std::move(bytes);
    FT_Library lib = Library();
    if (!lib || impl_->bytes.empty() ||
        FT_New_Memory_Face(lib, impl_->bytes.data(), static_cast<FT_Long>(impl_->bytes.size()), 0,
                           &impl_->face) != 0) {
        Log::Error("Font '{}': not a font file", name_);
        // A non-null face is one that the destructor must free.
        impl_->face = nullptr;
        return false;
    }
    // A width of 0 means the same as the height. On failure here the face stays set and Impl's
    // destructor closes it.
    if (!FT_IS_SCALABLE(impl_->face) || FT_Set_Pixel_Sizes(impl_->face, 0, kPixelSize) != 0) {
        Log::Error("Font '{}': only outline fonts can be drawn", name_);
        return false;
    }
    // These metrics are for the size just set, so they must be read after FT_Set_Pixel_Sizes.
    const FT_Size_Metrics& m = impl_->face->size->metrics;
    ascender_ = Em(m.ascender);
    descender_ = Em(m.descender);
    lineHeight_ = Em(m.height);
    return true;
}

bool Font::HasGlyph(char32_t c) const {
    return impl_->face && FT_Get_Char_Index(impl_->face, c) != 0;
}

void Font::Prepare(std::u32string_view text) {
    for (char32_t c : text) {
        GetGlyph(c);
    }
}

const Glyph& Font::GetGlyph(char32_t c) {
    auto it = impl_->glyphs.find(c);
    if (it == impl_->glyphs.end()) {
        // Glyphs that could not be rendered are stored as well, so they are not tried again on
        // each use.
        it = impl_->glyphs.emplace(c, Render(c)).first;
    }
    return it->second;
}

// Each early return hands back what is known so far: nothing but the codepoint without a face, and
// an advance with zero size for a blank.
Glyph Font::Render(char32_t c) {
    Glyph g;
    g.codepoint = c;
    FT_Face face = impl_->face;
    if (!face) {
        return g;
    }
    const FT_UInt index = FT_Get_Char_Index(face, c);
    // Index 0, the missing glyph, loads like any other. Unhinted outlines keep their true shape,
    // and embedded bitmaps are refused because the metrics and field come from the outline.
    if (FT_Load_Glyph(face, index, FT_LOAD_NO_HINTING | FT_LOAD_NO_BITMAP) != 0) {
        return g;
    }
    FT_GlyphSlot slot = face->glyph;
    // Taken before the blank test, so that a space still moves the pen.
    g.advance = Em(slot->advance.x);
    // The field from the coverage bitmap is close to the one from the outline, and three to
    // four times faster to make.
    if (slot->outline.n_points == 0 || FT_Render_Glyph(slot, FT_RENDER_MODE_NORMAL) != 0 ||
        FT_Render_Glyph(slot, FT_RENDER_MODE_SDF) != 0) {
        return g;
    }
    const FT_Bitmap& bitmap = slot->bitmap;
    const int w = static_cast<int>(bitmap.width);
    const int h = static_cast<int>(bitmap.rows);
    const auto placed = impl_->atlas.Add(w, h, bitmap.buffer, bitmap.pitch);
    if (!placed) {
        Log::Error("Font '{}': the glyph atlas is full", name_);
        return g;
    }
    g.pixels = *placed;
    // bitmap_top is the height of the top row above the baseline, so taking off h gives the bottom
    // edge: top 60 and h 84 give -24 pixels, or -0.375 em.
    g.offset =
        Vec2(static_cast<float>(slot->bitmap_left), static_cast<float>(slot->bitmap_top - h)) /
        kPixels;
    g.size = Vec2(static_cast<float>(w), static_cast<float>(h)) / kPixels;
    return g;
}

float Font::Kerning(char32_t left, char32_t right) const {
    FT_Face face = impl_->face;
    if (!face || !FT_HAS_KERNING(face)) {
        return 0;
    }
    FT_Vector k{0, 0};
    // Unfitted kerning is scaled but not rounded to whole pixels, and is in 26.6 units as Em
    // expects.
    FT_Get_Kerning(face, FT_Get_Char_Index(face, left), FT_Get_Char_Index(face, right),
                   FT_KERNING_UNFITTED, &k);
    return Em(k.x);
}

const std::shared_ptr<Texture>& Font::AtlasTexture() const {
    return impl_->atlas.GetTexture();
}

Vec2 Font::AtlasSize() const {
    return impl_->atlas.Size();
}

uint32_t Font::AtlasGeneration() const {
    return impl_->atlas.Generation();
}

} // namespace engine
