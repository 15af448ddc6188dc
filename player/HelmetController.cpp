/*
 * Puts the two helmets on and takes them off by showing and hiding models that Setup has hung on
 * the head bone, so Setup must run before either can be seen. ShowHelmet spends one from the stock
 * and starts the countdown; UpdateHelmet runs it down and calls HideHelmet at zero. The stock, the
 * time left and the permission live in GameData, while isActive and isMagnetActive record what is
 * worn. Both helmets hide the same hair object.
 */
#include "player/HelmetController.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "progression/Mission.h"

namespace {

// The heads-up display's helmet timer slot: started with the helmet's time when one goes on (the
// tutorial's shows kTutorialHelmetSeconds), run out when it comes off.
MenuPlay* Display() {
    const NMenuManager* menus = NMenuManager::Manager.Get();
    return menus ? menus->MenuPlay.Get() : nullptr;
}

void StartSlot(float seconds) {
    if (MenuPlay* display = Display()) {
        display->ActivatePowerup(PowerUpType::Helmet, seconds);
    }
}

void RunOutSlot() {
    if (MenuPlay* display = Display()) {
        display->DeactivatePowerup(PowerUpType::Helmet);
    }
}

} // namespace

// A reference field added to the class needs its own line here, or a cloned model would go on
// pointing at the original's object.
void HelmetController::RemapReferences(const engine::CloneMap& map) {
    map.Remap(HelmetBone);
    map.Remap(HatHair);
    map.Remap(Helmet);
    map.Remap(MagnetHelmet);
}

void HelmetController::Attach(engine::SceneObject* item, engine::Transform* bone) {
    if (!item) {
        return;
    }
    // Without a bone the item keeps its parent but is still reset and hidden.
    if (bone) {
        item->transform().SetParent(bone, false);
    }
    // Our helmet models are made upright on the head bone.
    item->transform().SetLocalPositionAndRotation(engine::Vec3(0), engine::Identity());
    item->SetActive(false);
}

void HelmetController::SetShown(const engine::Ref<engine::SceneObject>& item, bool shown) {
    if (engine::SceneObject* object = item.Get()) {
        object->SetActive(shown);
    }
}

void HelmetController::Setup(engine::SceneObject* helmet, engine::SceneObject* magnetHelmet,
                             engine::Transform* /*bmxBoy*/) {
    Helmet = helmet;
    MagnetHelmet = magnetHelmet;
    GameData::CanUseHelmet = true;
    Attach(helmet, HelmetBone.Get());
    Attach(magnetHelmet, HelmetBone.Get());
}

// Without stock the slot flashes empty, so that the player sees there is no helmet left.
bool HelmetController::ShowHelmet() {
    if (GameData::HelmetQuantity() <= 0 || isActive || !GameData::CanUseHelmet) {
        // Only an empty stock is shown to the player; a helmet already worn or a ban on helmets
        // refuses silently.
        if (GameData::HelmetQuantity() <= 0 && !isActive && GameData::CanUseHelmet) {
            StartSlot(GameData::HelmetTimeRemaining);
            RunOutSlot();
        }
        return false;
    }
    GameData::SetHelmetQuantity(GameData::HelmetQuantity() - 1);
    GameData::HelmetTimeRemaining = kHelmetSeconds;
    // The countdown is set to 30 seconds in the tutorial as well, but UpdateHelmet does not run it
    // then; only the slot gets the long time.
    StartSlot(PlayerData::CompletedTutorial() ? kHelmetSeconds : kTutorialHelmetSeconds);
    Mission::AddProgressToMissions(MissionType::UseHelmet, 1);
    isActive = true;
    SetShown(HatHair, false);
    SetShown(Helmet, true);
    GameAudioController::PlayHelmetEquip();
    return true;
}

// A helmet put on during the tutorial never runs out.
bool HelmetController::UpdateHelmet(float dT) {
    // A time already at zero returns early, so the end is reported once: with 0.01 left and dT
    // 0.02 this call returns true and the next one false.
    if (!PlayerData::CompletedTutorial() || GameData::HelmetTimeRemaining <= 0) {
        return false;
    }
    GameData::HelmetTimeRemaining -= dT;
    if (GameData::HelmetTimeRemaining <= 0) {
        HideHelmet();
        return true;
    }
    return false;
}

void HelmetController::HideHelmet() {
    RunOutSlot();
    isActive = false;
    // The hair stays hidden while the magnet helmet is still on.
    if (!isMagnetActive) {
        SetShown(HatHair, true);
    }
    SetShown(Helmet, false);
}

// Takes nothing from the stock and starts no countdown here; it lasts until HideMagnetHelmet is
// called.
void HelmetController::ShowMagnetHelmet() {
    isMagnetActive = true;
    SetShown(MagnetHelmet, true);
    SetShown(HatHair, false);
}

void HelmetController::HideMagnetHelmet() {
    isMagnetActive = false;
    SetShown(MagnetHelmet, false);
    SetShown(HatHair, true);
}

void HelmetController::ShowHelmetForMegaRamp() {
    GameData::HelmetTimeRemaining = kHelmetSeconds;
    if (!isActive) {
        Mission::AddProgressToMissions(MissionType::UseHelmet, 1);
        isActive = true;
        GameAudioController::PlayHelmetEquip();
    }
}
