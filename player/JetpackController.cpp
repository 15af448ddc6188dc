/*
 * Gives the character a jetpack that takes the place of the cape and fires two flames on a jump.
 * Setup puts a copy of the model on the bone, finds or makes its flames and leaves it hidden;
 * SetWorn then swaps it with the cape, and Jump plays the flames. If Setup finds no model, it
 * leaves the jetpack and flame references as they were: wearing still sets isActive and hides the
 * cape, but no new jetpack shows.
 */
#include "player/JetpackController.h"

#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "player/JetpackParticles.h"

namespace {

constexpr const char* kLeftNozzle = "LeftFlame";
constexpr const char* kRightNozzle = "RightFlame";
constexpr float kNozzleOffset = 0.08f;
constexpr const char* kFlamePicture = "Effects/Flame";

// A short burst of flame downward from a nozzle.
engine::ParticleSystem& MakeFlame(engine::SceneObject& jetpack, const char* nozzle, float side) {
    engine::Transform* at = jetpack.transform().FindDeep(nozzle);
    engine::SceneObject& object =
        engine::World::Get().Create(nozzle, at ? at : &jetpack.transform());
    // side is -1 or 1, so without nozzle nodes in the model the flames sit at x -0.08 and 0.08 on
    // the jetpack itself.
    if (!at) {
        object.transform().SetLocalPosition(engine::Vec3(side * kNozzleOffset, 0, 0));
    }
    object.transform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));
    auto& flame = object.AddComponent<engine::ParticleSystem>();
    flame.looping = false;
    flame.playOnAwake = false;
    flame.duration = 0.4f;
    // No steady stream: each Play gives 18 particles at once, and the last is gone after 0.35
    // seconds, within the duration of 0.4.
    flame.rateOverTime = 0;
    flame.bursts = {{0.0f, 18}};
    flame.startLifetime = {0.2f, 0.35f};
    flame.startSpeed = {2, 3};
    flame.startSize = {0.18f, 0.28f};
    flame.angle = 12;
    flame.radius = 0.02f;
    // Drawn over, not added to, the sky: a light background would wash an added flame out.
    flame.startColor = {engine::Color::FromHex("FFE066"), engine::Color::FromHex("FF8A1A")};
    flame.sizeOverLifetime = {{0.0f, 1.0f}, {1.0f, 0.4f}};
    flame.colorOverLifetime = {{0.0f, engine::colors::kWhite},
                               {1.0f, engine::Color::FromHex("FF3A1000")}};
    flame.texture = engine::Texture::Load(kFlamePicture);
    return flame;
}

} // namespace

void JetpackController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(JetpackBone);
    map.Remap(leftFlame);
    map.Remap(rightFlame);
    map.Remap(Cape);
    map.Remap(Jetpack);
}

void JetpackController::Setup(engine::Transform* /*bmxBoy*/) {
    engine::SceneObject* original = engine::Resources::Find(kJetpackPath, {".glb"})
                                        ? engine::Model::Load(kJetpackPath)
                                        : nullptr;
    if (!original) {
        engine::Log::Error("JetpackController: Setup() - no jetpack at '{}'", kJetpackPath);
        return;
    }
    engine::SceneObject& copy = engine::Instantiate(*original);
    JetpackParticles* particles = copy.GetComponentInChildren<JetpackParticles>(true);
    // Flames that come with the model are used as they are; both are made here only when it has no
    // JetpackParticles, even on an inactive child.
    if (!particles) {
        particles = &copy.AddComponent<JetpackParticles>();
        particles->LeftFlame = MakeFlame(copy, kLeftNozzle, -1);
        particles->RightFlame = MakeFlame(copy, kRightNozzle, 1);
    }
    leftFlame = particles->LeftFlame;
    rightFlame = particles->RightFlame;
    copy.transform().SetParent(JetpackBone.Get(), false);
    // Set after the parent, since the position is relative to the bone.
    copy.transform().SetLocalPositionAndRotation(kLocalPosition, engine::Identity());
    Jetpack = copy;
    copy.SetActive(false);
}

void JetpackController::SetWorn(bool worn) {
    isActive = worn;
    if (engine::SceneObject* cape = Cape.Get()) {
        // The opposite of the jetpack's state, so that the two are not seen together.
        cape->SetActive(!worn);
    }
    if (engine::SceneObject* jetpack = Jetpack.Get()) {
        jetpack->SetActive(worn);
    }
}

void JetpackController::ShowJetpack() {
    if (!isActive) {
        SetWorn(true);
    }
}

// Has no check like ShowJetpack's, so a call with no jetpack worn still makes the cape visible.
void JetpackController::HideJetpack() {
    SetWorn(false);
}

// Does not look at isActive, so the caller decides when flames fit; an unset flame is skipped.
void JetpackController::Jump() {
    for (engine::ParticleSystem* flame : {leftFlame.Get(), rightFlame.Get()}) {
        if (flame) {
            flame->Play();
        }
    }
}
