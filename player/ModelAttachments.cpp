/*
 * Picks the character and glider models for the current selection and fits models with the
 * components the rider needs. Both loaders ask Packaged before they let the catalogue load
 * anything; a missing character is replaced by another one, while a missing glider gives null.
 * GiveControllers looks for controllers already on the model and adds the absent ones, wiring them
 * to parts found by name. Nothing is stored here, so each call works from its arguments and the
 * current selection.
 */
#include "player/ModelAttachments.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/animation/Animation.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "player/AnimationSpeed.h"
#include "player/HelmetControllerFootballer.h"
#include "player/JetpackController.h"
#include "progression/BMXCharaceBikeManager.h"

namespace {

// Null when the model has no part of that name; the callers use this to decide what to fit.
engine::SceneObject* Part(engine::SceneObject& model, const char* name) {
    engine::Transform* found = model.transform().FindDeep(name);
    return found ? &found->object() : nullptr;
}

} // namespace

bool ModelAttachments::Packaged(const char* path) {
    return engine::Resources::Find(path, {".glb"}).has_value();
}

engine::SceneObject* ModelAttachments::LoadCharacter(BMXCharaceBikeManager* catalogue) {
    if (!catalogue) {
        engine::Log::Error("GamePlayer: CreateCharacterModel() - no model catalogue");
        return nullptr;
    }
    const int32_t selected = PlayerData::CharacterSelected();
    const int32_t costume = PlayerData::CharacterCostumeSelected();
    // The record and its file are both checked first, since the catalogue can list a model that is
    // not packaged.
    if (const BMXCharacterAssetData* record = catalogue->GetCharacter(selected, costume);
        record && Packaged(record->Path.c_str())) {
        return catalogue->LoadCharacter(selected, costume);
    }
    // Only costume 0 is tried here, in catalogue order. If character 3 in costume 1 is not
    // packaged, the search can still end at character 3 in costume 0, provided 0 to 2 are not
    // packaged either.
    for (int32_t i = 0; i < static_cast<int32_t>(catalogue->m_CharacterAssetData.size()); ++i) {
        const BMXCharacterAssetData* record = catalogue->GetCharacter(i, 0);
        if (record && Packaged(record->Path.c_str())) {
            // The selection may have no record at all, and then there is no path to report.
            if (const BMXCharacterAssetData* wanted = catalogue->GetCharacter(selected, costume)) {
                engine::Resources::ReportFallback(wanted->Path, "the chosen character");
            }
            engine::Log::Warning("GamePlayer: character {} has no model yet; riding as '{}'",
                                 selected, record->Path);
            return catalogue->LoadCharacter(i, 0);
        }
    }
    engine::Log::Error("GamePlayer: CreateCharacterModel() - no character model is packaged");
    return nullptr;
}

engine::SceneObject* ModelAttachments::LoadGlider(BMXCharaceBikeManager& catalogue) {
    const int32_t selected = PlayerData::GliderSelected();
    const BMXCharacterAssetData* record =
        catalogue.GetGlider(selected, GameData::CurrentGliderCostume);
    if (!record || !Packaged(record->Path.c_str())) {
        engine::Resources::ReportFallback(record ? record->Path : "Gliders/", "a wing");
        return nullptr; // the glide goes on without a wing
    }
    return catalogue.LoadGlider(selected, GameData::CurrentGliderCostume);
}

void ModelAttachments::GiveControllers(engine::SceneObject& model) {
    if (!model.GetComponentInChildren<HelmetController>(true)) {
        GiveHelmet(model);
    }
    if (!model.GetComponentInChildren<JetpackController>(true)) {
        GiveJetpack(model);
    }
}

void ModelAttachments::PauseWithGame(engine::SceneObject* model) {
    // The check for an existing AnimationSpeed makes repeated calls on one model harmless.
    if (model && model->GetComponentInChildren<engine::Animation>(true) &&
        !model->GetComponent<AnimationSpeed>()) {
        model->AddComponent<AnimationSpeed>();
    }
}

void ModelAttachments::GiveHelmet(engine::SceneObject& model) {
    engine::SceneObject* head = Part(model, kHelmetBone);
    if (!head) {
        return;
    }
    HelmetController* helmet = nullptr;
    // The optional item decides the controller type; both kinds then get the same bone and hair
    // below.
    if (engine::SceneObject* item = Part(model, kOptionalItem)) {
        auto& footballer = model.AddComponent<HelmetControllerFootballer>();
        footballer.OptionalItemToDisable = item;
        helmet = &footballer;
    } else {
        helmet = &model.AddComponent<HelmetController>();
    }
    helmet->HelmetBone = head->transform();
    helmet->HatHair = Part(model, kHatHair);
}

void ModelAttachments::GiveJetpack(engine::SceneObject& model) {
    engine::SceneObject* chest = Part(model, kJetpackBone);
    if (!chest) {
        return;
    }
    auto& jetpack = model.AddComponent<JetpackController>();
    jetpack.JetpackBone = chest->transform();
    // Stays null on a model without a cape.
    jetpack.Cape = Part(model, kCape);
}
