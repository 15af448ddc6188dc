#include "engine/render/Texture.h"

#include <cstring>

namespace engine {

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width)
    , height_(height)
    , pixels_(std::move(rgba)) {}

void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    width_ = width;
    height_ = height;
    pixels_ = std::move(rgba);
    ++version_;
}

void Texture::UpdateRegion(int x, int y, int w, int h, const uint8_t* rgba) {
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_ ||
        pixels_.size() < static_cast<size_t>(width_) * height_ * 4) {
        return;
    }
    for (int row = 0; row < h; ++row) {
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * width_ + x) * 4],
                    rgba + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
    }
    ++version_;
}

void Texture::ReleasePixels() {
    pixels_.clear();
    pixels_.shrink_to_fit();
}

} // namespace engine
