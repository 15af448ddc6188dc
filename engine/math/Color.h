#pragma once
#include "engine/math/Math.h"

#include <cstdint>
#include <string_view>

namespace engine {

// Colour with straight alpha; components are 0..1 in the sRGB space that pictures and screens use.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromHex(std::string_view hex); // "RRGGBB" or "RRGGBBAA", with or without '#'
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    Vec4 ToVec4() const { return {r, g, b, a}; }
    Vec3 Linear() const; // the same colour in linear light, for lighting
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    bool operator==(const Color&) const = default;
};

Color Lerp(const Color& a, const Color& b, float t);

namespace colors {
inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};
} // namespace colors

} // namespace engine
