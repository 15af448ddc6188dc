#pragma once
// The shapes a sprite can take, as triangles over its local rectangle. Each vertex carries its
// place in the frame as a fraction, (0, 0) the frame's lower left, for the sprite to turn into
// texture coordinates.
#include "engine/math/Bounds.h"

#include <cstdint>
#include <vector>

namespace engine {

struct SpriteGeometry {
    std::vector<Vec2> positions;
    std::vector<Vec2> fractions;
    std::vector<uint32_t> indices;

    static constexpr size_t kMaxTiles = 4096;

    void AddQuad(Vec2 lo, Vec2 hi, Vec2 fracLo, Vec2 fracHi);

    static SpriteGeometry Simple(const Rect& rect);
    // Nine parts: the corners keep `border` (world units; left, bottom, right, top), the edges
    // stretch one way and the middle both. `borderFraction` is the border as parts of the frame.
    static SpriteGeometry Sliced(const Rect& rect, Vec4 border, Vec4 borderFraction);
    // Whole frames of `tile` size from the lower left, the last row and column cut.
    static SpriteGeometry Tiled(const Rect& rect, Vec2 tile);
    // Only the part `region` (fractions of the rectangle) of the frame, in its place.
    static SpriteGeometry Clipped(const Rect& rect, const Rect& region);
    // The first `amount` of the width (or height), from the left (bottom) or, reversed, the right.
    static SpriteGeometry Filled(const Rect& rect, float amount, bool vertical, bool reverse);
    // A pie from the top, clockwise (or anticlockwise), `amount` of a full turn.
    static SpriteGeometry Radial(const Rect& rect, float amount, bool clockwise);
};

} // namespace engine
