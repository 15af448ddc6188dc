/*
 * Builds curves and clips from literal keys and gives each test a fresh three-part rig with an
 * Animation on its top object. The objects live in the one shared World, so TearDown() has to
 * clear them away for the next test. Warnings logged during a test are collected for it to search.
 */
#pragma once
// A small rig to animate: "Rig" with "Arm" below it and "Arm/Hand" below that, and clips built
// from a few keys.
#include "engine/animation/Animation.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <gtest/gtest.h>
#include <string>
#include <utility>
#include <vector>

namespace animtest {

using namespace engine;

// Splits the pairs into the curve's parallel lists, times[i] belonging to values[i]. Keys are kept
// in the order given, without sorting.
inline AnimationCurve Curve(std::string path, CurveProperty property,
                            const std::vector<std::pair<float, Vec4>>& keys,
                            CurveInterpolation interpolation = CurveInterpolation::Linear) {
    AnimationCurve curve;
    curve.path = std::move(path);
    curve.property = property;
    curve.interpolation = interpolation;
    for (const auto& [t, v] : keys) {
        curve.times.push_back(t);
        curve.values.push_back(v);
    }
    return curve;
}

// x goes from 0 to `length` over the clip, so a pose reads back the time it was sampled at.
inline AnimationCurve Ramp(std::string path, float length) {
    // Two linear keys: with a length of 1, the pose at 0.25 s has x = 0.25.
    return Curve(std::move(path), CurveProperty::Translation,
                 {{0.0f, Vec4(0, 0, 0, 0)}, {length, Vec4(length, 0, 0, 0)}});
}

// Holds one position.
inline AnimationCurve Hold(std::string path, Vec3 p) {
    return Curve(std::move(path), CurveProperty::Translation, {{0.0f, Vec4(p, 0)}});
}

// The length is not worked out from the curves; a test has to give keys that fit it.
inline AnimationClip Clip(std::string name, float length, WrapMode mode,
                          std::vector<AnimationCurve> curves) {
    AnimationClip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.wrapMode = mode;
    clip.curves = std::move(curves);
    return clip;
}

// Keys hold a rotation as x, y, z, w, while Quat's constructor takes w first.
inline Quat FromVec4(const Vec4& v) {
    return Quat(v.w, v.x, v.y, v.z);
}

inline Vec4 ToVec4(const Quat& q) {
    return Vec4(q.x, q.y, q.z, q.w);
}

// The absolute value makes q and -q, which are the same turn, 0 degrees apart. The cap at 1
// matters because rounding can push the dot product just above it, where acos gives NaN. A dot
// product of 0.7071 gives 2 x 45 = 90 degrees.
inline float AngleBetween(const Quat& a, const Quat& b) {
    return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b)))));
}

class AnimationTest : public ::testing::Test {
protected:
    void SetUp() override {
        rig = &World::Get().Create("Rig");
        arm = &World::Get().Create("Arm", &rig->transform());
        hand = &World::Get().Create("Hand", &arm->transform());
        animation = &rig->AddComponent<Animation>();
        // The handler captures this, so it must be removed before the fixture goes; TearDown()
        // does that first.
        warningHandler =
            Log::AddHandler([this](LogType type, std::string_view message, std::string_view) {
                if (type == LogType::Warning) {
                    warnings.emplace_back(message);
                }
            });
    }
    void TearDown() override {
        Log::RemoveHandler(warningHandler);
        for (SceneObject* o : made) {
            Destroy(*o);
        }
        Destroy(*rig);
        World::Get().RunDestruction();
    }

    // Many small frames, as the game runs them.
    void Run(float seconds, float frame = 1.0f / 64.0f) {
        // The half frame of slack keeps rounding in t from adding a frame. Run(0.5f) makes 32
        // steps of 1/64 s, a step that floats hold exactly.
        for (float t = 0; t + frame / 2 < seconds; t += frame) {
            animation->Advance(frame);
        }
    }

    // Counts messages, not occurrences: one warning that holds the text twice counts once.
    size_t WarningsMentioning(std::string_view text) const {
        size_t n = 0;
        for (const std::string& w : warnings) {
            n += w.find(text) != std::string::npos ? 1 : 0;
        }
        return n;
    }

    SceneObject* rig = nullptr;
    SceneObject* arm = nullptr;
    SceneObject* hand = nullptr;
    Animation* animation = nullptr;
    // Further objects a test creates outside the rig; those added here are destroyed in
    // TearDown().
    std::vector<SceneObject*> made;
    std::vector<std::string> warnings;
    int warningHandler = 0;
};

} // namespace animtest
