#pragma once
// Shows how far the sprite animator on the same object has run as the sprite's fill: full at the
// clip's first frame, empty at its last. A timer slot's ring runs down this way.
#include "engine/scene/Component.h"

class AnimatorFill : public engine::Component {
protected:
    void LateUpdate() override;
};
