/*
 * Maps clamped progress to eased progress with sine curves or a bounce; each curve starts at 0 and
 * ends at 1.
 */
#include "engine/math/Easing.h"

#include "engine/math/Math.h"

#include <cmath>

namespace engine {

namespace {
float BounceOut(float t) {
    constexpr float kN = 7.5625f;
    constexpr float kD = 2.75f;
    if (t < 1 / kD) {
        return kN * t * t;
    }
    if (t < 2 / kD) {
        t -= 1.5f / kD;
        return kN * t * t + 0.75f;
    }
    if (t < 2.5f / kD) {
        t -= 2.25f / kD;
        return kN * t * t + 0.9375f;
    }
    t -= 2.625f / kD;
    return kN * t * t + 0.984375f;
}
} // namespace

float Evaluate(Ease ease, float t) {
    t = Clamp01(t);
    switch (ease) {
    case Ease::Linear:
        return t;
    case Ease::EaseIn:
        return 1.0f - std::cos(t * kPi * 0.5f);
    case Ease::EaseOut:
        return std::sin(t * kPi * 0.5f);
    case Ease::EaseInOut:
        return 0.5f - 0.5f * std::cos(t * kPi);
    case Ease::BounceIn:
        // The same bounce run backwards and upside down.
        return 1.0f - BounceOut(1.0f - t);
    case Ease::BounceOut:
        return BounceOut(t);
    }
    return t;
}

} // namespace engine
