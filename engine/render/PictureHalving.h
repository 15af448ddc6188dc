#pragma once
// Halves an RGBA8 picture each way, rows from the top, for a picture drawn at half its size or
// less. Each pixel of the result is the mean of a 2 x 2 block, its colour weighted by alpha so that
// clear pixels do not darken the edges of shapes. An odd last row or column stands alone.
#include <cstdint>
#include <vector>

namespace engine {

struct Picture {
    int width = 0;
    int height = 0;
    std::vector<uint8_t> rgba;
};

Picture HalvePicture(const Picture& picture);

} // namespace engine
