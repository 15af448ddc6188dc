#pragma once
// The idle loop an obstacle asks for: a random stationary or moving bus sound of the scene's
// catalogue, or none.
#include "engine/audio/AudioClip.h"
#include "run/TRObstacleDefinition.h"

#include <memory>

class ObstacleIdleSound {
public:
    static std::shared_ptr<engine::AudioClip> Get(TRObstacleDefinition::IdleSound idle);
};
