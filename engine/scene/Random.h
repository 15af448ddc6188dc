#pragma once
// The one seedable source of random numbers. A whole-number range leaves out its upper end; a
// float range includes it.
#include "engine/math/Math.h"

#include <cstdint>

namespace engine {

class Random {
public:
    static void Seed(uint32_t seed);
    static int Range(int minInclusive, int maxExclusive);
    static float Range(float minInclusive, float maxInclusive);
    static float Value(); // 0..1, both ends included
    static Vec3 InsideUnitSphere();
    static Vec2 InsideUnitCircle();
};

} // namespace engine
