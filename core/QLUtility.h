#pragma once
// Small helpers that every part of the game shares: curves, URL escaping, the two standard UI
// tweens, rounding, MD5 text, weekday dates, whole-number arithmetic that stops at the ends of
// its range, and the scrambler of tamper-guarded preference keys.
#include "engine/math/Math.h"
#include "engine/scene/Clock.h"

#include <chrono>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
}

class QLUtility {
public:
    static constexpr float TARGET_DPI = 300;
    // The device's density, read on first use.
    static float CurrentDPI();
    // Scales touch distances to the reference density; 1 when the density is unknown.
    static float TouchInputModifier();

    // The point at t (clamped to 0..1) of the curve over the control points; zero for none.
    static engine::Vec3 Bezier(const std::vector<engine::Vec3>& points, float t);
    // Percent-encodes what may not stand in a URL; reserved characters stay.
    static std::string URLEscape(std::string_view url);
    // Letters A to Z in capitals; other bytes, UTF-8 ones among them, as they are.
    static std::string UpperCase(std::string text);
    static void TweenPositionEaseInOut(engine::SceneObject& object, float duration,
                                       engine::Vec3 position);
    static void TweenScaleEaseInOut(engine::SceneObject& object, float duration,
                                    engine::Vec3 scale);
    // Truncated toward zero, plus one when the rest is above a half.
    static int32_t RoundFloatToInt(float val);
    // MD5 of the text's UTF-8 bytes as 32 lower-case hex digits.
    static std::string Md5Sum(std::string_view text);
    // The next moment, from `date` on, at which `weekday` (0 is Sunday) and `timeOfDay` occur;
    // days are counted in UTC.
    static engine::Clock::TimePoint GetNextOccurringDay(engine::Clock::TimePoint date, int weekday,
                                                        std::chrono::seconds timeOfDay);
    // The key under which a tamper-guarded value is kept. The shifts are part of the stored
    // format: changing them loses every install's guarded progress.
    static std::string ScrambleStringFlip(std::string_view src);

    // Sums and truncations that stop at the ends of the 32-bit range instead of wrapping.
    static int32_t SaturatingAdd(int32_t a, int64_t b);
    static int32_t SaturatingCast(int64_t value);
    // NaN gives 0.
    static int32_t SaturatingTruncate(float value);

    static constexpr int32_t EvenShift = -3;
    static constexpr int32_t OddShift = -1;
};
