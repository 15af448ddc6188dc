#pragma once
// The super boost: a helicopter flies in, takes the rider up on a rope, carries it for a while
// and flies off ahead, once per run. The rider steps it every sub-step while the boost is on.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "player/PlayerState.h"

namespace engine {
class Animation;
class AudioSource;
} // namespace engine
class PlayerAnimation;

class BoostHelicopter : public engine::Component {
public:
    static constexpr engine::Vec3 kParking{0, 1000, 0};
    static constexpr float kFlyInSeconds = 1.5f;
    static constexpr float kRefillAfter = 7;
    static constexpr float kCarrySeconds = 10;
    static constexpr float kNormalTilesAfter = 1.5f;
    static constexpr float kFlyOffSpeed = 100;
    static constexpr const char* kFlyClip = "Chopper";
    static constexpr const char* kIdleClip = "Chopper_Idle";

    engine::Ref<engine::SceneObject> HelicopterPrefab;
    engine::Ref<engine::SceneObject> Helicopter;
    engine::Ref<engine::Animation> helicopterAnim;
    engine::Ref<engine::AudioSource> heliSound;
    engine::Ref<engine::Transform> HelicopterTransform;
    bool canStartHelicopter = false;
    bool startedCoroutine = false;
    bool started = false;
    bool startedAnim = false;
    bool stopHelicopter = false;
    bool stopped = false;

    // A new run: every flag down and the helicopter parked out of sight.
    void OnStart();
    void OnUpdate(const engine::Vec3& playerPos, float dt, PlayerState& playerState,
                  PlayerAnimation& playerAnim);

protected:
    void Start() override;

private:
    void FlyOff(float dt, PlayerState& playerState, PlayerAnimation& playerAnim);
    void Hold(const engine::Vec3& playerPos);
    void TakeRider(PlayerState& playerState);
    bool Playing(const char* clip) const;
    void PlayClip(const char* clip, bool rewind);
    engine::Routine FlyIn();
    engine::Routine HelicopterStop();
    engine::Routine StopHeliTiles();
};
