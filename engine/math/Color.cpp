/*
 * Builds colours from hex text or bytes, blends them and converts them to linear light. Malformed
 * hex never fails: it falls back digit by digit or channel by channel.
 */
#include "engine/math/Color.h"

#include <cmath>

namespace engine {

namespace {
int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    // Any other character counts as digit zero.
    return 0;
}

// A pair that is cut short gives full intensity: "80" sets red to 128/255 and leaves green and
// blue at 1.
float HexByte(std::string_view s, size_t at) {
    if (at + 1 >= s.size()) {
        return 1.0f;
    }
    return static_cast<float>(HexDigit(s[at]) * 16 + HexDigit(s[at + 1])) / 255.0f;
}

// Approximates the sRGB curve with a plain power.
float ToLinear(float c) {
    return std::pow(c, 2.2f);
}
} // namespace

Color Color::FromHex(std::string_view hex) {
    if (!hex.empty() && hex.front() == '#') {
        hex.remove_prefix(1);
    }
    return {HexByte(hex, 0), HexByte(hex, 2), HexByte(hex, 4),
            hex.size() >= 8 ? HexByte(hex, 6) : 1};
}

Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

Vec3 Color::Linear() const {
    return {ToLinear(r), ToLinear(g), ToLinear(b)};
}

Color Lerp(const Color& a, const Color& b, float t) {
    t = Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
            a.a + (b.a - a.a) * t};
}

} // namespace engine
