#pragma once
// A picture cut into named frames, described by a JSON file of the same name:
//
//     {"pixelsPerUnit": 480,
//      "frames": {"ButtonGreen": {"x": 0, "y": 0, "w": 128, "h": 96, "border": [24, 24, 24, 24]}}}
//
// Rectangles are pixels with y from the top; the border (left, bottom, right, top) is the part of
// a sliced sprite that does not stretch. Frames keep the file's order for access by index.
#include "engine/math/Bounds.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct SpriteFrame {
    std::string name;
    Rect pixels;      // x, y from the picture's top left
    Vec4 border{0};   // left, bottom, right, top, in pixels
    Vec2 uvLowerLeft; // texture coordinates of the frame's corners
    Vec2 uvUpperRight;

    // Texture coordinates of a point of the frame, (0, 0) its lower left and (1, 1) its upper
    // right.
    Vec2 Uv(Vec2 fraction) const { return glm::mix(uvLowerLeft, uvUpperRight, fraction); }
    Vec2 Size() const { return {pixels.width, pixels.height}; }
};

class SpriteAtlas {
public:
    // Pictures are drawn for the 540 x 960 design: 480 pixels to a unit.
    static constexpr float kDefaultPixelsPerUnit = 480.0f;

    // The packaged atlas (picture and JSON), cached; null with an error logged when either is
    // missing or the JSON is malformed. Frames with bad rectangles are left out, with an error.
    // A picture made for a larger screen than this one is held at the detail this one shows; a
    // first load for a screen still to come (as a scene read ahead) may give that one's height.
    static std::shared_ptr<SpriteAtlas> Load(std::string_view path, int screenHeight = 0);
    static std::shared_ptr<SpriteAtlas> Parse(std::shared_ptr<Texture> texture,
                                              std::string_view json, std::string name);
    // After the screen's height changes, holds each loaded atlas's picture at the detail that the
    // screen now shows; cheap when it has not changed.
    static void FitToScreen();
    // How many times a picture of `pixelsPerUnit` can be halved and still have a pixel for each
    // of a screen `screenHeight` pixels high.
    static int HalvingsFor(float pixelsPerUnit, int screenHeight);

    const std::string& Name() const { return name_; }
    const std::shared_ptr<Texture>& GetTexture() const { return texture_; }
    float PixelsPerUnit() const { return pixelsPerUnit_; }
    size_t FrameCount() const { return frames_.size(); }
    const SpriteFrame* Find(std::string_view name) const;
    const SpriteFrame* At(size_t index) const;
    // The frame's index, or -1.
    int IndexOf(std::string_view name) const;

private:
    static constexpr float kViewHeightUnits = 2.0f; // the UI camera's view
    static constexpr int kMaxHalvings = 2;

    std::string name_;
    std::shared_ptr<Texture> texture_;
    std::vector<SpriteFrame> frames_;
    float pixelsPerUnit_ = kDefaultPixelsPerUnit;

    friend class SpriteAtlasReader;
};

} // namespace engine
