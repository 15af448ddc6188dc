#pragma once
// The jetpack worn on a character model while the double jump runs, with its two flames.
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

namespace engine {
class ParticleSystem;
struct Material;
} // namespace engine

class JetpackController : public engine::Copyable<JetpackController> {
public:
    static constexpr const char* kJetpackPath = "Powerups/Jetpack";
    // On the chest bone, a little behind; our jetpack model is made facing forward.
    static constexpr engine::Vec3 kLocalPosition{-0.008f, 0.138f, -0.045f};

    engine::Ref<engine::Transform> JetpackBone;
    std::shared_ptr<engine::Material> JetpackMat;
    engine::Ref<engine::ParticleSystem> leftFlame;
    engine::Ref<engine::ParticleSystem> rightFlame;
    engine::Ref<engine::SceneObject> Cape;
    engine::Ref<engine::SceneObject> Jetpack;
    bool isActive = false;

    // Loads the jetpack and puts it on the bone, hidden. The rider's transform is not used.
    void Setup(engine::Transform* bmxBoy);
    void ShowJetpack();
    void HideJetpack();
    // Both flames burst for a double jump.
    void Jump();
    void Cleanup() { Jetpack.Reset(); }
    bool IsActive() const { return isActive; }

    void RemapReferences(const engine::CloneMap& map) override;

private:
    void SetWorn(bool worn);
};
