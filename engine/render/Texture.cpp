/*
 * Turns encoded pictures into RGBA textures and keeps the CPU side of their pixels. Load reads a
 * packaged picture, halves it as asked, uploads it and caches it by path, while Decode only wraps
 * bytes already in memory. SetPixels and UpdateRegion raise version_ with each change they make,
 * and Refit rereads the picture at another halving in the same object, so its holders keep their
 * pointer.
 */
#include "engine/render/Texture.h"

#include "engine/render/GpuTexture.h"
#include "engine/render/PictureHalving.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#include <algorithm>
#include <cstring>
#include <optional>
#include <stb_image.h>

namespace engine {

namespace {

// Larger pictures than any GPU here takes are refused before decoding.
constexpr int kMaxSide = 8192;

ResourceCache<Texture>& Cache() {
    static ResourceCache<Texture> cache;
    return cache;
}

std::optional<Picture> DecodePicture(const std::vector<uint8_t>& bytes) {
    // The decoder takes its length as an int, so a larger buffer is refused before the cast.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT32_MAX)) {
        return std::nullopt;
    }
    const auto length = static_cast<int>(bytes.size());
    Picture p;
    int channels = 0;
    // Only the header is read here, so an oversized picture costs no pixel memory.
    if (!stbi_info_from_memory(bytes.data(), length, &p.width, &p.height, &channels) ||
        p.width <= 0 || p.height <= 0 || p.width > kMaxSide || p.height > kMaxSide) {
        return std::nullopt;
    }
    // The final 4 forces RGBA output; `channels` receives the file's own count and is not used
    // further.
    stbi_uc* data = stbi_load_from_memory(bytes.data(), length, &p.width, &p.height, &channels, 4);
    if (!data) {
        return std::nullopt;
    }
    p.rgba.assign(data, data + static_cast<size_t>(p.width) * p.height * 4);
    stbi_image_free(data);
    return p;
}

struct PackagedPicture {
    Picture picture;
    int sourceWidth = 0;
    int sourceHeight = 0;
};

// A packaged picture, halved `halvings` times; none with an error logged.
std::optional<PackagedPicture> ReadPicture(std::string_view path, int halvings) {
    const auto bytes = Resources::ReadBytes(path, {".png"});
    if (!bytes) {
        Log::Error("Texture: Load() - no picture '{}'", path);
        return std::nullopt;
    }
    std::optional<Picture> picture = DecodePicture(*bytes);
    if (!picture) {
        Log::Error("Texture: Load() - '{}' is not a picture that can be read", path);
        return std::nullopt;
    }
    // The size in the file, noted before halving; callers keep it as the source size.
    const int width = picture->width;
    const int height = picture->height;
    PackagedPicture out{std::move(*picture), width, height};
    // Stops once both sides are 1, so a large count does no extra work.
    for (int i = 0; i < halvings && (out.picture.width > 1 || out.picture.height > 1); ++i) {
        out.picture = HalvePicture(out.picture);
    }
    return out;
}

} // namespace

// Bypasses the cache and logs nothing; the caller has to handle null.
std::shared_ptr<Texture> Texture::Decode(const std::vector<uint8_t>& bytes) {
    std::optional<Picture> picture = DecodePicture(bytes);
    if (!picture) {
        return nullptr;
    }
    return std::make_shared<Texture>(picture->width, picture->height, std::move(picture->rgba));
}

// The key is the path alone, so `halvings` counts only when the texture is not cached yet.
// Failures are not stored, and a later call tries again.
std::shared_ptr<Texture> Texture::Load(std::string_view path, int halvings) {
    const std::string key(path);
    if (auto cached = Cache().Get(key)) {
        return cached;
    }
    std::optional<PackagedPicture> read = ReadPicture(path, std::max(halvings, 0));
    if (!read) {
        return nullptr;
    }
    Picture& p = read->picture;
    auto texture = std::make_shared<Texture>(p.width, p.height, std::move(p.rgba));
    texture->name = key;
    texture->keepPixels = false; // drawn, not edited: the GPU's copy is enough
    texture->sourceWidth_ = read->sourceWidth;
    texture->sourceHeight_ = read->sourceHeight;
    texture->halvings_ = std::max(halvings, 0);
    // Uploaded while loading, so that its first sight does not wait for it.
    gpu::Prepare(*texture);
    Cache().Put(key, texture);
    return texture;
}

Texture::Texture(int width, int height, std::vector<uint8_t> rgba)
    : width_(width)
    , height_(height)
    , sourceWidth_(width)
    , sourceHeight_(height)
    , pixels_(std::move(rgba)) {}

// The new pixels count as a source of their own, so the source size follows them and the halvings
// return to 0. `rgba` should hold width * height * 4 bytes; this is not checked.
void Texture::SetPixels(int width, int height, std::vector<uint8_t> rgba) {
    width_ = sourceWidth_ = width;
    height_ = sourceHeight_ = height;
    halvings_ = 0;
    pixels_ = std::move(rgba);
    ++version_;
}

// Reads by `name`, which Load sets to the path. If reading fails, the texture stays as it was.
bool Texture::Refit(int halvings) {
    std::optional<PackagedPicture> read = ReadPicture(name, std::max(halvings, 0));
    if (!read) {
        return false;
    }
    Picture& p = read->picture;
    SetPixels(p.width, p.height, std::move(p.rgba));
    // Has to follow SetPixels, which has just set these fields to the halved size and to 0.
    sourceWidth_ = read->sourceWidth;
    sourceHeight_ = read->sourceHeight;
    halvings_ = std::max(halvings, 0);
    gpu::Prepare(*this);
    return true;
}

void Texture::UpdateRegion(int x, int y, int w, int h, const uint8_t* rgba) {
    // The region must lie wholly inside. The size test also turns away textures whose pixels were
    // released.
    if (x < 0 || y < 0 || w <= 0 || h <= 0 || x + w > width_ || y + h > height_ ||
        pixels_.size() < static_cast<size_t>(width_) * height_ * 4) {
        return;
    }
    for (int row = 0; row < h; ++row) {
        // Source rows are packed tightly, w * 4 bytes each. In a texture 256 wide, x = 10 and y =
        // 2 start at byte (512 + 10) * 4 = 2088.
        std::memcpy(&pixels_[(static_cast<size_t>(y + row) * width_ + x) * 4],
                    rgba + static_cast<size_t>(row) * w * 4, static_cast<size_t>(w) * 4);
    }
    ++version_;
}

// Clearing alone would keep the capacity, hence the shrink request. Width, height and version
// stay.
void Texture::ReleasePixels() {
    pixels_.clear();
    pixels_.shrink_to_fit();
}

} // namespace engine
