#pragma once
// Reading a clip's curves at a time. Before the first key a curve holds its first value, after the
// last its last; rotations are unit quaternions, interpolated along the shorter arc.
#include "engine/animation/AnimationClip.h"

namespace engine {

// Whether a curve can be sampled: keys present, one value a key, times ascending, all finite.
bool IsUsableCurve(const AnimationCurve& curve);

// xyz of a translation or scale curve at `time`.
Vec3 SampleVector(const AnimationCurve& curve, float time);
Quat SampleRotation(const AnimationCurve& curve, float time);

} // namespace engine
