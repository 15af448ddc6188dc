/*
 * Turns packaged models into the templates that a run copies its objects from. Optional is the
 * common way in: it gives the model or null, and the null is passed on as an empty template.
 * LoadObstacles walks the obstacle fields and sends each model through DressObstacle, which picks
 * the crash behaviour from the field's name and adds only the components that the root lacks.
 * Power-ups get a floating motion instead, and clouds are gathered into a list.
 */
#include "app/MainSceneTemplates.h"

#include "engine/audio/AudioSource.h"
#include "engine/physics/Collider.h"
#include "engine/render/Model.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "run/MeshFloat.h"
#include "run/ObstacleOverride.h"
#include "run/SmashObstacle.h"

#include <fmt/format.h>
#include <string>

namespace curbstorm {

namespace {

using Anim = TRObstacleDefinition::AnimationType;
using Hit = TRObstacleDefinition::HitSound;

struct Defaults {
    Anim animation = Anim::DEFAULT;
    Hit hit = Hit::DEFAULT;
};

// Case-sensitive, and matches anywhere in the name, also inside a longer word.
bool Has(std::string_view field, std::string_view part) {
    return field.find(part) != std::string_view::npos;
}

// What a model asks for when its tile's definition leaves it to the model.
Defaults DefaultsOf(std::string_view field) {
    // The tests run from top to bottom and the first match decides. A name with both "Bus" and
    // "Ramp" gets HIT_BUS here and never reaches the wood sound of the ramps.
    if (Has(field, "Bus") || Has(field, "Taxi")) {
        return {Anim::HIT_LARGE, Hit::HIT_BUS};
    }
    if (Has(field, "Pipe") || Has(field, "Duck")) {
        // Has to stand before the general "Fence" test: a name with "Duck" and "Fence" gives
        // HIT_DUCK with HIT_WOOD here, but would give HIT_LARGE there.
        return {Anim::HIT_DUCK, Has(field, "Fence") ? Hit::HIT_WOOD : Hit::DEFAULT};
    }
    // "FenceJump" also contains "Fence", so this test must come before the next one, or such a
    // fence would ask for HIT_LARGE instead of HIT_JUMP.
    if (Has(field, "FenceJump") || Has(field, "TrafficCalming")) {
        return {Anim::HIT_JUMP, Hit::HIT_WOOD};
    }
    if (Has(field, "Fence") || Has(field, "Ramp")) {
        return {Anim::HIT_LARGE, Hit::HIT_WOOD};
    }
    if (Has(field, "RoadSign")) {
        return {Anim::HIT_LARGE, Hit::HIT_SIGN};
    }
    if (Has(field, "Banana")) {
        return {Anim::HIT_BANANA, Hit::DEFAULT};
    }
    return {};
}

void AddOverride(engine::SceneObject& root, std::string_view field) {
    // A component that is already there ends the work, so values changed since the first dressing
    // are kept.
    if (root.GetComponent<ObstacleOverride>()) {
        return;
    }
    const Defaults defaults = DefaultsOf(field);
    auto& asked = root.AddComponent<ObstacleOverride>();
    // The default and the current value start out equal; the same goes for the sound below.
    asked.DefaultAnimationToPlay = asked.animationToPlay = defaults.animation;
    asked.DefaultHitSoundToPlay = asked.hitSoundToPlay = defaults.hit;
}

void AddSmash(engine::SceneObject& root) {
    if (root.GetComponent<SmashObstacle>()) {
        return;
    }
    // The component gets the boxes that the model has at this moment. Boxes added to the model
    // later are not in the list, and a model without any passes an empty one.
    std::vector<engine::Ref<engine::BoxCollider>> boxes;
    for (engine::BoxCollider* box : root.GetComponentsInChildren<engine::BoxCollider>(true)) {
        boxes.emplace_back(box);
    }
    root.AddComponent<SmashObstacle>().OnStart(std::move(boxes));
}

void AddSound(engine::SceneObject& root) {
    if (root.GetComponent<engine::AudioSource>()) {
        return;
    }
    auto& source = root.AddComponent<engine::AudioSource>();
    // The source stays silent until something starts it, and then repeats.
    source.playOnAwake = false;
    source.loop = true;
}

} // namespace

// Looks the file up first, so that Model::Load is not called for a missing one. Callers have to
// cope with null.
engine::SceneObject* MainSceneTemplates::Optional(std::string_view path) {
    if (!engine::Resources::Find(path, {".glb"})) {
        engine::Resources::ReportFallback(path, "its template");
        return nullptr;
    }
    return engine::Model::Load(path);
}

void MainSceneTemplates::DressObstacle(engine::SceneObject& root, std::string_view field) {
    AddOverride(root, field);
    AddSmash(root);
    AddSound(root);
    // The rider knows a pipe by the tag on its box's parent, the model's root.
    if (Has(field, "Pipe") && root.Tag().empty()) {
        // Reached only for a root without a tag, so one that is already set stays.
        root.SetTag("Pipe");
    }
}

void MainSceneTemplates::LoadObstacles(csTottergo::TottergoObstacles& obstacles) {
    std::string missing;
    for (const auto& field : csTottergo::TottergoObstacles::Fields()) {
        const std::string path = kObstacleFolder + std::string(field.name);
        engine::SceneObject* model = Optional(path);
        if (model) {
            DressObstacle(*model, field.name);
        } else {
            // The separator is left out before the first name, so absent fields A and B are
            // reported as "A, B" in one message after the loop.
            missing += missing.empty() ? "" : ", ";
            missing += field.name;
        }
        // Assigned even when null, so the field never keeps a template from an earlier load.
        obstacles.*field.member = model;
    }
    if (!missing.empty()) {
        engine::Log::Error("MainScene: obstacles - * no model yet for {}; their tiles stand "
                           "without them *",
                           missing);
    }
}

void MainSceneTemplates::LoadPowerups(csTottergo::Powerups& powerups) {
    powerups.MagnetPrefab = Optional(std::string(kPowerupFolder) + "Magnet");
    powerups.ScoreMultiplierPrefab = Optional(std::string(kPowerupFolder) + "ScoreMultiplier");
    powerups.MonthlyCollectable = Optional(std::string(kPowerupFolder) + "MonthlyCollectable");
    powerups.MysteryBox = Optional(std::string(kPowerupFolder) + "MysteryBox");
    powerups.DoubleJump = Optional(std::string(kPowerupFolder) + "DoubleJump");
    powerups.ChristmasPresent = Optional(std::string(kPowerupFolder) + "ChristmasPresent");
    // Runs once all six are assigned; those whose model is missing are passed over.
    for (const csTottergo::Template& pickup :
         {powerups.MagnetPrefab, powerups.ScoreMultiplierPrefab, powerups.MonthlyCollectable,
          powerups.MysteryBox, powerups.DoubleJump, powerups.ChristmasPresent}) {
        if (engine::SceneObject* model = pickup.Get()) {
            MeshFloat::AddTo(*model);
        }
    }
}

std::vector<engine::Ref<engine::SceneObject>> MainSceneTemplates::LoadClouds() {
    std::vector<engine::Ref<engine::SceneObject>> clouds;
    for (int i = 1; i <= kCloudKinds; ++i) {
        // A missing kind is skipped without a gap: without Env/Cloud2, the third cloud sits at
        // index 1. The list may be empty.
        if (engine::SceneObject* cloud = Optional(fmt::format("Env/Cloud{}", i))) {
            clouds.emplace_back(cloud);
        }
    }
    return clouds;
}

} // namespace curbstorm
