/*
 * Builds the rider and what it works with, then wires them together. Add first creates the input
 * and helicopter objects that the rider refers to, then the rider itself, fills in its references,
 * templates and effects, and finally gives it to the run controller. Models whose art is absent
 * leave their fields empty and do not stop the build. The daily word task is added by a separate
 * call and does not depend on the rider.
 */
#include "app/RiderSetup.h"

#include "engine/render/Camera.h"
#include "engine/render/Model.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/World.h"
#include "player/AnimationSpeedController.h"
#include "player/BoostHelicopter.h"
#include "player/GamePlayer.h"
#include "player/InputManager.h"
#include "player/RiderEffects.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/DailyTaskManager.h"
#include "run/GameCoinManager.h"
#include "run/csTottergo.h"

namespace curbstorm {

namespace {

using engine::Vec3;

// Where the event coin flies to: the event counter, high on the right of the screen.
constexpr Vec3 kEventCounter{0.75f, 1.2f, 3};

// A packaged model, or none while the art for it has not landed.
engine::SceneObject* OptionalModel(const char* path) {
    if (!engine::Resources::Find(path, {".glb"})) {
        engine::Resources::ReportFallback(path, "the model");
        return nullptr;
    }
    return engine::Model::Load(path);
}

// The new object hangs under the given parent and so moves with it.
engine::SceneObject& Child(engine::Transform& parent, const char* name) {
    return engine::World::Get().Create(name, &parent);
}

// Reuses the catalogue that is already registered, so that building the scene again does not make
// a second one.
BMXCharaceBikeManager& Catalogue() {
    if (BMXCharaceBikeManager* existing = BMXCharaceBikeManager::Instance.Get()) {
        return *existing;
    }
    return engine::World::Get().Create("CharacterCatalogue").AddComponent<BMXCharaceBikeManager>();
}

void AddTemplates(GamePlayer& rider) {
    // The helmets are a list, so a missing model is left out instead of adding an empty entry. The
    // single fields below simply take the null.
    if (engine::SceneObject* helmet = OptionalModel(RiderSetup::kHelmet)) {
        rider.playerHelmetPrefabs.emplace_back(helmet);
    }
    rider.magnetHelmetPrefab = OptionalModel(RiderSetup::kMagnetHelmet);
    rider.playerDeathRocketPrefab = OptionalModel(RiderSetup::kDeathRocket);
    rider.shadowPrefab = RiderEffects::ShadowTemplate();
    rider.hillSpeedParticlesObject = RiderEffects::SpeedLinesTemplate();
}

void AddEffects(GamePlayer& rider) {
    // The effects hang under the rider's transform and so follow it along the course.
    engine::Transform& effects = rider.transform();
    rider.grindSparkParticles = RiderEffects::Sparks(effects);
    rider.multiplierParticles = RiderEffects::Glow(effects, engine::Color::FromHex("FFE94A"));
    rider.eventParticleExpensive = RiderEffects::Glow(effects, engine::Color::FromHex("7AF0FF"));
    rider.eventParticleCheap = RiderEffects::CoinFlash(effects);
    rider.coinParticles = RiderEffects::CoinFlash(effects);
    rider.smokeParticles = RiderEffects::Smoke(effects);
    rider.splashParticles.emplace_back(RiderEffects::Splash(effects));
    rider.particleStartPos = Child(effects, "EventCoinStart").transform();
    // The end marker hangs under the camera, so the coin's target keeps its place on the screen
    // while the camera moves. The main camera should therefore exist before Add is called; without
    // one the marker hangs under the rider, and the same offset is measured from there.
    engine::Camera* camera = engine::Camera::Main();
    engine::SceneObject& end = Child(camera ? camera->transform() : effects, "EventCoinEnd");
    end.transform().SetLocalPosition(kEventCounter);
    rider.particleEndPos = end.transform();
}

} // namespace

GamePlayer& RiderSetup::Add(csTottergo& controller) {
    engine::World& world = engine::World::Get();
    world.Create("AnimationSpeedController").AddComponent<AnimationSpeedController>();
    InputManager& input = world.Create("InputManager").AddComponent<InputManager>();
    input.useSwipeMethod1 = false;
    BoostHelicopter& helicopter = world.Create("BoostHelicopter").AddComponent<BoostHelicopter>();
    // May be null, but the BoostHelicopter component exists either way, so the rider's reference
    // to it is still set.
    helicopter.HelicopterPrefab = OptionalModel(kHelicopter);

    GamePlayer& rider = world.Create("GamePlayer").AddComponent<GamePlayer>();
    // These references are filled in after AddComponent has returned, so nothing that GamePlayer
    // does while being added can rely on them.
    rider.runController = controller;
    rider.characterBikeManager = Catalogue();
    // The controller's own pool is preferred; the shared instance is asked for only when the
    // controller has none.
    rider.coinManager =
        controller.CoinManager ? controller.CoinManager.Get() : GameCoinManager::GetInstance();
    rider.inputManager = input;
    rider.boostHelicopter = helicopter;
    AddTemplates(rider);
    AddEffects(rider);
    // Comes last, so the controller receives a rider with its references, templates and effects in
    // place.
    controller.GamePlayer = rider;
    return rider;
}

void RiderSetup::AddDailyTask() {
    // A second call changes nothing while a manager is registered, so the running task and its
    // letter template are kept.
    if (DailyTaskManager::Manager) {
        return;
    }
    DailyTaskManager& task =
        engine::World::Get().Create("DailyTaskManager").AddComponent<DailyTaskManager>();
    task.LetterTemplate = RiderEffects::LetterTemplate();
}

} // namespace curbstorm
