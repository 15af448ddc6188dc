/*
 * Sets the sprite's fill from the animator's current frame on each LateUpdate.
 */
#include "menus/AnimatorFill.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAnimator.h"

void AnimatorFill::LateUpdate() {
    const engine::SpriteAnimator* animator = object().GetComponent<engine::SpriteAnimator>();
    engine::Sprite* sprite = object().GetComponent<engine::Sprite>();
    if (!animator || !sprite) {
        return;
    }
    const int last = animator->FrameCount() - 1;
    // Frame 3 of five gives 3 / 4, a fill of 0.25; a clip of one frame stays full.
    const float run =
        last > 0 ? static_cast<float>(animator->CurrentFrame()) / static_cast<float>(last) : 0;
    sprite->SetFillAmount(1 - run);
}
