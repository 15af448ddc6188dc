#pragma once
// A named clip: curves that move the transforms below the object that plays it, found by their
// path of names from that object ("Hips/Chest/Head").
#include "engine/math/Math.h"

#include <string>
#include <vector>

namespace engine {

enum class WrapMode { Default, Once, Loop, PingPong, ClampForever };

enum class CurveProperty { Translation, Rotation, Scale };
enum class CurveInterpolation { Linear, Step };

struct AnimationCurve {
    std::string path; // of the target, from the animated object; empty for the object itself
    CurveProperty property = CurveProperty::Translation;
    CurveInterpolation interpolation = CurveInterpolation::Linear;
    std::vector<float> times; // seconds, ascending
    std::vector<Vec4>
        values; // xyz for translation and scale; a quaternion (x, y, z, w) for rotation
};

struct AnimationClip {
    std::string name;
    float length = 0; // seconds
    WrapMode wrapMode = WrapMode::Once;
    std::vector<AnimationCurve> curves;
};

} // namespace engine
