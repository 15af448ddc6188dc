#pragma once
// Immediate lines for gizmos and debugging: each call adds a line in world space that is drawn,
// one pixel wide, after the frame's cameras by the main camera, and then forgotten. A line may
// bring a material of its own (a Line shader); the others share the renderer's.
//
//     Lines::Draw(from, to, Color::FromHex("FF3D7A"));
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <memory>
#include <vector>

namespace engine {

struct Material;

class Lines {
public:
    static void Draw(const Vec3& from, const Vec3& to, const Color& color = colors::kWhite);
    static void Draw(const Vec3& from, const Vec3& to, const Color& color,
                     std::shared_ptr<Material> material);
    static size_t Count();
    static void Clear();

    struct Line {
        Vec3 from;
        Vec3 to;
        Color color;
        std::shared_ptr<Material> material; // none: the renderer's
    };
    static const std::vector<Line>& Pending();
};

} // namespace engine
