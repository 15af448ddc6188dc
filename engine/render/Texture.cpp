#include "engine/render/Texture.h"

#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#include <cstring>
#include <stb_image.h>

namespace engine {

namespace {

// Larger pictures than any GPU here takes are refused before decoding.
constexpr int kMaxSide = 8192;

ResourceCache<Texture>& Cache() {
    static ResourceCache<Texture> cache;
    return cache;
}

} // namespace

std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return nullptr;
    }
    const auto length = static_cast<int>(bytes.size());
    int w = 0;
    int h = 0;
    int channels = 0;
    if (!stbi_info_from_memory(bytes.data(), length, &w, &h, &channels) || w <= 0 || h <= 0 ||
        w > kMaxSide || h > kMaxSide) {
        return nullptr;
    }
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &w, &h, &channels, 4);
    if (!data) {
        return nullptr;
    }
    std::vector<uint8_t> rgba(data, data + static_cast<size_t>(w) * h * 4);
    stbi_image_free(data);
    return std::make_shared<Texture>(w, h, std::move(rgba));
}

std::shared_ptr<Texture> Texture::Load(std::string_view path) {
    const std::string key(path);
    if (auto cached = Cache().Get(key)) {
        return cached;
    }
    const auto bytes = Resources::ReadBytes(path, {".png"});
    if (!bytes) {
        Log::Error("Texture: Load() - no picture '{}'", path);
        return nullptr;
    }
    auto texture = Decode(*bytes);
    if (!texture) {
        Log::Error("Texture: Load() - '{}' is not a picture that can be read", path);
        return nullptr;
    }
    Cache().Put(key, texture);
    return texture;
}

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
