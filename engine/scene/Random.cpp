#include "engine/scene/Random.h"

#include <random>

namespace engine {

namespace {
std::mt19937& Engine() {
    static std::mt19937 engine(1);
    return engine;
}

// Uniform in [0, 1] from 24 bits, identical on every standard library.
float Unit() {
    return static_cast<float>(Engine()() >> 8) / static_cast<float>((1u << 24) - 1);
}
} // namespace

void Random::Seed(uint32_t seed) {
    Engine().seed(seed);
}

int Random::Range(int minInclusive, int maxExclusive) {
    if (maxExclusive <= minInclusive) {
        return minInclusive;
    }
    const auto span = static_cast<uint64_t>(static_cast<int64_t>(maxExclusive) - minInclusive);
    return static_cast<int>(minInclusive + static_cast<int64_t>(Engine()() % span));
}

float Random::Range(float minInclusive, float maxInclusive) {
    return minInclusive + (maxInclusive - minInclusive) * Unit();
}

float Random::Value() {
    return Unit();
}

Vec3 Random::InsideUnitSphere() {
    for (;;) {
        const Vec3 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

Vec2 Random::InsideUnitCircle() {
    for (;;) {
        const Vec2 p(Range(-1.0f, 1.0f), Range(-1.0f, 1.0f));
        if (glm::dot(p, p) <= 1.0f) {
            return p;
        }
    }
}

} // namespace engine
