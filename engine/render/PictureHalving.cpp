/*
 * Halves a picture by walking the result's pixels and asking BlockMean for the source block under
 * each. Sizes round up, so the last block of an odd side is cut short and averages fewer pixels.
 */
#include "engine/render/PictureHalving.h"

#include <algorithm>
#include <array>

namespace engine {

namespace {

constexpr int kChannels = 4;
constexpr int kAlpha = 3;

// The mean of the up to four pixels at (x, y) .. (x + 1, y + 1) that lie inside the picture.
std::array<uint8_t, kChannels> BlockMean(const Picture& p, int x, int y) {
    std::array<uint32_t, kChannels> sum{};
    uint32_t count = 0;
    for (int dy = 0; dy < 2 && y + dy < p.height; ++dy) {
        for (int dx = 0; dx < 2 && x + dx < p.width; ++dx) {
            const uint8_t* px =
                &p.rgba[(static_cast<size_t>(y + dy) * p.width + x + dx) * kChannels];
            for (int c = 0; c < kAlpha; ++c) {
                sum[c] += static_cast<uint32_t>(px[c]) * px[kAlpha];
            }
            sum[kAlpha] += px[kAlpha];
            ++count;
        }
    }
    std::array<uint8_t, kChannels> out{};
    for (int c = 0; c < kAlpha; ++c) {
        // One opaque red pixel among three clear ones stays red at 255, while its alpha becomes
        // (255 + 2) / 4 = 64. Adding half the divisor rounds to nearest; a wholly clear block has
        // no weight to divide by and gets black.
        out[c] =
            sum[kAlpha] == 0 ? 0 : static_cast<uint8_t>((sum[c] + sum[kAlpha] / 2) / sum[kAlpha]);
    }
    out[kAlpha] = static_cast<uint8_t>((sum[kAlpha] + count / 2) / count);
    return out;
}

} // namespace

Picture HalvePicture(const Picture& picture) {
    Picture half;
    // A width of 5 gives 3, and the third column reads source column 4 alone.
    half.width = std::max(1, (picture.width + 1) / 2);
    half.height = std::max(1, (picture.height + 1) / 2);
    half.rgba.resize(static_cast<size_t>(half.width) * half.height * kChannels);
    for (int y = 0; y < half.height; ++y) {
        for (int x = 0; x < half.width; ++x) {
            const auto mean = BlockMean(picture, x * 2, y * 2);
            std::copy(mean.begin(), mean.end(),
                      &half.rgba[(static_cast<size_t>(y) * half.width + x) * kChannels]);
        }
    }
    return half;
}

} // namespace engine
