// The missions-complete screen's showing and leaving, its rows and its skips for coins.
#include "screens/MenuMissionsComplete.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "progression/Mission.h"
#include "screens/MissionSkips.h"
#include "screens/ScreenKit.h"

namespace {

using engine::Vec3;

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe(std::move(handler));
    }
}

} // namespace

void MenuMissionsComplete::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MissionComplete) {
        manager->MissionComplete = this;
    }
    CoroutineQueue.clear();
    // Home positions are taken before Show first moves these parts. An unset part leaves its
    // position at zero and is skipped by the slides.
    if (engine::SceneObject* next = ContinueObject.Get()) {
        initialContinuePosition = next->transform().LocalPosition();
    }
    if (engine::SceneObject* panel = PanelObject.Get()) {
        initialPanelPosition = panel->transform().LocalPosition();
    }
    Bind(ContinueButton, [this] { OnBackButtonPressed(); });
    Bind(Coins, [this] { CoinsOnClick(); });
    Bind(Gems, [this] { GemsOnClick(); });
    Bind(MissionTabs[0].SkipMissionButton, [this] { FinishMissionAOnClick(); });
    Bind(MissionTabs[1].SkipMissionButton, [this] { FinishMissionBOnClick(); });
    Bind(MissionTabs[2].SkipMissionButton, [this] { FinishMissionCOnClick(); });
}

void MenuMissionsComplete::Show() {
    IMenu::Show();
    // This has to come before UpdateAllMissionTabs, which queues the fills of this showing;
    // cleared afterwards, they would be lost. The flag needs its reset because UpdateProgressBar
    // leaves it set when it ends during play, and RunOrQueue would then only queue, with no
    // running fill to start the next.
    CoroutineQueue.clear();
    runningCoroutine = false;
    PlaceOffScreen();
    UpdateAllMissionTabs();
    StartRoutine(AnimatedShow());
}

void MenuMissionsComplete::PlaceOffScreen() {
    if (engine::SceneObject* next = ContinueObject.Get()) {
        // Continue leaves downward and the panel upward: with an offset of 10, a Continue at home
        // y 0.2 goes to -9.8.
        next->transform().SetLocalPosition(initialContinuePosition - Vec3(0, YOffscreenOffset, 0));
    }
    if (engine::SceneObject* panel = PanelObject.Get()) {
        panel->transform().SetLocalPosition(initialPanelPosition + Vec3(0, YOffscreenOffset, 0));
    }
}

engine::Routine MenuMissionsComplete::AnimatedShow() {
    MissionsAnimating = true;
    PlaceOffScreen();
    if (engine::SceneObject* next = ContinueObject.Get()) {
        QLUtility::TweenPositionEaseInOut(*next, TweenPosTime, initialContinuePosition);
    }
    if (engine::SceneObject* panel = PanelObject.Get()) {
        QLUtility::TweenPositionEaseInOut(*panel, TweenPosTime, initialPanelPosition);
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    MissionsAnimating = false;
}

// The flag is cleared before finish is called, so the menu is not left marked as moving once
// finish has handed over to another screen.
engine::Routine MenuMissionsComplete::AnimatedHide(std::function<void()> finish) {
    MissionsAnimating = true;
    if (engine::SceneObject* next = ContinueObject.Get()) {
        QLUtility::TweenPositionEaseInOut(*next, TweenPosTime,
                                          initialContinuePosition - Vec3(0, YOffscreenOffset, 0));
    }
    if (engine::SceneObject* panel = PanelObject.Get()) {
        QLUtility::TweenPositionEaseInOut(*panel, TweenPosTime,
                                          initialPanelPosition + Vec3(0, YOffscreenOffset, 0));
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    MissionsAnimating = false;
    if (finish) {
        finish();
    }
}

// Continue and the back button both come here. A press during a slide is dropped, or a second hide
// would call OnDeathMenuShow twice.
void MenuMissionsComplete::OnBackButtonPressed() {
    if (MissionsAnimating) {
        return;
    }
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->OnDeathMenuShow(false);
        }
    }));
}

// The rows: completed missions are settled, and each completed row slides into its replacement
// while the rank bar moves to the settled fill.

void MenuMissionsComplete::UpdateAllMissionTabs() {
    // Completion is noted before the settling, because UpdateCurrentMissionSet can put other
    // missions in the slots, and the old ones could then no longer be asked. Each row is first
    // given its old mission, so its slide starts from the one just completed.
    std::array<bool, 3> completed{};
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (Mission* mission = mission_skips::InSlot(slot)) {
            MissionTabs[static_cast<size_t>(slot)].UpdateWithMission(mission, true);
            completed[static_cast<size_t>(slot)] = mission_skips::Reached(*mission);
        }
    }
    Mission::UpdateCurrentMissionSet();
    float delay = FirstSlideDelay;
    for (int32_t slot = 0; slot < 3; ++slot) {
        if (!completed[static_cast<size_t>(slot)]) {
            continue;
        }
        // InSlot is asked again here, after the settling, to get the replacement. The delay grows
        // only for completed rows: with slots 0 and 2 completed, row 0 slides after 0.5 s and row
        // 2 after 0.8 s.
        StartRoutine(
            SlideIn(&MissionTabs[static_cast<size_t>(slot)], mission_skips::InSlot(slot), delay));
        delay += NextSlideDelay;
        // Zero stars are passed because the settled rank already holds them, so the fill only
        // moves to that state. Each completed row asks for one fill, and RunOrQueue plays them in
        // turn.
        RunOrQueue(UpdateProgressBar(0, Mission::StarsInRank, Mission::CurrentRank));
    }
    // Done even when no row was completed, since the settling above runs in that case too.
    Mission::M_IsRankDirty = true;
    PlayerData::SaveAll();
}

engine::Routine MenuMissionsComplete::SlideIn(MissionTabObject* row, Mission* mission,
                                              float waitTime) {
    // The row pointer stays valid over the wait because MissionTabs is a fixed array inside the
    // menu; the menu itself has to live until then.
    co_await engine::WaitForSeconds(waitTime);
    row->AnimateComplete(mission);
}

void MenuMissionsComplete::UpdateMissionTabA() {
    UpdateMissionTab(0);
}

void MenuMissionsComplete::UpdateMissionTabB() {
    UpdateMissionTab(1);
}

void MenuMissionsComplete::UpdateMissionTabC() {
    UpdateMissionTab(2);
}

void MenuMissionsComplete::UpdateMissionTab(int32_t slot) {
    mission_skips::UpdateRow(MissionTabs, slot);
}

// Skips for coins.

void MenuMissionsComplete::FinishMissionAOnClick() {
    FinishMission(0);
}

void MenuMissionsComplete::FinishMissionBOnClick() {
    FinishMission(1);
}

void MenuMissionsComplete::FinishMissionCOnClick() {
    FinishMission(2);
}

void MenuMissionsComplete::FinishMission(int32_t slot) {
    if (Mission* mission = mission_skips::Offered(MissionTabs, slot)) {
        SkipMission(mission, slot);
    }
}

// Too few coins: a second box offers the free coins.
void MenuMissionsComplete::SkipMission(Mission* mission, int32_t missionIndex) {
    mission_skips::Ask(
        mission, [this, mission, missionIndex] { SkipMissionAfterPopup(mission, missionIndex); },
        [] {
            QLMsgBox::Show("NOT ENOUGH COINS! ", "Would you like to visit the shop to buy more?",
                           QLMsgBoxType::YES_NO, [](QLMsgBoxResponse answer) {
                               // The manager is looked up when the player answers, not captured
                               // earlier, and if there is none a YES does nothing.
                               NMenuManager* manager = Manager();
                               if (answer == QLMsgBoxResponse::YES && manager) {
                                   manager->DisplayShopMenu(NMenuManager::coin, FromScreen);
                               }
                           });
        });
}

void MenuMissionsComplete::SkipMissionAfterPopup(Mission* mission, int32_t missionIndex) {
    if (!mission) {
        return;
    }
    const int32_t stars = mission->Stars();
    // A failed payment ends here, before the mission is completed or a fill is started.
    if (!mission_skips::Pay(mission)) {
        return;
    }
    // Taken before Complete, which can change both. For a mission worth 2 stars, skipped at 3
    // stars in rank 5, the fill gets 2, 3 and 5; read afterwards, the 2 stars could be counted
    // twice.
    const int32_t starsBefore = Mission::StarsInRank;
    const int32_t rankBefore = Mission::CurrentRank;
    mission_skips::Complete(*mission);
    RunOrQueue(UpdateProgressBar(stars, starsBefore, rankBefore));
    // The row is updated only after Complete, so that it sees the mission as completed, and the
    // save comes last so that it covers both.
    UpdateMissionTab(missionIndex);
    PlayerData::SaveAll();
}

void MenuMissionsComplete::CoinsOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::coin, FromScreen);
    }
}

void MenuMissionsComplete::GemsOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::gem, FromScreen);
    }
}

void MenuMissionsComplete::UpdateCoinGem() {
    if (engine::TextMesh* coins = CoinAmount.Get()) {
        coins->SetText(NumberFormat::N0(GameData::CoinsToSpend()));
    }
    if (engine::TextMesh* gems = GemAmount.Get()) {
        gems->SetText(NumberFormat::N0(GameData::GemsToSpend));
    }
}
