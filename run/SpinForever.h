#pragma once
// A spinning ornament with a part that swings back and forth between 0 and about 60 degrees.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <cstdint>

class SpinForever : public engine::Copyable<SpinForever> {
public:
    static constexpr float SwingSpeed = 45;
    static constexpr float SwingLimit = 0.5f;

    engine::Ref<engine::SceneObject> spinningObject;
    engine::Ref<engine::SceneObject> turningObject;
    engine::Vec3 spinDirection{0, 0, 1};
    float spinAmount = 2;
    int32_t direction = 1;

    void RemapReferences(const engine::CloneMap& map) override;

protected:
    void Update() override;
};
