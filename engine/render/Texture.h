#pragma once
// A picture in RGBA8, rows from the top. The renderer uploads it when first drawn and again after
// each change; the pixels stay in memory only while `keepPixels` is set.
#include <cstdint>
#include <memory>
#include <string>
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
    // With a renderer on this thread it is uploaded at once, and its pixels let go. `halvings`
    // halves it each way that many times, for a picture that is drawn smaller than it was made;
    // the first load of a path decides, and Refit() changes it later.
    static std::shared_ptr<Texture> Load(std::string_view path, int halvings = 0);
    // A PNG or JPEG in memory, such as a download; null when the bytes are no picture.
    static std::shared_ptr<Texture> Decode(const std::vector<uint8_t>& bytes);

    int Width() const { return width_; }
    int Height() const { return height_; }
    // The packaged picture's size, whatever the detail it is held at.
    int SourceWidth() const { return sourceWidth_; }
    int SourceHeight() const { return sourceHeight_; }
    int Halvings() const { return halvings_; }
    // Reads a loaded picture again and holds it halved `halvings` times; false, keeping what it
    // has, when the picture cannot be read.
    bool Refit(int halvings);
    const std::vector<uint8_t>& Pixels() const { return pixels_; }
    void SetPixels(int width, int height, std::vector<uint8_t> rgba);
    // Replaces a w x h block at (x, y), rows from the top.
    void UpdateRegion(int x, int y, int w, int h, const uint8_t* rgba);
    uint64_t Version() const { return version_; }

    std::string name; // the resource path of a loaded picture
    TextureFilter filter = TextureFilter::Linear;
    TextureWrap wrap = TextureWrap::Clamp;
    bool mipmaps = false;
    bool keepPixels = true;

    // The renderer's handle; 0 until uploaded.
    uint32_t gpuHandle = 0;
    uint64_t gpuVersion = 0;
    uint32_t gpuGeneration = 0; // the context that the handle belongs to
    void ReleasePixels();

private:
    int width_;
    int height_;
    int sourceWidth_;
    int sourceHeight_;
    int halvings_ = 0;
    std::vector<uint8_t> pixels_;
    uint64_t version_ = 1;
};

} // namespace engine
