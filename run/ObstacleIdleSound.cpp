/*
 * Picks a random clip from the audio controller's list for the requested bus sound. The result is
 * null without a controller or for another kind, so callers must test it.
 */
#include "run/ObstacleIdleSound.h"

#include "core/GameAudioController.h"

std::shared_ptr<engine::AudioClip> ObstacleIdleSound::Get(TRObstacleDefinition::IdleSound idle) {
    GameAudioController* catalogue = GameAudioController::Instance.Get();
    if (!catalogue) {
        return nullptr;
    }
    switch (idle) {
    case TRObstacleDefinition::IdleSound::BUS_STATIONARY:
        return GameAudioController::RandomClip(catalogue->BusStationarys);
    case TRObstacleDefinition::IdleSound::BUS_MOVING:
        return GameAudioController::RandomClip(catalogue->BusMovings);
    default:
        return nullptr;
    }
}
