/*
 * Picks a random cloud template and creates a pooled copy at one of a cell's places, shifted at
 * random; the component that woke last serves as Instance.
 */
#include "run/Clouds.h"

#include "engine/scene/Random.h"

void Clouds::Awake() {
    Instance = this;
}

engine::Vec3 Clouds::PlaceOffset(int32_t place) {
    constexpr int32_t kAcross = 3;
    // Place 5 is column 2, row 1, which gives x 17.5 and z 0; place 0 gives -17.5 for both.
    const int32_t column = place % kAcross;
    const int32_t row = place / kAcross;
    return {static_cast<float>(column) * Spacing - Spacing, BaseHeight,
            static_cast<float>(row) * Spacing - Spacing};
}

PoolingManager::Handle Clouds::SpawnCloud(const engine::Vec3& position,
                                          const engine::Quat& rotation, int32_t place) {
    const float dx = engine::Random::Range(-Shift, Shift);
    const float dz = engine::Random::Range(-Shift, Shift);
    const float dy = engine::Random::Range(0.0f, HeightRange);
    if (CloudObjects.empty()) {
        return nullptr;
    }
    engine::SceneObject* original = CloudObjects[static_cast<size_t>(engine::Random::Range(
                                                     0, static_cast<int>(CloudObjects.size())))]
                                        .Get();
    if (!original) {
        return nullptr;
    }
    // The rotation goes to the cloud alone; the place offset is added unrotated.
    return PoolingManager::Create(
        original, position + PlaceOffset(place) + engine::Vec3(dx, dy, dz), rotation);
}
