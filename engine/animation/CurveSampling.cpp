/*
 * Turns a time into a value on a keyframe curve: FindSpan() finds two key indices and a fraction
 * between them, and the two samplers mix the values at those keys. The samplers do not check their
 * curve, so IsUsableCurve() must have accepted it first; FindSpan() reads the first and last key
 * unconditionally.
 */
#include "engine/animation/CurveSampling.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

struct KeySpan {
    size_t from = 0;
    size_t to = 0;
    float t = 0; // 0 at `from`, 1 at `to`
};

// The two keys around `time`; usable curves only.
KeySpan FindSpan(const AnimationCurve& curve, float time) {
    const std::vector<float>& times = curve.times;
    const size_t last = times.size() - 1;
    // Negated so that a NaN time, which compares false with everything, also lands on the first
    // key.
    if (!(time > times.front())) {
        return {0, 0, 0};
    }
    if (time >= times[last]) {
        return {last, last, 0};
    }
    // Time is now strictly between the first and last key, so `to` is at least 1. With times 0, 1,
    // 1, 2 and time 1, `to` is 3 and `from` is 2, the later of the equal keys.
    const size_t to =
        static_cast<size_t>(std::upper_bound(times.begin(), times.end(), time) - times.begin());
    const size_t from = to - 1;
    if (curve.interpolation == CurveInterpolation::Step) {
        return {from, from, 0};
    }
    // Keys at 1 and 3 sampled at 1.5 give t = 0.25.
    const float gap = times[to] - times[from];
    return {from, to, gap > 0 ? (time - times[from]) / gap : 0.0f};
}

Quat ToQuat(const Vec4& v) {
    return glm::normalize(Quat(v.w, v.x, v.y, v.z));
}

} // namespace

bool IsUsableCurve(const AnimationCurve& curve) {
    const auto finite = [](const Vec4& v) {
        return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z) && std::isfinite(v.w);
    };
    // Equal neighbouring times pass is_sorted, which lets a curve jump at one instant.
    return !curve.times.empty() && curve.times.size() == curve.values.size() &&
           std::all_of(curve.times.begin(), curve.times.end(),
                       [](float t) { return std::isfinite(t); }) &&
           std::is_sorted(curve.times.begin(), curve.times.end()) &&
           std::all_of(curve.values.begin(), curve.values.end(), finite);
}

Vec3 SampleVector(const AnimationCurve& curve, float time) {
    const KeySpan span = FindSpan(curve, time);
    const Vec3 a(curve.values[span.from]);
    const Vec3 b(curve.values[span.to]);
    return a + (b - a) * span.t;
}

Quat SampleRotation(const AnimationCurve& curve, float time) {
    const KeySpan span = FindSpan(curve, time);
    const Quat a = ToQuat(curve.values[span.from]);
    if (span.from == span.to) {
        return a;
    }
    // glm's slerp takes the shorter arc itself.
    return glm::normalize(glm::slerp(a, ToQuat(curve.values[span.to]), span.t));
}

} // namespace engine
