#pragma once
// The rider's effects, made in code: the blob shadow, sparks, smoke, splashes, the coin flash,
// the multiplier glow, the speed lines of a hill and the daily letter's board.
#include "engine/math/Color.h"

namespace engine {
class ParticleSystem;
class SceneObject;
class Transform;
} // namespace engine

class RiderEffects {
public:
    // Templates: inactive objects that the rider copies for each run.
    static engine::SceneObject& ShadowTemplate();
    static engine::SceneObject& SpeedLinesTemplate();
    static engine::SceneObject& LetterTemplate();

    static engine::ParticleSystem& Sparks(engine::Transform& parent);
    static engine::ParticleSystem& Smoke(engine::Transform& parent);
    static engine::ParticleSystem& Splash(engine::Transform& parent);
    static engine::ParticleSystem& CoinFlash(engine::Transform& parent);
    static engine::ParticleSystem& Glow(engine::Transform& parent, const engine::Color& colour);
};
