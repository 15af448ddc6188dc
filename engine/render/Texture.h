#pragma once
// A picture in RGBA8, rows from the top. The renderer uploads it when first drawn and again after
// each change; the pixels stay in memory only while `keepPixels` is set.
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

enum class TextureFilter { Nearest, Linear, Trilinear };
enum class TextureWrap { Clamp, Repeat };

class Texture {
public:
    Texture(int width, int height, std::vector<uint8_t> rgba);
    ~Texture();
    Texture(const Texture&) = delete;
    Texture& operator=(const Texture&) = delete;

    // A packaged picture (.png) by resource path, cached; null with an error logged when missing.
    static std::shared_ptr<Texture> Load(std::string_view path);
    // A PNG or JPEG in memory, such as a download; null when the bytes are no picture.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // Replaces a w x h block at (x, y), rows from the top.
    void UpdateRegion(int x, int y, int w, int h, const uint8_t* rgba);
    uint64_t Version() const { return version_; }

    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    bool keepPixels = true;

    // The renderer's handle; 0 until uploaded.
    uint32_t gpuHandle = 0;
    uint64_t gpuVersion = 0;
    void ReleasePixels();

private:
    int width_;
    int height_;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

} // namespace engine
