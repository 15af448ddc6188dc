/*
 * Grows a panel into view and pays out a gift of gems once. A stored flag, not a member, remembers
 * the gift, so it holds across runs of the game.
 */
#include "screens/MenuFreeGemsInfoPanel.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/storage/PreferenceStore.h"
#include "menus/NMenuManager.h"

void MenuFreeGemsInfoPanel::Start() {
    if (engine::Button* gift = ButtonGetFreeGems.Get()) {
        gift->onClick.Subscribe([ref = engine::Ref<MenuFreeGemsInfoPanel>(*this)] {
            if (MenuFreeGemsInfoPanel* s = ref.Get()) {
                s->GetFreeGemsOnClick();
            }
        });
    }
}

void MenuFreeGemsInfoPanel::Show() {
    IMenu::Show();
    StartRoutine(Grow());
}

void MenuFreeGemsInfoPanel::GetFreeGemsOnClick() {
    // Presses are ignored while the panel grows and once the gift is taken; in both cases the
    // panel also stays open.
    if (m_Animating || engine::PreferenceStore::Main().GetInt(AwardedKey, 0) == 1) {
        return;
    }
    engine::PreferenceStore::Main().SetInt(AwardedKey, 1);
    PlayerData::SetGems(QLUtility::SaturatingAdd(PlayerData::Gems(), GiftGems));
    // The gift is added to the stored count, and GameData's copy is then read back from it so that
    // the two agree.
    GameData::GemsToSpend = PlayerData::Gems();
    PlayerData::SaveAll();
    GameAudioController::PlayMissionBack();
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
}

engine::Routine MenuFreeGemsInfoPanel::Grow() {
    m_Animating = true;
    if (engine::SceneObject* parent = ScaleParent.Get()) {
        parent->transform().SetLocalScale(engine::Vec3(GrowFrom));
        QLUtility::TweenScaleEaseInOut(*parent, GrowSeconds, engine::Vec3(1));
    }
    // The tween runs by itself, so this waits for the same time before presses count. Without a
    // ScaleParent the wait still happens.
    co_await engine::WaitForSeconds(GrowSeconds);
    m_Animating = false;
}
