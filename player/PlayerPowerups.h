#pragma once
// The rider's power-ups: picking them up in the rider's cell, their effects and their timers
// (coin magnet, score multiplier, double jump, daily-task letters, mystery box, presents). Made
// afresh for every run.
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"
#include "run/PowerUpType.h"

#include <memory>

namespace engine {
class ParticleSystem;
}
class HelmetController;
class JetpackController;
class PowerUpObject;

class PlayerPowerups {
public:
    // A pickup box around the rider, half-sizes in units.
    static constexpr engine::Vec3 kPickupReach{1, 2, 1};
    static constexpr int32_t kDistinctPowerups = 3;
    // Past the number of kinds: the achievement has been reported.
    static constexpr int32_t kDistinctPowerupsReported = 4;
    static constexpr int32_t kScoreMultiplierFactor = 2;

    void Start(HelmetController* helmet, JetpackController* jetpack,
               engine::ParticleSystem* particles);
    void UpdatePowerups(float dT);
    void UpdatePowerUpCollisions(const engine::Vec3& playerPosition);

    engine::Ref<HelmetController> helmetController;
    engine::Ref<JetpackController> jetpackController;
    bool CanDoubleJump = false;
    engine::Ref<engine::ParticleSystem> multiplierParticles;

private:
    static bool Reaches(const PowerUpObject& powerUp, const engine::Vec3& playerPosition);
    void Collect(const PowerUpObject& powerUp);
    void CollectMagnet();
    void CollectScoreMultiplier();
    void CollectDoubleJump();
    static void CollectPresent();
    static void ShowTimer(PowerUpType type, float length);
    static void RefreshMultiplier();
    static void CountDistinctPowerup();
    void UpdateMagnet(float dT);
    void UpdateScoreMultiplier(float dT);
    void UpdateDoubleJump(float dT);
    void SetMultiplierParticles(bool playing);
};
