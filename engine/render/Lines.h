#pragma once
// Immediate lines for gizmos and debugging: each call adds a line in world space that is drawn,
// one pixel wide, after the frame's cameras by the main camera, and then forgotten.
//
//     Lines::Draw(from, to, Color::FromHex("FF3D7A"));
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <vector>

namespace engine {

class Lines {
public:
    static void Draw(const Vec3& from, const Vec3& to, const Color& color = colors::kWhite);
    static size_t Count();
    static void Clear();

    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
    };
    static const std::vector<Line>& Pending();
};

} // namespace engine
