/*
 * Turns a rectangle into vertices, frame fractions and triangle indices for each way a sprite can
 * be drawn. The rectangular shapes go through AddQuad, which appends one independent quad. Sliced
 * first cuts both axes with SliceAxis and Filled is a special case of Clipped, while Radial writes
 * its own triangle fan. A shape with nothing to show comes back with empty lists rather than with
 * degenerate triangles.
 */
#include "engine/ui/SpriteGeometry.h"

#include <cmath>

namespace engine {

namespace {

// One threshold for lengths, fractions and ratios alike; spans no larger than this count as empty.
constexpr float kTiny = 1e-6f;

// Cuts of one axis: positions and matching frame fractions, without empty spans.
struct Cuts {
    std::vector<float> at;
    std::vector<float> frac;
    // A cut that does not advance is dropped, so a zero border makes no empty quad: with no
    // borders only the two outer cuts remain and the axis is one span.
    void Add(float p, float f) {
        if (at.empty() || p > at.back() + kTiny) {
            at.push_back(p);
            frac.push_back(f);
        }
    }
};

// Cuts must be added in rising order, since Add compares only with the last one. An axis of 1 with
// borders 0.2 and 0.3 is cut at 0, 0.2, 0.7 and 1.
Cuts SliceAxis(float start, float length, float lo, float hi, float fracLo, float fracHi) {
    // Borders wider than the sprite shrink together.
    const float total = lo + hi;
    // Borders of 0.9 and 0.3 on a length of 0.6 are halved to 0.45 and 0.15, keeping their
    // proportion and meeting without overlap.
    if (total > length && total > 0) {
        lo *= length / total;
        hi *= length / total;
    }
    Cuts c;
    c.Add(start, 0);
    c.Add(start + lo, fracLo);
    c.Add(start + length - hi, 1 - fracHi);
    c.Add(start + length, 1);
    return c;
}

Vec2 Lerp2(const Rect& r, Vec2 f) {
    return {r.x + r.width * f.x, r.y + r.height * f.y};
}

} // namespace

void SpriteGeometry::AddQuad(Vec2 lo, Vec2 hi, Vec2 fracLo, Vec2 fracHi) {
    // Taken before the insertion, so that the indices point at this quad's own four vertices
    // however many came earlier. Both triangles wind clockwise with y up.
    const auto base = static_cast<uint32_t>(positions.size());
    positions.insert(positions.end(), {lo, Vec2(hi.x, lo.y), Vec2(lo.x, hi.y), hi});
    fractions.insert(fractions.end(),
                     {fracLo, Vec2(fracHi.x, fracLo.y), Vec2(fracLo.x, fracHi.y), fracHi});
    indices.insert(indices.end(), {base, base + 2, base + 1, base + 1, base + 2, base + 3});
}

SpriteGeometry SpriteGeometry::Simple(const Rect& rect) {
    SpriteGeometry g;
    g.AddQuad({rect.x, rect.y}, {rect.x + rect.width, rect.y + rect.height}, {0, 0}, {1, 1});
    return g;
}

SpriteGeometry SpriteGeometry::Sliced(const Rect& rect, Vec4 border, Vec4 borderFraction) {
    const Cuts xs =
        SliceAxis(rect.x, rect.width, border.x, border.z, borderFraction.x, borderFraction.z);
    const Cuts ys =
        SliceAxis(rect.y, rect.height, border.y, border.w, borderFraction.y, borderFraction.w);
    SpriteGeometry g;
    // Neighbouring cuts bound a cell; an axis left with a single cut, as for a zero width, yields
    // no quads.
    for (size_t j = 0; j + 1 < ys.at.size(); ++j) {
        for (size_t i = 0; i + 1 < xs.at.size(); ++i) {
            g.AddQuad({xs.at[i], ys.at[j]}, {xs.at[i + 1], ys.at[j + 1]}, {xs.frac[i], ys.frac[j]},
                      {xs.frac[i + 1], ys.frac[j + 1]});
        }
    }
    return g;
}

SpriteGeometry SpriteGeometry::Tiled(const Rect& rect, Vec2 tile) {
    SpriteGeometry g;
    if (tile.x <= kTiny || tile.y <= kTiny) {
        return g;
    }
    // The small subtraction absorbs rounding: a ratio of 3.0000005 gives 3 columns, not a fourth
    // as a sliver.
    const auto columns = static_cast<size_t>(std::ceil(rect.width / tile.x - kTiny));
    const auto rows = static_cast<size_t>(std::ceil(rect.height / tile.y - kTiny));
    // Too many tiles fall back to one stretched frame, which bounds the vertex count.
    if (columns * rows > kMaxTiles) {
        return Simple(rect);
    }
    for (size_t j = 0; j < rows; ++j) {
        for (size_t i = 0; i < columns; ++i) {
            const Vec2 lo(rect.x + tile.x * static_cast<float>(i),
                          rect.y + tile.y * static_cast<float>(j));
            // The fraction shrinks with the cut tile, so the picture is cropped, not squeezed:
            // width 2.5 with tiles of 1 ends in a tile 0.5 wide showing half the frame.
            const Vec2 hi = glm::min(lo + tile, Vec2(rect.x + rect.width, rect.y + rect.height));
            g.AddQuad(lo, hi, {0, 0}, (hi - lo) / tile);
        }
    }
    return g;
}

SpriteGeometry SpriteGeometry::Clipped(const Rect& rect, const Rect& region) {
    SpriteGeometry g;
    const Vec2 lo = glm::clamp(Vec2(region.x, region.y), Vec2(0), Vec2(1));
    // Using lo as the lower bound keeps hi from falling below it, so a region wholly outside the
    // frame becomes empty instead of inverted.
    const Vec2 hi =
        glm::clamp(Vec2(region.x + region.width, region.y + region.height), lo, Vec2(1));
    if (hi.x - lo.x > kTiny && hi.y - lo.y > kTiny) {
        g.AddQuad(Lerp2(rect, lo), Lerp2(rect, hi), lo, hi);
    }
    return g;
}

// With amount 0.3 the horizontal region is 0 to 0.3, or 0.7 to 1 when reversed.
SpriteGeometry SpriteGeometry::Filled(const Rect& rect, float amount, bool vertical, bool reverse) {
    amount = std::clamp(amount, 0.0f, 1.0f);
    Vec2 lo(0);
    Vec2 hi(1);
    const int axis = vertical ? 1 : 0;
    if (reverse) {
        lo[axis] = 1 - amount;
    } else {
        hi[axis] = amount;
    }
    return Clipped(rect, {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y});
}

SpriteGeometry SpriteGeometry::Radial(const Rect& rect, float amount, bool clockwise) {
    SpriteGeometry g;
    amount = std::clamp(amount, 0.0f, 1.0f);
    if (amount <= kTiny) {
        return g;
    }
    const Vec2 half(rect.width * 0.5f, rect.height * 0.5f);
    const Vec2 centre(rect.x + half.x, rect.y + half.y);
    // Angle from straight up to the upper right corner, a quarter of pi for a square; the other
    // three corners follow by symmetry, already in rising order.
    const float corner = std::atan2(half.x, half.y);
    const float end = amount * 2 * kPi;
    std::vector<float> angles{0};
    // Corners passed by the sweep need their own vertices, or a triangle would cut straight across
    // them. Half a turn of a square gives the angles 0, π/4, 3π/4 and π, hence three triangles.
    for (float a : {corner, kPi - corner, kPi + corner, 2 * kPi - corner}) {
        if (a < end) {
            angles.push_back(a);
        }
    }
    angles.push_back(end);
    const auto Edge = [&](float a) {
        const Vec2 d(std::sin(a) * (clockwise ? 1.0f : -1.0f), std::cos(a));
        // Stretches the direction until it meets the nearer side; infinity rules out a side that
        // the ray runs parallel to.
        const float tx = std::abs(d.x) > kTiny ? half.x / std::abs(d.x) : INFINITY;
        const float ty = std::abs(d.y) > kTiny ? half.y / std::abs(d.y) : INFINITY;
        return centre + d * std::min(tx, ty);
    };
    const auto Add = [&](Vec2 p) {
        g.positions.push_back(p);
        g.fractions.emplace_back((p.x - rect.x) / rect.width, (p.y - rect.y) / rect.height);
    };
    // Must come before the first Add, which divides by both sizes.
    if (rect.width <= kTiny || rect.height <= kTiny) {
        return g;
    }
    Add(centre);
    for (float a : angles) {
        Add(Edge(a));
    }
    for (uint32_t i = 1; i + 1 < g.positions.size(); ++i) {
        g.indices.insert(g.indices.end(), {0, i, i + 1});
    }
    return g;
}

} // namespace engine
