// The death screen's mission rows and their skips for coins.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "progression/Mission.h"
#include "screens/MenuDeath.h"
#include "screens/MissionSkips.h"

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
    mission_skips::UpdateRow(MissionTabs, slot);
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

// A click on a row with no skip on offer gets null here and does nothing.
void MenuDeath::FinishMission(int32_t slot) {
    if (Mission* mission = mission_skips::Offered(MissionTabs, slot)) {
        SkipMission(mission, slot);
    }
}

// Charges nothing itself. It hands the question two ways on: one pays and completes the mission,
// the other opens the shop at coins.
void MenuDeath::SkipMission(Mission* _missionToSkip, int32_t _abc) {
    mission_skips::Ask(
        _missionToSkip,
        [this, _missionToSkip, _abc] { SkipMissionAfterPopup(_missionToSkip, _abc); },
        [] {
            if (NMenuManager* manager = NMenuManager::Manager.Get()) {
                manager->DisplayShopMenu(NMenuManager::coin, FromScreen);
            }
        });
}

// Payment comes first, and a failed one leaves the mission, the row and the save untouched. The
// wallet text is written after it to show the reduced balance, and the save comes last so that it
// holds both the payment and the completed mission.
void MenuDeath::SkipMissionAfterPopup(Mission* _missionToSkip, int32_t _abc) {
    if (!mission_skips::Pay(_missionToSkip)) {
        return;
    }
    if (engine::TextMesh* coins = TotalCoins.Get()) {
        coins->SetText(NumberFormat::N0(GameData::CoinsToSpend()));
    }
    mission_skips::Complete(*_missionToSkip);
    // Any slot other than 1 or 2 counts as 0, so a value of 5 refreshes the first row and the
    // index stays in range.
    UpdateMissionTab(_abc == 1 || _abc == 2 ? _abc : 0);
    PlayerData::SaveAll();
}
