#pragma once
// Reading back what the renderer drew: pixels by (x, y from the top).
#include "engine/render/Renderer.h"
#include "engine/scene/Screen.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <vector>

namespace test {

struct Picture {
    std::vector<uint8_t> rgba;
    int width = 0;
    int height = 0;

    static Picture Grab() {
        return {engine::Renderer::ReadPixels(), engine::Screen::Width(), engine::Screen::Height()};
    }
    std::array<int, 3> At(int x, int y) const {
        const size_t i = (static_cast<size_t>(y) * width + x) * 4;
        return {rgba[i], rgba[i + 1], rgba[i + 2]};
    }
    // The largest difference of any channel between two pictures of one size.
    int MaxDifference(const Picture& other) const {
        int most = 0;
        for (size_t i = 0; i < rgba.size() && i < other.rgba.size(); ++i) {
            most = std::max(most, std::abs(rgba[i] - other.rgba[i]));
        }
        return most;
    }
};

inline int Distance(const std::array<int, 3>& a, const std::array<int, 3>& b) {
    return std::abs(a[0] - b[0]) + std::abs(a[1] - b[1]) + std::abs(a[2] - b[2]);
}

} // namespace test
