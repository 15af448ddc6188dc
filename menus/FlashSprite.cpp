/*
 * Hides the whole set at the start, shows the entry at currentFrame, then swaps it for its
 * neighbour each time the accumulated frame time passes the interval.
 */
#include "menus/FlashSprite.h"

#include "engine/scene/Time.h"

void FlashSprite::SetShown(int32_t index, bool shown) const {
    if (index < 0 || index >= static_cast<int32_t>(ButtonsToFlashBetween.size())) {
        return;
    }
    if (engine::SceneObject* o = ButtonsToFlashBetween[static_cast<size_t>(index)].Get()) {
        o->SetActive(shown);
    }
}

void FlashSprite::Start() {
    for (const engine::Ref<engine::SceneObject>& object : ButtonsToFlashBetween) {
        if (engine::SceneObject* o = object.Get()) {
            o->SetActive(false);
        }
    }
    SetShown(currentFrame, true);
}

// An empty set has nothing to flash.
void FlashSprite::Update() {
    if (ButtonsToFlashBetween.empty()) {
        return;
    }
    timeSinceFlash += engine::Time::DeltaTime();
    if (!(timeSinceFlash > TimeBetweenFlashes)) {
        return;
    }
    // Dropping the overshoot means a long frame moves on by one entry, not several.
    timeSinceFlash = 0;
    SetShown(currentFrame, false);
    const auto count = static_cast<int32_t>(ButtonsToFlashBetween.size());
    // With 3 objects, 2 goes to 0; adding count brings a negative index back into range, so -5
    // gives 2.
    currentFrame = ((currentFrame + 1) % count + count) % count;
    SetShown(currentFrame, true);
}
