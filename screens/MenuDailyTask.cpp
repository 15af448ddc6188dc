// The daily-task tab: the ladder of the streak, the word of the day and the time to midnight.
#include "screens/MenuDailyTask.h"

#include "core/GameAudioController.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Clock.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "progression/DailyTaskManager.h"
#include "run/csTottergo.h"
#include "screens/ScreenKit.h"
#include "services/QLGooglePlayInterface.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

using engine::Vec3;
constexpr float kCameraSeconds = 0.5f;

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

DailyTaskManager* Task() {
    return DailyTaskManager::Manager.Get();
}

void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe(std::move(handler));
    }
}

// Clamps the day into the table, so a streak past the last reward day keeps showing the last entry
// and a negative day reads the first. The sign carries the currency: -5 means 5 gems, 5 means 5
// coins.
int32_t RewardAt(int32_t pos) {
    const auto index = static_cast<size_t>(std::clamp(pos, 0, DailyTaskManager::LastRewardDay));
    return PlayerData::DailyRewards[index];
}

Vec3 HomeOf(const engine::Ref<engine::SceneObject>& object) {
    return object ? object->transform().LocalPosition() : Vec3(0);
}

} // namespace

void MenuDailyTask::TaskPanel::UpdateInfo(int32_t pos) const {
    const int32_t reward = RewardAt(pos);
    SetText(Prize,
            NumberFormat::Plain(reward < 0 ? -reward : reward) + (reward < 0 ? " GEMS" : " COINS"));
    const DailyTaskManager* task = Task();
    // The comparison is strict: with CurrentDay at 2, positions 0 and 1 are ticked and 2 is not.
    // Without a task manager nothing is ticked.
    SetActive(CompleteTick, task && pos < task->CurrentDay);
}

void MenuDailyTask::Awake() {
    // Registers only if the slot is still empty, so a second instance does not replace the first.
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuDailyTask) {
        manager->MenuDailyTask = this;
    }
    ShouldPlayMusic = true;
    Bind(BackButton, [this] { BackButtonOnClick(); });
    Bind(MissionsButton, [this] { MissionsButtonOnClick(); });
    Bind(DailyTaskButton, [this] { DailyTaskButtonOnClick(); });
    Bind(Achievements, [this] { AchievementsButtonOnClick(); });
}

void MenuDailyTask::Start() {
    CaptureHomes();
    RefreshTiles();
}

// The homes are taken once, before the first slide moves anything.
void MenuDailyTask::CaptureHomes() {
    // Start and Show both call this, in either order. The flag turns the later call into a no-op;
    // otherwise it could record a part in mid-slide as its home.
    if (homesCaptured_) {
        return;
    }
    homesCaptured_ = true;
    initialBackPosition = HomeOf(BackButtonObject);
    initialMissionPosition = HomeOf(MissionsObject);
    initialDailyTaskPosition = HomeOf(DailyTaskObject);
    initialAchievementsPosition = HomeOf(AchievementsObject);
    initialPanelPosition = HomeOf(PanelObject);
}

void MenuDailyTask::RefreshTiles() const {
    for (size_t pos = 0; pos < TaskPanels.size(); ++pos) {
        TaskPanels[pos].UpdateInfo(static_cast<int32_t>(pos));
    }
}

// The word reset check comes before the tiles, prize and word are read, so they show the state
// after a possible reset. CaptureHomes has to come before SlideIn, which moves the parts off their
// homes.
void MenuDailyTask::Show() {
    IMenu::Show();
    CaptureHomes();
    if (DailyTaskManager* task = Task()) {
        task->CheckForWordReset();
    }
    RefreshTiles();
    ShowPrize();
    const bool letters = DailyTaskManager::WordAvailable();
    SetActive(WODHolder, letters);
    SetActive(DayCompleteHolder, !letters);
    StartRoutine(SlideIn());
    PlayerData::SetShowingNewDailyMissionTag(false);
    PositionWOD();
    // -1 can equal neither a seconds value of 0 to 59 nor a current clock reading, so the label is
    // written at once on each Show.
    m_PreviousSecond = -1;
    checkedSecond_ = -1;
    UpdateTimeLabel();
}

void MenuDailyTask::ShowPrize() const {
    const DailyTaskManager* task = Task();
    const int32_t reward = RewardAt(task ? task->GetDaysCompleted() : 0);
    SetText(Prize, "WIN " + NumberFormat::Plain(reward < 0 ? -reward : reward));
    SetActive(PrizeGem, reward < 0);
    SetActive(PrizeCoin, reward >= 0);
}

void MenuDailyTask::Hide() {
    // Leaving the tab drops a pending sign-in, so a late success does not open the achievements
    // over another menu.
    pressedSignIn = false;
    IMenu::Hide();
}

// The outline holds the whole word, centred; the collected letters lie over its first letters.
void MenuDailyTask::PositionWOD() {
    const DailyTaskManager* task = Task();
    engine::TextMesh* outline = WODOutline.Get();
    engine::TextMesh* word = WOD.Get();
    if (!task || !outline || !word) {
        return;
    }
    outline->SetText(QLUtility::UpperCase(task->GetCurrentWord()));
    word->SetText(QLUtility::UpperCase(task->GetCurrentProgress()));
    const Vec3 at = outline->transform().LocalPosition();
    // Half the drawn width puts the outline evenly around zero: a word 0.8 wide starts at -0.4.
    // The x is set outright rather than shifted, so repeated calls do not make the word drift.
    const float half = outline->MeasuredSize().x * outline->Scale() / 2;
    outline->transform().SetLocalPosition(Vec3(-half, at.y, at.z));
    word->transform().SetLocalPosition(outline->transform().LocalPosition());
}

std::chrono::seconds MenuDailyTask::UntilMidnight() {
    const int64_t now = engine::Clock::UnixSeconds();
    const auto seconds = static_cast<std::time_t>(now);
    std::tm local{};
    localtime_r(&seconds, &local);
    // This may give 32 January; mktime normalises it to 1 February.
    local.tm_mday += 1;
    local.tm_hour = 0;
    local.tm_min = 0;
    local.tm_sec = 0;
    // Lets mktime work out whether daylight saving applies at that midnight, so the count also
    // holds on days when the clocks change.
    local.tm_isdst = -1;
    const std::time_t tomorrow = std::mktime(&local);
    return std::chrono::seconds(std::max<int64_t>(0, static_cast<int64_t>(tomorrow) - now));
}

std::string MenuDailyTask::ClockText(std::chrono::seconds span) {
    const int64_t total = std::max<int64_t>(0, span.count());
    return fmt::format("{:02}:{:02}:{:02}", total / 3600, total / 60 % 60, total % 60);
}

void MenuDailyTask::UpdateTimeLabel() {
    const int64_t now = engine::Clock::UnixSeconds();
    if (now == checkedSecond_) {
        return;
    }
    checkedSecond_ = now;
    const std::chrono::seconds left = UntilMidnight();
    const auto second = static_cast<int32_t>(left.count() % 60);
    if (second != m_PreviousSecond) {
        SetText(TimeRemainingLabel, ClockText(left));
        m_PreviousSecond = second;
    }
}

void MenuDailyTask::Update() {
    UpdateTimeLabel();
    // Sign-in may finish some time after the button press, so it is polled here; clearing the flag
    // makes the achievements open once per request.
    if (pressedSignIn && QLGooglePlayInterface::IsSignedIn()) {
        QLGooglePlayInterface::ShowAchievements();
        pressedSignIn = false;
    }
}

// Slides and buttons.

std::array<MenuDailyTask::SlidingPart, 5> MenuDailyTask::SlidingParts() const {
    // The panel gets the opposite sign to the other four, so it enters and leaves on the other
    // side.
    return {{{BackButtonObject.Get(), initialBackPosition, -YOffscreenOffset},
             {MissionsObject.Get(), initialMissionPosition, -YOffscreenOffset},
             {DailyTaskObject.Get(), initialDailyTaskPosition, -YOffscreenOffset},
             {AchievementsObject.Get(), initialAchievementsPosition, -YOffscreenOffset},
             {PanelObject.Get(), initialPanelPosition, YOffscreenOffset}}};
}

engine::Routine MenuDailyTask::SlideIn() {
    AnimatingMenu = true;
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            // Each part is first put at its off-screen place, so the tween starts from there
            // whatever an earlier slide left behind.
            part.object->transform().SetLocalPosition(part.home + Vec3(0, part.offset, 0));
            QLUtility::TweenPositionEaseInOut(*part.object, TweenPosTime, part.home);
        }
    }
    // The wait is as long as the tweens, so AnimatingMenu blocks the back and missions buttons
    // until the parts are home.
    co_await engine::WaitForSeconds(TweenPosTime);
    AnimatingMenu = false;
}

// Runs finish only after the slide, with AnimatingMenu already cleared. It is taken by value so
// that the routine still owns it after the wait.
engine::Routine MenuDailyTask::SlideOut(std::function<void()> finish) {
    AnimatingMenu = true;
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            QLUtility::TweenPositionEaseInOut(*part.object, TweenPosTime,
                                              part.home + Vec3(0, part.offset, 0));
        }
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    AnimatingMenu = false;
    if (finish) {
        finish();
    }
}

void MenuDailyTask::OnBackButtonPressed() {
    BackButtonOnClick();
}

void MenuDailyTask::BackButtonOnClick() {
    // Ignoring presses during a slide keeps a double press from popping two menus.
    if (AnimatingMenu) {
        return;
    }
    GameAudioController::PlayMenuBack();
    StartRoutine(SlideOut([] {
        if (NMenuManager* manager = Manager()) {
            manager->PopMenu();
        }
    }));
}

void MenuDailyTask::MissionsButtonOnClick() {
    if (AnimatingMenu) {
        return;
    }
    StartRoutine(SlideOut([] {
        if (NMenuManager* manager = Manager()) {
            // This menu is popped before the missions menu is displayed; the other way round, the
            // pop could take the new one.
            manager->PopMenu(false);
            manager->DisplayMissionsMenu();
        }
    }));
}

void MenuDailyTask::AchievementsButtonOnClick() {
    if (QLGooglePlayInterface::IsSignedIn()) {
        QLGooglePlayInterface::ShowAchievements();
        return;
    }
    QLGooglePlayInterface::SignIn();
    pressedSignIn = true;
}

void MenuDailyTask::StartCameraTransition() {
    // The camera goes to the Missions transform over half a second; without a controller the call
    // does nothing.
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ApplyCameraTransform(controller->MenuCamTransforms.Missions, kCameraSeconds);
    }
}
