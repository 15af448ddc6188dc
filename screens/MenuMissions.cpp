// The missions hub's showing and leaving, its tabs, its rows and its skips for coins.
#include "screens/MenuMissions.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "progression/Mission.h"
#include "screens/MissionSkips.h"
#include "screens/ScreenKit.h"
#include "services/QLGooglePlayInterface.h"

#include <fmt/format.h>

namespace {

using engine::Vec3;

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

// An unset button is skipped. The handlers hold a raw pointer to the menu, so it must live as long
// as its buttons can be clicked.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe(std::move(handler));
    }
}

Vec3 HomeOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->transform().LocalPosition() : Vec3(0);
}

} // namespace

// The first instance to wake keeps the manager's place, and a second one does not replace it. Home
// positions are read here, before Show moves the parts away; read later, the off-screen place
// would be taken for home. The references must be filled by now, or the buttons stay unbound and
// the homes stay at zero.
void MenuMissions::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuMissions) {
        manager->MenuMissions = this;
    }
    CoroutineQueue.clear();
    initialBackPosition = HomeOf(BackObject);
    initialMissionPosition = HomeOf(MissionsObject);
    initialDailyTaskPosition = HomeOf(DailyTaskObject);
    initialAchievementsPosition = HomeOf(AchievementsObject);
    initialPanelPosition = HomeOf(PanelObject);
    Bind(MissionTabs[0].SkipMissionButton, [this] { FinishMissionAOnClick(); });
    Bind(MissionTabs[1].SkipMissionButton, [this] { FinishMissionBOnClick(); });
    Bind(MissionTabs[2].SkipMissionButton, [this] { FinishMissionCOnClick(); });
    Bind(Back, [this] { BackButtonOnClick(); });
    Bind(Missions, [this] { MissionsButtonOnClick(); });
    Bind(DailyTask, [this] { DailyTaskButtonOnClick(); });
    Bind(Achievements, [this] { AchievementsButtonOnClick(); });
    Bind(Coins, [this] { CoinsOnClick(); });
    Bind(Gems, [this] { GemsOnClick(); });
}

// The back button and the tabs slide down out of view, the panel up.
std::array<MenuMissions::SlidingPart, 5> MenuMissions::SlidingParts() const {
    // Each offset is added to the home's y: with YOffscreenOffset at 10, a tab at home y 0.1 goes
    // to -9.9 and a panel at home y 0 goes to 10. Placing, showing and hiding share this list.
    return {{{BackObject.Get(), initialBackPosition, -YOffscreenOffset},
             {MissionsObject.Get(), initialMissionPosition, -YOffscreenOffset},
             {DailyTaskObject.Get(), initialDailyTaskPosition, -YOffscreenOffset},
             {AchievementsObject.Get(), initialAchievementsPosition, -YOffscreenOffset},
             {PanelObject.Get(), initialPanelPosition, YOffscreenOffset}}};
}

void MenuMissions::PlaceOffScreen() {
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            part.object->transform().SetLocalPosition(part.home + Vec3(0, part.offset, 0));
        }
    }
}

void MenuMissions::Show() {
    IMenu::Show();
    // Fills left from an earlier showing are dropped and the flag is reset, so the first skip of
    // this showing does not queue behind them.
    CoroutineQueue.clear();
    runningCoroutine = false;
    PlaceOffScreen();
    // The rows come before the rank, since updating a completed row settles the mission set and
    // can change the rank and stars that the text and the bar then use.
    UpdateAllMissionTabs();
    SetMultiplierText(Mission::CurrentRank);
    StartRoutine(AnimatedShow());
    SetBarFromRank();
}

void MenuMissions::Hide() {
    // Without this, a sign-in that finishes after the player has left could still open the
    // achievements from Update.
    pressedSignIn = false;
    IMenu::Hide();
}

engine::Routine MenuMissions::AnimatedShow() {
    MissionsAnimating = true;
    PlaceOffScreen();
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            QLUtility::TweenPositionEaseInOut(*part.object, TweenPosTime, part.home);
        }
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    MissionsAnimating = false;
}

// Calls finish only after the slide, so callers put the menu change there; done at once, it would
// cut the animation off. It is taken by value because the routine uses it after the wait, and it
// may be empty.
engine::Routine MenuMissions::AnimatedHide(std::function<void()> finish) {
    MissionsAnimating = true;
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            QLUtility::TweenPositionEaseInOut(*part.object, TweenPosTime,
                                              part.home + Vec3(0, part.offset, 0));
        }
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    MissionsAnimating = false;
    if (finish) {
        finish();
    }
}

// Leaving and the tabs.

void MenuMissions::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuMissions::BackButtonOnClick() {
    if (MissionsAnimating) {
        return;
    }
    GameAudioController::PlayMenuBack();
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->PopMenu();
        }
    }));
}

void MenuMissions::DailyTaskButtonOnClick() {
    if (MissionsAnimating) {
        return;
    }
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->PopMenu(false);
            manager->DisplayDailyTaskMenu();
        }
    }));
}

// The menu stays in place here, so there is no slide and no check of MissionsAnimating. When
// signed out, the click only asks for a sign-in and sets pressedSignIn; Update then checks each
// frame and shows the achievements once.
void MenuMissions::AchievementsButtonOnClick() {
    if (QLGooglePlayInterface::IsSignedIn()) {
        QLGooglePlayInterface::ShowAchievements();
        return;
    }
    QLGooglePlayInterface::SignIn();
    pressedSignIn = true;
}

void MenuMissions::Update() {
    if (pressedSignIn && QLGooglePlayInterface::IsSignedIn()) {
        QLGooglePlayInterface::ShowAchievements();
        pressedSignIn = false;
    }
}

void MenuMissions::CoinsOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::coin, FromScreen);
    }
}

void MenuMissions::GemsOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::gem, FromScreen);
    }
}

void MenuMissions::UpdateCoinGem() {
    if (engine::TextMesh* coins = CoinAmount.Get()) {
        coins->SetText(NumberFormat::N0(GameData::CoinsToSpend()));
    }
    if (engine::TextMesh* gems = GemAmount.Get()) {
        gems->SetText(NumberFormat::N0(GameData::GemsToSpend));
    }
}

// The rows: the first completed one settles the set and slides into its replacement.

void MenuMissions::UpdateAllMissionTabs() {
    UpdateMissionTabA();
    UpdateMissionTabB();
    UpdateMissionTabC();
}

void MenuMissions::UpdateMissionTabA() {
    UpdateMissionTab(0);
}

void MenuMissions::UpdateMissionTabB() {
    UpdateMissionTab(1);
}

void MenuMissions::UpdateMissionTabC() {
    UpdateMissionTab(2);
}

void MenuMissions::UpdateMissionTab(int32_t slot) {
    mission_skips::UpdateRow(MissionTabs, slot);
}

// Skips for coins.

void MenuMissions::FinishMissionAOnClick() {
    FinishMission(0);
}

void MenuMissions::FinishMissionBOnClick() {
    FinishMission(1);
}

void MenuMissions::FinishMissionCOnClick() {
    FinishMission(2);
}

void MenuMissions::FinishMission(int32_t slot) {
    if (Mission* mission = mission_skips::Offered(MissionTabs, slot)) {
        SkipMission(mission, slot);
    }
}

void MenuMissions::SkipMission(Mission* mission, int32_t abc) {
    // The first callback keeps raw pointers to the mission and this menu until the player answers,
    // so both must still exist then.
    mission_skips::Ask(
        mission, [this, mission, abc] { SkipMissionAfterPopup(mission, abc); },
        [this] { CoinsOnClick(); });
}

void MenuMissions::SkipMissionAfterPopup(Mission* mission, int32_t abc) {
    if (!mission) {
        return;
    }
    const int32_t stars = mission->Stars();
    if (!mission_skips::Pay(mission)) {
        return;
    }
    UpdateCoinGem();
    // Both are read before Complete, because the fill has to start from the rank as it stood
    // before the skip. With 3 stars in the rank and a mission worth 2, the routine gets 2, 3 and
    // the old rank.
    const int32_t starsBefore = Mission::StarsInRank;
    const int32_t rankBefore = Mission::CurrentRank;
    mission_skips::Complete(*mission);
    // Two fills at once would both move the bar, so a skip made during one waits. Testing the
    // queue as well as the flag keeps a new fill from overtaking those already waiting.
    if (runningCoroutine || !CoroutineQueue.empty()) {
        CoroutineQueue.push_back(UpdateProgressBar(stars, starsBefore, rankBefore));
        engine::Log::Info("SIZE {}", CoroutineQueue.size());
    } else {
        StartRoutine(UpdateProgressBar(stars, starsBefore, rankBefore));
    }
    UpdateMissionTab(abc);
    // Saved last, so that the payment, the completed mission and the updated row are all included.
    PlayerData::SaveAll();
}
