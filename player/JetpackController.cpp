#include "player/JetpackController.h"

#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "player/JetpackParticles.h"

namespace {

constexpr const char* kLeftNozzle = "LeftFlame";
constexpr const char* kRightNozzle = "RightFlame";
constexpr float kNozzleOffset = 0.08f;

// A short burst of flame downward from a nozzle.
engine::ParticleSystem& MakeFlame(engine::SceneObject& jetpack, const char* nozzle, float side) {
    engine::Transform* at = jetpack.transform().FindDeep(nozzle);
    engine::SceneObject& object =
        engine::World::Get().Create(nozzle, at ? at : &jetpack.transform());
    if (!at) {
        object.transform().SetLocalPosition(engine::Vec3(side * kNozzleOffset, 0, 0));
    }
    object.transform().SetLocalEulerAngles(engine::Vec3(90, 0, 0));
    auto& flame = object.AddComponent<engine::ParticleSystem>();
    flame.looping = false;
    flame.playOnAwake = false;
    flame.duration = 0.4f;
    flame.rateOverTime = 0;
    flame.bursts = {{0.0f, 14}};
    flame.startLifetime = {0.15f, 0.3f};
    flame.startSpeed = {1.5f, 2.5f};
    flame.startSize = {0.05f, 0.1f};
    flame.angle = 12;
    flame.radius = 0.02f;
    flame.startColor = {engine::Color::FromHex("FFE94A"), engine::Color::FromHex("FF7A1A")};
    flame.blendMode = engine::BlendMode::Additive;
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
    if (!particles) {
        particles = &copy.AddComponent<JetpackParticles>();
        particles->LeftFlame = MakeFlame(copy, kLeftNozzle, -1);
        particles->RightFlame = MakeFlame(copy, kRightNozzle, 1);
    }
    leftFlame = particles->LeftFlame;
    rightFlame = particles->RightFlame;
    copy.transform().SetParent(JetpackBone.Get(), false);
    copy.transform().SetLocalPositionAndRotation(kLocalPosition, engine::Identity());
    Jetpack = copy;
    copy.SetActive(false);
}

void JetpackController::SetWorn(bool worn) {
    isActive = worn;
    if (engine::SceneObject* cape = Cape.Get()) {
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

void JetpackController::HideJetpack() {
    SetWorn(false);
}

void JetpackController::Jump() {
    for (engine::ParticleSystem* flame : {leftFlame.Get(), rightFlame.Get()}) {
        if (flame) {
            flame->Play();
        }
    }
}
