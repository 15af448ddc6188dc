// The death screen's mission rows and their skips for coins.
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "progression/Mission.h"
#include "screens/MenuDeath.h"

#include <fmt/format.h>

namespace {

int32_t* SlotOf(int32_t slot) {
    switch (slot) {
    case 1:
        return &Mission::CurrentMissionB;
    case 2:
        return &Mission::CurrentMissionC;
    default:
        return &Mission::CurrentMissionA;
    }
}

Mission* InSlot(int32_t slot) {
    const int32_t index = *SlotOf(slot);
    if (index < 0 || index >= Mission::MissionCount) {
        return nullptr;
    }
    return &Mission::OneStarMissions[static_cast<size_t>(index)];
}

bool Reached(const Mission& mission) {
    return mission.Progress() >= static_cast<float>(mission.Goal());
}

} // namespace

void MenuDeath::UpdateAllMissionTabs() {
    UpdateMissionTabA();
    UpdateMissionTabB();
    UpdateMissionTabC();
}

void MenuDeath::UpdateMissionTabA() {
    UpdateMissionTab(0);
}

void MenuDeath::UpdateMissionTabB() {
    UpdateMissionTab(1);
}

void MenuDeath::UpdateMissionTabC() {
    UpdateMissionTab(2);
}

void MenuDeath::UpdateMissionTab(int32_t slot) {
    MissionTabObject& row = MissionTabs[static_cast<size_t>(slot)];
    Mission* mission = InSlot(slot);
    if (!mission) {
        return;
    }
    row.UpdateWithMission(mission, true);
    if (Reached(*mission)) {
        Mission::UpdateCurrentMissionSet();
        row.AnimateComplete(InSlot(slot));
    }
}

void MenuDeath::FinishMissionAOnClick() {
    FinishMission(0);
}

void MenuDeath::FinishMissionBOnClick() {
    FinishMission(1);
}

void MenuDeath::FinishMissionCOnClick() {
    FinishMission(2);
}

void MenuDeath::FinishMission(int32_t slot) {
    Mission* mission = InSlot(slot);
    if (mission && !MissionTabs[static_cast<size_t>(slot)].IsAnimating) {
        SkipMission(mission, slot);
    }
}

void MenuDeath::SkipMission(Mission* _missionToSkip, int32_t _abc) {
    if (!_missionToSkip || Reached(*_missionToSkip) || QLMsgBox::IsShowingDialog()) {
        return;
    }
    const int32_t cost = _missionToSkip->Stars() * GameConstants::PricePerMissionStar;
    QLMsgBox::Show("Are You Sure? ",
                   fmt::format("Are you sure you want to skip this mission for {0} Coins?", cost),
                   QLMsgBoxType::YES_NO,
                   [this, _missionToSkip, _abc, cost](QLMsgBoxResponse response) {
                       if (response != QLMsgBoxResponse::YES) {
                           return;
                       }
                       if (GameData::CoinsToSpend() < cost) {
                           if (NMenuManager* manager = NMenuManager::Manager.Get()) {
                               manager->DisplayShopMenu(NMenuManager::coin, FromScreen);
                           }
                           return;
                       }
                       SkipMissionAfterPopup(_missionToSkip, _abc);
                   });
}

void MenuDeath::SkipMissionAfterPopup(Mission* _missionToSkip, int32_t _abc) {
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (!_missionToSkip || Reached(*_missionToSkip) || !manager) {
        return;
    }
    const int32_t cost = _missionToSkip->Stars() * GameConstants::PricePerMissionStar;
    if (manager->CanSpendAmountAndPurchase(cost) != NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) {
        return;
    }
    if (engine::TextMesh* coins = TotalCoins.Get()) {
        coins->SetText(NumberFormat::N0(GameData::CoinsToSpend()));
    }
    _missionToSkip->Skip = true;
    _missionToSkip->SetProgress(static_cast<float>(_missionToSkip->Goal()));
    UpdateMissionTab(_abc == 1 || _abc == 2 ? _abc : 0);
    PlayerData::SaveAll();
}
