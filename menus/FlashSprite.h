#pragma once
// Shows one object of a set at a time, moving on to the next every TimeBetweenFlashes seconds.
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <vector>

class FlashSprite : public engine::Component {
public:
    std::vector<engine::Ref<engine::SceneObject>> ButtonsToFlashBetween;
    float TimeBetweenFlashes = 0.5f;
    float timeSinceFlash = 0;
    int32_t currentFrame = 0;

protected:
    void Start() override;
    void Update() override;

private:
    void SetShown(int32_t index, bool shown) const;
};
