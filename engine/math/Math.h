#pragma once
// Space is left-handed: x right, y up, z forward. Euler angles are degrees, applied z, then x, then
// y; positive pitch (x) looks down and positive yaw (y) turns right.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

namespace engine {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Vec4 = glm::vec4;
using Quat = glm::quat;
using Mat3 = glm::mat3;
using Mat4 = glm::mat4;
using DVec3 = glm::dvec3;

inline constexpr float kPi = 3.14159265358979f;
inline constexpr float kDegToRad = kPi / 180.0f;
inline constexpr float kRadToDeg = 180.0f / kPi;

namespace axis {
inline constexpr Vec3 kRight{1, 0, 0};
inline constexpr Vec3 kUp{0, 1, 0};
inline constexpr Vec3 kForward{0, 0, 1};
} // namespace axis

inline Quat Identity() {
    return Quat(1, 0, 0, 0);
}

// Rotation of Euler angles in degrees, applied z, x, y.
Quat Euler(const Vec3& degrees);
inline Quat Euler(float x, float y, float z) {
    return Euler(Vec3(x, y, z));
}
// Euler angles in degrees, each in [0, 360), of a rotation; the inverse of Euler().
Vec3 EulerAngles(const Quat& q);
Quat AngleAxis(float degrees, const Vec3& axis);
// Rotation that turns `from` onto `to`.
Quat FromToRotation(const Vec3& from, const Vec3& to);
// Rotation whose forward is `forward` and whose up is as close to `up` as it can be.
Quat LookRotation(const Vec3& forward, const Vec3& up = axis::kUp);

float Clamp01(float v);
float Lerp(float a, float b, float t); // t clamped to 0..1
float LerpUnclamped(float a, float b, float t);
float MoveTowards(float current, float target, float maxDelta);
float Repeat(float t, float length);
float PingPong(float t, float length);
float InverseLerp(float a, float b, float v);
Vec3 Lerp(const Vec3& a, const Vec3& b, float t);
Quat Slerp(const Quat& a, const Quat& b, float t);
bool Approximately(float a, float b);

} // namespace engine
