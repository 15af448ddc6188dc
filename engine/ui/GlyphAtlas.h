#pragma once
// Packs glyph bitmaps into rows of one picture that doubles its height when full. The picture is
// white with the bitmap in alpha. A glyph keeps its pixel rectangle when the picture grows; only
// texture coordinates change, so text is laid out again whenever Generation() moves.
#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

#include <cstdint>
#include <memory>
#include <optional>

namespace engine {

class GlyphAtlas {
public:
    static constexpr int kStartSize = 512;
    static constexpr int kMaxSize = 4096;

    GlyphAtlas();

    // Places a w x h single-channel bitmap (rows from the top, `pitch` bytes apart); none when
    // the picture cannot grow any more.
    std::optional<Rect> Add(int w, int h, const uint8_t* pixels, int pitch);
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    Vec2 Size() const;
    uint32_t Generation() const { return generation_; }

private:
    bool Grow();
    void Blit(int x, int y, int w, int h, const uint8_t* pixels, int pitch);

    std::shared_ptr<Texture> texture_;
    int shelfX_ = 0;
    int shelfY_ = 0;
    int shelfHeight_ = 0;
    uint32_t generation_ = 0;
};

} // namespace engine
