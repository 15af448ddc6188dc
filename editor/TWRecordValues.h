#pragma once
// When a new value of an editor record counts as a change, and which values a record takes.
#include "engine/math/Math.h"

#include <string_view>

class TWRecordValues {
public:
    // The largest float under 1e-10: vectors closer than this (squared) are the same.
    static constexpr float kSameVectorDistance = 9.99999944e-11f;

    static bool SameVector(const engine::Vec3& a, const engine::Vec3& b);
    // A value that is not finite would write a level file that no reader takes: it is refused
    // with an error naming the property.
    static bool Acceptable(float value, std::string_view property);
    static bool Acceptable(const engine::Vec3& value, std::string_view property);
};
