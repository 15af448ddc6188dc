#pragma once
// On an animated object that must stand still while the game is paused and follow the tutorial's
// slow-down: it keeps a record of each of its clips, which the speed controller sets.
#include "engine/animation/Animation.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <vector>

class AnimationSpeed : public engine::Copyable<AnimationSpeed> {
public:
    class InternalAnimationStates {
    public:
        bool animationPaused = false;
        float animationSpeed = 1; // not used
        engine::AnimationState* state = nullptr;
        float prevSpeed = 0;
    };

    AnimationSpeed() = default;
    // A copy keeps records of its own clips, made on its own first frame.
    AnimationSpeed(const AnimationSpeed& other)
        : Copyable(other) {}

    engine::Ref<engine::Animation> m_Animation;
    std::vector<InternalAnimationStates> animationStates;

    void PauseAnimations();
    void ResumeAnimations();
    void SlowMoAnimations(float speed);
    void UpdateTutorialSpeed(float speed);
    void UpdateNormalSpeed();

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The records, or none once the clips' component is gone.
    std::vector<InternalAnimationStates>& Records();
};
