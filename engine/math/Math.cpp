/*
 * Implements the rotation and scalar helpers for the left-handed, degree-based convention. Euler
 * and EulerAngles must keep the same axis order to remain inverses. The rotation builders that
 * take directions return identity for near-zero ones, and most interpolators clamp t.
 */
#include "engine/math/Math.h"

#include <cmath>
#include <glm/gtx/quaternion.hpp>

namespace engine {

// The axis may have any length but zero, which cannot be normalised.
Quat AngleAxis(float degrees, const Vec3& axis) {
    return glm::angleAxis(degrees * kDegToRad, glm::normalize(axis));
}

// The rightmost factor acts first, giving z, x, y.
Quat Euler(const Vec3& degrees) {
    return AngleAxis(degrees.y, axis::kUp) * AngleAxis(degrees.x, axis::kRight) *
           AngleAxis(degrees.z, axis::kForward);
}

namespace {
float Wrap360(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0) {
        d += 360.0f;
    }
    // A tiny negative angle plus 360 can round to exactly 360, which must become 0 to stay in
    // range. -90 gives 270.
    return d >= 360.0f ? 0.0f : d;
}
} // namespace

Vec3 EulerAngles(const Quat& q) {
    // Decompose R = Ry * Rx * Rz.
    const Mat3 m = glm::mat3_cast(q);
    // Rounding can push the sine just past 1, where asin returns NaN.
    const float sinX = glm::clamp(-m[2][1], -1.0f, 1.0f);
    const float x = std::asin(sinX);
    float y = 0;
    float z = 0;
    // Beyond about 89.2 degrees of pitch, yaw and roll turn about nearly the same axis and cannot
    // be told apart.
    if (std::abs(sinX) < 0.9999f) {
        y = std::atan2(m[2][0], m[2][2]);
        z = std::atan2(m[0][1], m[1][1]);
    } else {
        // Gimbal lock: put the whole turn into yaw.
        y = std::atan2(-m[0][2], m[0][0]);
    }
    return {Wrap360(x * kRadToDeg), Wrap360(y * kRadToDeg), Wrap360(z * kRadToDeg)};
}

Quat FromToRotation(const Vec3& from, const Vec3& to) {
    const float lengths = glm::length(from) * glm::length(to);
    if (lengths < 1e-12f) {
        return Identity();
    }
    // glm::rotation needs unit vectors.
    return glm::rotation(from / glm::length(from), to / glm::length(to));
}

Quat LookRotation(const Vec3& forward, const Vec3& up) {
    if (glm::length(forward) < 1e-12f) {
        return Identity();
    }
    const Vec3 f = glm::normalize(forward);
    Vec3 r = glm::cross(up, f);
    // Forward lies along up, so the cross product has no direction; take another axis that is not
    // parallel to forward.
    if (glm::length(r) < 1e-6f) {
        r = glm::cross(std::abs(f.y) < 0.9f ? axis::kUp : axis::kRight, f);
    }
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    // The columns are where x, y and z end up.
    return glm::quat_cast(Mat3(r, u, f));
}

float Clamp01(float v) {
    return glm::clamp(v, 0.0f, 1.0f);
}
float Lerp(float a, float b, float t) {
    return a + (b - a) * Clamp01(t);
}
float LerpUnclamped(float a, float b, float t) {
    return a + (b - a) * t;
}

float MoveTowards(float current, float target, float maxDelta) {
    if (std::abs(target - current) <= maxDelta) {
        return target;
    }
    return current + (target > current ? maxDelta : -maxDelta);
}

float Repeat(float t, float length) {
    if (length <= 0) {
        return 0;
    }
    // Floor makes negative t wrap upwards: Repeat(-1, 3) is 2. The clamp catches rounding at the
    // ends.
    return glm::clamp(t - std::floor(t / length) * length, 0.0f, length);
}

// Folds a double-length cycle: with length 3, t = 4 gives 2, already on the way back.
float PingPong(float t, float length) {
    const float r = Repeat(t, length * 2.0f);
    return length - std::abs(r - length);
}

float InverseLerp(float a, float b, float v) {
    return a == b ? 0.0f : Clamp01((v - a) / (b - a));
}
Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
    return a + (b - a) * Clamp01(t);
}
Quat Slerp(const Quat& a, const Quat& b, float t) {
    return glm::slerp(a, b, Clamp01(t));
}

bool Approximately(float a, float b) {
    // The tolerance is relative above magnitude 1 and absolute below it: near 1000 it is about
    // 0.001.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-6f);
}

} // namespace engine
