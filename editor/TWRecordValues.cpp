/*
 * Decides whether an edited value differs enough to count and refuses numbers that are not finite.
 */
#include "editor/TWRecordValues.h"

#include "engine/scene/Log.h"

#include <cmath>

bool TWRecordValues::SameVector(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = a - b;
    return glm::dot(d, d) < kSameVectorDistance;
}

bool TWRecordValues::Acceptable(float value, std::string_view property) {
    if (std::isfinite(value)) {
        return true;
    }
    engine::Log::Error("{}: {} is no finite number; the value is kept", property, value);
    return false;
}

bool TWRecordValues::Acceptable(const engine::Vec3& value, std::string_view property) {
    // Evaluation stops at the first bad component, so a vector logs at most one error.
    return Acceptable(value.x, property) && Acceptable(value.y, property) &&
           Acceptable(value.z, property);
}
