#pragma once
// The rider's sideways and vertical motion, one fixed sub-step at a time: the offset toward the
// target lane, steering by the accelerometer while gliding, in the death rocket or in a
// half-pipe, the ground ray with gravity, landings and insta-drops, the board's pitch from two
// wheel rays, ramp and mega-ramp launches, the helicopter's lift, the slide timer and the start
// of the death rocket. It knows nothing of lanes: the rider moves m_TargetTilt by a lane width
// and reads back the offsets, angles and height. Made afresh for every run.
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tracked.h"
#include "player/PlayerState.h"

#include <cstdint>
#include <vector>

namespace engine {
class Animation;
}
class GamePlayer;
class PlayerAnimation;

class PlayerMovement {
public:
    static constexpr float GRIND_MOD_VALUE = 0.2f;
    static constexpr float kLaneWidth = 1.5f;
    // Every layer but the breakable obstacles'.
    static constexpr uint32_t kGroundMask = static_cast<uint32_t>(-8193);

    void UpdatePlayerMovement(float dTime, GamePlayer& m_GamePlayer, PlayerAnimation& playerAnim,
                              engine::Animation* anim);
    void OnSlide(PlayerAnimation& playerAnim);
    void OnJump() { playerYChange.clear(); }
    // Starts a waiting death rocket; false when there is none or one already flies.
    bool CheckDeathRocket(PlayerState& currentState, PlayerAnimation& playerAnim);
    void EndDeathRocket(PlayerState& currentState, PlayerAnimation& playerAnim);

    static float SineMe(float p);
    float GetXRot() const { return xRot; }
    static float GetYRotFromVec(const engine::Vec3& first, const engine::Vec3& second);

    bool wasOnRamp = false;
    engine::RaycastHit m_GroundRayCast;
    engine::RaycastHit m_RampCheckRayCast;
    float backOffset = 0.1f;
    float frontOffset = 0.5f;
    float upOffset = 0.4f;
    engine::Vec3 backWheelHit{0};
    engine::Vec3 frontWheelHit{0};
    float rampDistanceToGround = 0;
    float xRot = 0;
    float bikeRotSpeed = 15;
    float inAirMod = 0.1f;
    float rotMod = 1;
    bool fromJump = false;
    std::vector<float> playerYChange;
    bool jumped = false;
    float m_PlayerJumpHeight = 0;
    float m_PlayerJumpVelocity = 0;
    engine::Vec3 playerPosAtJump{0};
    float m_PlayerSlide = 0;
    float m_tilt = 0;
    float m_TargetTilt = 0;
    float m_GliderTilt = 0;
    float grindMod = 0;
    float gliderRot = 0;
    float bikeRot = 0;

private:
    void UpdateLean(float dTime, PlayerState currentPlayerState, GamePlayer& m_GamePlayer);
    void MoveTowardLane(float dTime, GamePlayer& m_GamePlayer);
    void UpdateTilt(float dTime, GamePlayer& m_GamePlayer);
    void UpdateJump(float dTime, GamePlayer& m_GamePlayer, PlayerAnimation& playerAnim);
    void UpdateAirborne(float dTime, float h, GamePlayer& m_GamePlayer);
    void Land(GamePlayer& m_GamePlayer);
    float GroundVelocity(const GamePlayer& m_GamePlayer) const;
    void AngleBike(float dTime, PlayerState currentState, uint32_t layerMask,
                   const engine::Vec3& modPlayerPosAtJump, const engine::Vec3& forward);
    void CheckRampJump(PlayerAnimation& playerAnim, GamePlayer& m_GamePlayer, bool onRamp);
    void CheckHelicopter(GamePlayer& m_GamePlayer, PlayerAnimation& playerAnim);
    void UpdateSlide(float dTime, GamePlayer& m_GamePlayer, PlayerAnimation& playerAnim,
                     engine::Animation* animation);
    // The helicopter's lift, on the rider's object: it reads the rider's companions of the moment.
    static engine::Routine JumpUp(engine::Ref<GamePlayer> rider);
};
