#pragma once
// On an obstacle template's root: the death clip, hit sound and idle sound that the model asks for.
// The obstacle copies its definition's wishes in, or puts the template's defaults back, each time
// the model is placed.
#include "engine/scene/Component.h"
#include "run/TRObstacleDefinition.h"

class ObstacleOverride : public engine::Copyable<ObstacleOverride> {
public:
    TRObstacleDefinition::AnimationType animationToPlay =
        TRObstacleDefinition::AnimationType::DEFAULT;
    TRObstacleDefinition::AnimationType DefaultAnimationToPlay =
        TRObstacleDefinition::AnimationType::DEFAULT;
    TRObstacleDefinition::HitSound hitSoundToPlay = TRObstacleDefinition::HitSound::DEFAULT;
    TRObstacleDefinition::HitSound DefaultHitSoundToPlay = TRObstacleDefinition::HitSound::DEFAULT;
    TRObstacleDefinition::IdleSound idleSoundToPlay = TRObstacleDefinition::IdleSound::DEFAULT;
    TRObstacleDefinition::IdleSound DefaultIdleSoundToPlay =
        TRObstacleDefinition::IdleSound::DEFAULT;

    void ResetAnimationToDefault() { animationToPlay = DefaultAnimationToPlay; }
    void ResetHitSoundToDefault() { hitSoundToPlay = DefaultHitSoundToPlay; }
    void ResetIdleSoundToDefault() { idleSoundToPlay = DefaultIdleSoundToPlay; }
};
