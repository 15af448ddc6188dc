/*
 * Packs bitmaps left to right on shelves, opening a new shelf below when a row is full and
 * doubling the picture's height when the shelves run out. Add chooses the place, Grow makes room
 * and Blit writes the pixels into the shared texture.
 */
#include "engine/ui/GlyphAtlas.h"

#include <vector>

namespace engine {

namespace {
// Empty pixels before each glyph, which keep linear filtering from mixing in a neighbour.
constexpr int kGap = 1;
constexpr int kChannels = 4;

std::vector<uint8_t> Blank(int w, int h) {
    // White even where alpha is zero, so filtering at an edge brings in no dark colour.
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * kChannels, 255);
    for (size_t i = 3; i < rgba.size(); i += kChannels) {
        rgba[i] = 0;
    }
    return rgba;
}
} // namespace

GlyphAtlas::GlyphAtlas()
    : texture_(std::make_shared<Texture>(kStartSize, kStartSize, Blank(kStartSize, kStartSize))) {
    texture_->filter = TextureFilter::Linear;
    // Grow copies the old picture from the pixels kept here.
    texture_->keepPixels = true;
}

Vec2 GlyphAtlas::Size() const {
    return {static_cast<float>(texture_->Width()), static_cast<float>(texture_->Height())};
}

std::optional<Rect> GlyphAtlas::Add(int w, int h, const uint8_t* pixels, int pitch) {
    const int width = texture_->Width();
    if (w <= 0 || h <= 0 || w + kGap > width) {
        return std::nullopt;
    }
    if (shelfX_ + w + kGap > width) {
        // The new shelf starts below the tallest glyph of the last one.
        shelfY_ += shelfHeight_ + kGap;
        shelfX_ = 0;
        shelfHeight_ = 0;
    }
    // A loop, since one doubling may not be enough for a tall bitmap.
    while (shelfY_ + h + kGap > texture_->Height()) {
        if (!Grow()) {
            return std::nullopt;
        }
    }
    const int x = shelfX_ + kGap;
    const int y = shelfY_ + kGap;
    Blit(x, y, w, h, pixels, pitch);
    shelfX_ += w + kGap;
    shelfHeight_ = std::max(shelfHeight_, h);
    return Rect{static_cast<float>(x), static_cast<float>(y), static_cast<float>(w),
                static_cast<float>(h)};
}

bool GlyphAtlas::Grow() {
    const int w = texture_->Width();
    const int h = texture_->Height();
    // From 512 the height can go to 1024, 2048 and 4096, then growth stops.
    if (h * 2 > kMaxSize) {
        return false;
    }
    std::vector<uint8_t> rgba = Blank(w, h * 2);
    // The width is unchanged, so the old rows are the start of the new buffer and glyphs keep
    // their positions.
    std::copy(texture_->Pixels().begin(), texture_->Pixels().end(), rgba.begin());
    texture_->SetPixels(w, h * 2, std::move(rgba));
    ++generation_;
    return true;
}

void GlyphAtlas::Blit(int x, int y, int w, int h, const uint8_t* pixels, int pitch) {
    std::vector<uint8_t> rgba(static_cast<size_t>(w) * h * kChannels, 255);
    for (int row = 0; row < h; ++row) {
        for (int col = 0; col < w; ++col) {
            // The source steps by pitch, which may exceed w; the copy is tightly packed.
            rgba[(static_cast<size_t>(row) * w + col) * kChannels + 3] =
                pixels[static_cast<ptrdiff_t>(row) * pitch + col];
        }
    }
    texture_->UpdateRegion(x, y, w, h, rgba.data());
}

} // namespace engine
