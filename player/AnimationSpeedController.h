#pragma once
// Once a frame: freezes every registered animated object while the game is paused, gives them
// their speeds back after, and scales them by the tutorial's slow-down.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <vector>

class AnimationSpeed;

class AnimationSpeedController : public engine::Component {
public:
    // The live objects, in the order of their first frames.
    static inline std::vector<engine::Ref<AnimationSpeed>> AnimationPauseList;

    bool paused = false;
    float currentSpeed = 1;

protected:
    void Update() override;

private:
    template <class F> static void ForEach(F&& act);
};
