/*
 * Holds references to two flame particle systems and passes both through the clone map, so that a
 * copied model can refer to its own flames.
 */
#pragma once
// On the jetpack's model: its two flames.
#include "engine/render/ParticleSystem.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

class JetpackParticles : public engine::Copyable<JetpackParticles> {
public:
    engine::Ref<engine::ParticleSystem> LeftFlame;
    engine::Ref<engine::ParticleSystem> RightFlame;

    void RemapReferences(const engine::CloneMap& map) override {
        map.Remap(LeftFlame);
        map.Remap(RightFlame);
    }
};
