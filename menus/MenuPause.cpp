/*
 * Drives the pause screen: fills in its texts, slides its parts in and out and carries out its
 * buttons. Show sets the paused state, starts ShowRoutine and writes the texts; Update then keeps
 * the clock going. Settings, shop and a confirmed home pass their action to AnimatedHide, which
 * runs it once the parts are out, and m_Animating makes the navigation buttons ignore presses
 * meanwhile. Skipping a mission goes from FinishMission through a yes/no box to
 * SkipMissionAfterPopup and ends in UpdateMissionTab.
 */
#include "menus/MenuPause.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/FrontEndScreens.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "menus/RefSetters.h"
#include "player/GamePlayer.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/csTottergo.h"

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <fmt/format.h>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

constexpr int64_t kSecondsPerDay = 24 * 60 * 60;

// Counts by the local wall clock, not by elapsed time: 01:02:03 gives 3723 seconds, even on a day
// when the clocks change.
std::chrono::seconds SinceLocalMidnight() {
    const std::time_t now = std::chrono::system_clock::to_time_t(engine::Clock::Now());
    std::tm local{};
    localtime_r(&now, &local);
    return std::chrono::seconds(local.tm_hour * 3600 + local.tm_min * 60 + local.tm_sec);
}

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

template <class Handler>
void Bind(const engine::Ref<engine::Button>& button, engine::Ref<MenuPause> screen,
          Handler handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([screen, handler] {
            if (MenuPause* live = screen.Get()) {
                (live->*handler)();
            }
        });
    }
}

// Null for an index outside the list. Otherwise the pointer leads into the list itself, so changes
// through it reach the stored mission.
Mission* MissionAt(int32_t index) {
    if (index < 0 || index >= static_cast<int32_t>(Mission::OneStarMissions.size())) {
        return nullptr;
    }
    return &Mission::OneStarMissions[static_cast<size_t>(index)];
}

// Returns the slot itself, not a copy. Rows other than 0 and 1 all mean slot C.
int32_t& SlotOf(int32_t row) {
    switch (row) {
    case 0:
        return Mission::CurrentMissionA;
    case 1:
        return Mission::CurrentMissionB;
    default:
        return Mission::CurrentMissionC;
    }
}

} // namespace

std::string MenuPause::TimeUntilMidnight(std::chrono::seconds sinceLocalMidnight) {
    // The clamp keeps the result between 00:00:00 and 24:00:00. With 3723 seconds gone, 82677 are
    // left: 22 hours, 1377 % 60 = 57 minutes and 57 seconds, so "22:57:57".
    const int64_t since = std::clamp<int64_t>(sinceLocalMidnight.count(), 0, kSecondsPerDay);
    const int64_t left = kSecondsPerDay - since;
    return fmt::format("{:02}:{:02}:{:02}", left / 3600, left / 60 % 60, left % 60);
}

void MenuPause::Start() {
    const engine::Ref<MenuPause> self(this);
    Bind(ResumeButton, self, &MenuPause::BackButtonOnClick);
    Bind(HomeButton, self, &MenuPause::MainMenuButtonOnClick);
    Bind(SettingsButton, self, &MenuPause::SettingsButtonOnClick);
    Bind(ShopButton, self, &MenuPause::ShopButtonOnClick);
    Bind(MissionTabs[0].SkipMissionButton, self, &MenuPause::FinishMissionAOnClick);
    Bind(MissionTabs[1].SkipMissionButton, self, &MenuPause::FinishMissionBOnClick);
    Bind(MissionTabs[2].SkipMissionButton, self, &MenuPause::FinishMissionCOnClick);
    m_PlayerObject = engine::World::Get().FindObjectOfType<GamePlayer>(true);
    // Slide and PlaceOff measure from these positions, so they have to be read while the parts
    // still stand where the layout put them. An unset part counts as zero.
    const auto rest = [](const engine::Ref<engine::SceneObject>& part) {
        return part ? part->transform().LocalPosition() : engine::Vec3(0);
    };
    origResumePos = rest(ResumeObject);
    origHomePos = rest(HomeObject);
    origShopButtonPos = rest(ShopObject);
    origSettingsButtonPos = rest(SettingsObject);
    origDailyPos = rest(DailyObject);
    origMissionsPos = rest(MissionsObject);
    origTitlePos = rest(TitleObject);
}

// In the order they move: settings, title, daily word, missions, then home, resume and shop.
std::array<MenuPause::Part, 7> MenuPause::Parts() const {
    return {{{SettingsObject, origSettingsButtonPos},
             {TitleObject, origTitlePos},
             {DailyObject, origDailyPos},
             {MissionsObject, origMissionsPos},
             {HomeObject, origHomePos},
             {ResumeObject, origResumePos},
             {ShopObject, origShopButtonPos}}};
}

void MenuPause::Show() {
    IMenu::Show();
    GameData::GameState = GameState::Pause;
    if (AudioManager* audio = AudioManager::Manager.Get()) {
        audio->PauseAll();
    }
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->PauseObstacleAudio(true);
    }
    StartRoutine(ShowRoutine());
    ShowDailyWord();
    ShowMissions();
    ShowPrize();
    // One of the two holders shows at a time: the word while SpawningLetters is set, the
    // day-complete sign otherwise.
    const bool daily = DailyTaskManager::SpawningLetters;
    SetActive(WODHolder, daily);
    SetActive(DayCompleteHolder, !daily);
    // Until the tutorial is done, resume is the only navigation button on show.
    const bool tutorialDone = PlayerData::CompletedTutorial();
    SetActive(HomeObject, tutorialDone);
    SetActive(ShopObject, tutorialDone);
    SetActive(SettingsObject, tutorialDone);
    // No real second is -1, so the UpdateClock call below writes the time at once instead of
    // keeping the text from the last pause.
    m_PreviousSecond = -1;
    UpdateClock();
}

// The collected letters lie over the start of the whole word.
void MenuPause::ShowDailyWord() {
    const DailyTaskManager* task = DailyTaskManager::Manager.Get();
    engine::TextMesh* whole = WODOutline.Get();
    engine::TextMesh* collected = WOD.Get();
    if (!task || !whole || !collected) {
        return;
    }
    whole->SetText(QLUtility::UpperCase(task->m_CurrentWord));
    collected->SetText(QLUtility::UpperCase(task->GetCurrentProgress()));
    // Centres a left-anchored label by moving its start back half its width: 2 units wide starts
    // at x -1. The width depends on the text, so the text is set first. The collected letters get
    // the same start so that they cover the word's own.
    engine::Transform& t = whole->transform();
    const engine::Vec3 at = t.LocalPosition();
    t.SetLocalPosition(engine::Vec3(-whole->MeasuredSize().x * 0.5f, at.y, at.z));
    collected->transform().SetLocalPosition(t.LocalPosition());
}

void MenuPause::ShowMissions() {
    for (int32_t row = 0; row < static_cast<int32_t>(MissionTabs.size()); ++row) {
        MissionTabs[static_cast<size_t>(row)].UpdateWithMission(MissionAt(SlotOf(row)), true);
    }
}

void MenuPause::ShowPrize() {
    const DailyTaskManager* task = DailyTaskManager::Manager.Get();
    // Days past the end of the table stay on its last entry, and without a task manager the first
    // is used. The table must hold at least one entry for these bounds to be valid.
    const int32_t day = std::clamp(task ? task->GetDaysCompleted() : 0, 0,
                                   static_cast<int32_t>(PlayerData::DailyRewards.size()) - 1);
    const int32_t reward = PlayerData::DailyRewards[static_cast<size_t>(day)];
    // The sign of a reward picks its kind: -5 reads "WIN 5" beside the gem, 500 reads "WIN 500"
    // beside the coin.
    SetText(PrizeText, "WIN " + NumberFormat::Plain(std::abs(reward)));
    SetActive(PrizeGem, reward < 0);
    SetActive(PrizeCoin, reward >= 0);
}

void MenuPause::Update() {
    if (!IsPanelVisible()) {
        return;
    }
    UpdateClock();
    // The flag is cleared in the same frame, so it starts one HideMe and not another on each later
    // frame.
    if (GameData::WatchingVid) {
        engine::Log::Info("remove pause");
        StartRoutine(HideMe());
        GameData::WatchingVid = false;
    }
}

void MenuPause::UpdateClock() {
    const std::chrono::seconds since = SinceLocalMidnight();
    // The seconds part of the time left, 0 to 59; the text is rewritten only when it changes.
    const auto second = static_cast<int32_t>((kSecondsPerDay - since.count()) % 60);
    if (second == m_PreviousSecond) {
        return;
    }
    m_PreviousSecond = second;
    SetText(TimeRemaining, TimeUntilMidnight(since));
}

// Puts the resume off to the end of the frame; BackButtonOnClick still drops it if a slide-out is
// under way.
engine::Routine MenuPause::HideMe() {
    co_await engine::EndOfFrame();
    BackButtonOnClick();
}

// Sliding.

void MenuPause::PlaceOff(const Part& part) const {
    if (engine::SceneObject* o = part.object.Get()) {
        o->transform().SetLocalPosition(part.rest + leftOffset);
    }
}

// Both ends are worked out from the rest position, not from where the part is now, so repeated
// slides don't drift. With the default leftOffset a part resting at x 1 goes out to x -2.
void MenuPause::Slide(const Part& part, bool out) const {
    if (engine::SceneObject* o = part.object.Get()) {
        QLUtility::TweenPositionEaseInOut(*o, TweenPosTime,
                                          out ? part.rest + leftOffset : part.rest);
    }
}

// With steps of 0.04 s, settings starts at once, title and daily word at about 0.08, missions at
// 0.12, and home, resume and shop together at 0.16. The indices rely on the order in Parts.
// m_Animating stays untouched, so the buttons work during the slide-in.
engine::Routine MenuPause::ShowRoutine() {
    const std::array<Part, 7> parts = Parts();
    for (const Part& part : parts) {
        PlaceOff(part);
    }
    Slide(parts[0], false);
    co_await stagger_;
    co_await stagger_;
    Slide(parts[1], false);
    Slide(parts[2], false);
    co_await stagger_;
    Slide(parts[3], false);
    co_await stagger_;
    for (size_t i = 4; i < parts.size(); ++i) {
        Slide(parts[i], false);
    }
}

// finishAction is taken by value, so it lives in the routine across the waits. With canAnimate
// false it runs without a wait and the parts stay in place.
engine::Routine MenuPause::AnimatedHide(std::function<void()> finishAction, bool canAnimate) {
    if (!canAnimate) {
        finishAction();
        co_return;
    }
    m_Animating = true;
    const std::array<Part, 7> parts = Parts();
    for (size_t i = 0; i < 4; ++i) {
        Slide(parts[i], true);
        co_await stagger_;
    }
    // The last three parts leave together, so one wait of TweenPosTime covers them and the four
    // that started earlier.
    for (size_t i = 4; i < parts.size(); ++i) {
        Slide(parts[i], true);
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    m_Animating = false;
    finishAction();
}

// Buttons.

void MenuPause::BackButtonOnClick() {
    if (m_Animating) {
        return;
    }
    GameAudioController::PlayMenuBack();
    // Resuming passes false, so there is no slide-out, and the countdown is started only after the
    // pop.
    StartRoutine(AnimatedHide(
        [] {
            if (NMenuManager* manager = Manager()) {
                manager->PopMenu();
                manager->SetPlayResumeCountdown();
            }
        },
        false));
}

// Once another button has started the hide, home is too late: its yes would pop whatever that
// button brought in front rather than the pause screen and the display. For the same reason yes
// goes home only while the pause screen is still in front.
void MenuPause::MainMenuButtonOnClick() {
    if (m_Animating) {
        return;
    }
    QLMsgBox::Show(HomeTitle, HomeText, QLMsgBoxType::YES_NO,
                   [screen = engine::Ref<MenuPause>(this)](QLMsgBoxResponse response) {
                       MenuPause* live = screen.Get();
                       if (response != QLMsgBoxResponse::YES || !live || live->m_Animating ||
                           !live->InFront()) {
                           return;
                       }
                       live->StartRoutine(live->AnimatedHide(
                           [screen] {
                               if (MenuPause* pause = screen.Get()) {
                                   pause->GoHome();
                               }
                           },
                           true));
                   });
}

bool MenuPause::InFront() const {
    const NMenuManager* manager = Manager();
    return manager && manager->TopMenu() == this;
}

// The run ends as a forced death, without the revive prompt or the results, and the main menu
// beneath the display shows again.
void MenuPause::GoHome() {
    NMenuManager* manager = Manager();
    if (manager) {
        manager->CloseResurrectionWhiteBack();
    }
    if (GamePlayer* rider = m_PlayerObject.Get()) {
        rider->KillPlayer(true, nullptr, false);
    }
    if (manager) {
        manager->EndGame();
        manager->PopMenu();
        manager->PopMenu();
    }
}

void MenuPause::SettingsButtonOnClick() {
    if (m_Animating) {
        return;
    }
    StartRoutine(AnimatedHide(
        [] {
            if (NMenuManager* manager = Manager()) {
                manager->DisplaySettingsMenu();
            }
            GameAudioController::PlayMenuForward();
        },
        true));
}

void MenuPause::ShopButtonOnClick() {
    if (m_Animating) {
        return;
    }
    StartRoutine(AnimatedHide(
        [] {
            if (NMenuManager* manager = Manager()) {
                manager->CloseResurrectionWhiteBack();
                manager->DisplayShopMenu(NMenuManager::neither, "Pause");
            }
            GameAudioController::PlayMenuForward();
        },
        true));
}

// Mission skips.

void MenuPause::FinishMissionAOnClick() {
    FinishMission(0);
}

void MenuPause::FinishMissionBOnClick() {
    FinishMission(1);
}

void MenuPause::FinishMissionCOnClick() {
    FinishMission(2);
}

void MenuPause::FinishMission(int32_t row) {
    Mission* mission = MissionAt(SlotOf(row));
    // Clicks are ignored while the row plays its completion: the slot may already hold the next
    // mission, and the click would offer to skip that one.
    if (mission && !MissionTabs[static_cast<size_t>(row)].IsAnimating) {
        SkipMission(*mission, row);
    }
}

void MenuPause::SkipMission(Mission& missionToSkip, int32_t abc) {
    if (missionToSkip.Progress() >= static_cast<float>(missionToSkip.Goal()) ||
        QLMsgBox::IsShowingDialog()) {
        return;
    }
    // A mission with 2 stars costs 2 * 2500 = 5000 coins.
    const int32_t price = missionToSkip.Stars() * SkipPricePerStar;
    QLMsgBox::Show(
        SkipTitle,
        "Are you sure you want to skip this mission for " + NumberFormat::Plain(price) + " Coins?",
        QLMsgBoxType::YES_NO,
        [screen = engine::Ref<MenuPause>(this), mission = &missionToSkip, abc,
         price](QLMsgBoxResponse response) {
            // The answer comes later, so the screen is looked up again and the coins are compared
            // now; a yes with too few coins changes nothing. The mission is held by plain pointer
            // and must keep its place in the list until then.
            MenuPause* live = screen.Get();
            if (response == QLMsgBoxResponse::YES && live && GameData::CoinsToSpend() >= price) {
                live->SkipMissionAfterPopup(*mission, abc);
            }
        });
}

void MenuPause::SkipMissionAfterPopup(Mission& missionToSkip, int32_t abc) {
    NMenuManager* manager = Manager();
    const int32_t price = missionToSkip.Stars() * SkipPricePerStar;
    // Stands before any change to the mission, so a refused purchase leaves it as it was.
    if (!manager || manager->CanSpendAmountAndPurchase(price) !=
                        NMenuManager::PurchaseResult::HAS_ENOUGH_GOLD) {
        return;
    }
    const bool completedBefore = Mission::CompletedAMission;
    missionToSkip.Skip = true;
    missionToSkip.SetProgress(static_cast<float>(missionToSkip.Goal()));
    // A skip does not raise CompletedAMission: if it was false before SetProgress it is false
    // again here, while an earlier true stays.
    if (!completedBefore) {
        Mission::CompletedAMission = false;
    }
    UpdateMissionTab(abc == 1 ? 1 : abc == 0 ? 0 : 2);
    // Saved after the tab update, which may have moved the mission set on.
    PlayerData::SaveAll();
    if (manager->MissionComplete) {
        manager->MissionComplete->SetBarExternal();
    }
}

void MenuPause::UpdateMissionTabA() {
    UpdateMissionTab(0);
}

void MenuPause::UpdateMissionTabB() {
    UpdateMissionTab(1);
}

void MenuPause::UpdateMissionTabC() {
    UpdateMissionTab(2);
}

void MenuPause::UpdateMissionTab(int32_t row) {
    MissionTabObject& tab = MissionTabs[static_cast<size_t>(row)];
    Mission* mission = MissionAt(SlotOf(row));
    tab.UpdateWithMission(mission, true);
    if (mission && mission->Progress() >= static_cast<float>(mission->Goal())) {
        // The tab was first given the finished mission. Now the set moves on and the slot is read
        // again, so AnimateComplete receives whatever mission the slot holds after the change.
        Mission::UpdateCurrentMissionSet();
        tab.AnimateComplete(MissionAt(SlotOf(row)));
    }
}
