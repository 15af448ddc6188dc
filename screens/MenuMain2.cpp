// The hub's creation, showing and hiding, and its slide animations.
#include "screens/MenuMain2.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/ui/Anchor.h"
#include "engine/ui/Tween.h"
#include "engine/ui/Widget.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "progression/EventHandler.h"
#include "progression/Mission.h"
#include "run/csTottergo.h"
#include "screens/MenuMain.h"
#include "screens/ScreenKit.h"

#include <algorithm>

namespace {

using ref_setters::SetActive;

// Overload for buttons, sprites and other components: it switches the object the component sits
// on, and does nothing for an empty reference.
template <class C> void SetActive(const engine::Ref<C>& component, bool active) {
    if (C* c = component.Get()) {
        c->object().SetActive(active);
    }
}

engine::SceneObject* ObjectOf(const engine::Ref<engine::Button>& button) {
    return button ? &button->object() : nullptr;
}

} // namespace

// Fills the manager's slot only if it is empty, and sizes the backdrop here, ahead of the work
// left to Start.
void MenuMain2::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuMain2) {
        manager->MenuMain2 = this;
    }
    SetPreloaderSize();
}

void MenuMain2::Start() {
    SetPaintSplatSize();
    BindButtons();
    // Home positions must be read before the reset below moves the parts away. Read afterwards,
    // they would record the displaced places, and each slide-in would end there.
    CaptureHomePositions();
    ResetTransformsForAnimation();
}

// Enlarges the backdrop on screens taller than 5:3. At 1080 by 2340 the ratio is 2.167 and the
// factor 2.167 / 1.667 = 1.3; at 5:3 or squarer nothing changes. The factor multiplies the present
// scale, so a second call would enlarge it again.
void MenuMain2::SetPreloaderSize() {
    engine::SceneObject* preloader = Preloader.Get();
    if (!preloader || engine::Screen::Width() <= 0) {
        return;
    }
    const float r =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    if (r > PreloaderAspect) {
        const float factor = std::max(PreloaderAspect / r, r / PreloaderAspect);
        preloader->transform().SetLocalScale(preloader->transform().LocalScale() * factor);
        // Only the backdrop grows: what is anchored on it keeps the hub's size.
        for (engine::Anchor* anchor : preloader->GetComponentsInChildren<engine::Anchor>(true)) {
            anchor->designSize *= factor;
        }
    }
}

void MenuMain2::SetPaintSplatSize() {
    engine::Sprite* splat = PaintSplat.Get();
    if (!splat || engine::Screen::Height() <= 0) {
        return;
    }
    engine::Transform& t = splat->transform();
    const engine::Vec3 scale = t.LocalScale();
    // This is 1 on a 5:3 upright screen. At 1080 by 1920 it is 1.667 * 0.5625 = 0.94, so the splat
    // narrows; a squarer screen widens it. Like the backdrop's factor it multiplies the present
    // scale, so it must be applied just once.
    const float widen = PreloaderAspect * static_cast<float>(engine::Screen::Width()) /
                        static_cast<float>(engine::Screen::Height());
    t.SetLocalScale(engine::Vec3(scale.x * widen, scale.y, scale.z));
}

// One table drives capture, reset, slide-in and slide-out, so a new part needs a single entry. It
// is rebuilt on each call to pick up the current objects, and an object may be null, which callers
// must check. The home pointers lead into this menu's own fields.
std::array<MenuMain2::SlidingPart, 12> MenuMain2::SlidingParts() {
    return {{
        {SettingsObject.Get(), &origSettingePos, upOffset},
        {ObjectOf(ResourcePackButton), &origResourcePackButtonPos, upOffset},
        {FreeButtonObject.Get(), &origFreeButtonPos, rightOffset},
        {RobotButtonObject.Get(), &origRobotButtonPos, rightOffset},
        {ObjectOf(MysteryCards), &origMysterCardButtonPos, rightOffset},
        {ObjectOf(WhatsNewButton), &origWhatsNewButtonPos, rightOffset},
        {TapToPlayObject.Get(), &origTapToPlayPos, downOffset},
        {PaintSplatObject.Get(), &origPaintSplatPos, downOffset},
        {DailyObject.Get(), &origDailyPos, downOffset},
        {FriendsObject.Get(), &origFriendsPos, downOffset},
        {CharactersObject.Get(), &origCharactersPos, downOffset},
        {ShopObject.Get(), &origShopPos, downOffset},
    }};
}

void MenuMain2::CaptureHomePositions() {
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            *part.home = part.object->transform().LocalPosition();
        }
    }
}

void MenuMain2::ResetTransformsForAnimation() {
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            // A part at home (0.4, -0.3, 0) with rightOffset (3, 0, 1) waits at (3.4, -0.3, 1).
            // The place is computed from home, not from where the part is now, so repeated calls
            // don't drift.
            part.object->transform().SetLocalPosition(*part.home + part.offset);
        }
    }
}

// Showing.

void MenuMain2::Show() {
    if (GameData::GameState != GameState::MainMenu) {
        if (NMenuManager* manager = NMenuManager::Manager.Get()) {
            manager->EndGame();
        }
    }
    SwapBackToSelectedSkin();
    // Ends routines left from an earlier showing; the ad and countdown routines started below
    // would otherwise run twice.
    StopAllRoutines();
    UpdateEventStuff();
    if (!PlayerData::ShownMonthlyPopup()) {
        PlayerData::SetShownMonthlyPopup(true);
    }
    if (PlayerData::SignedInToFacebook()) {
        SetActive(RobotButton, false);
    }
    SetActive(ResourcePackButton, false);
    timesShown = QLUtility::SaturatingAdd(timesShown, 1);
    BuildMenuRider();
    IMenu::Show();
    engine::Log::Info("Onboarding step = {0}", PlayerData::OnboardingCompleted());
    UpdateWallets();
    UpdateMissionsBadge();
    // The flag is set when the hub hides, so returning from another screen skips the loading bar.
    if (MenuMain::ShownMenuBefore) {
        ShowLaterShowing();
    } else {
        ShowFirstShowing();
    }
    StartRoutine(UpdateAdButtons());
    StartRoutine(UpdateTimerCountdown());
    // The delayed event check is started once for this menu object, not at each showing.
    if (!hasSeenDelay) {
        hasSeenDelay = true;
        StartRoutine(WaitToRunEvent());
    }
}

void MenuMain2::BuildMenuRider() {
    // Keeps the rider from being built twice during one showing; Hide clears the flag so the next
    // showing builds it from the current selection.
    if (createdCharacter) {
        return;
    }
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->CreateCharacter(false, true);
    }
    // Records the selected rider, board and costumes as the ones used on the run, even when there
    // is no controller to build the model.
    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected();
    GameData::BikeUsedOnRun = PlayerData::BikeSelected();
    GameData::BikeCostumeUsedOnRun = GameData::CurrentBikeCostume;
    GameData::CharacterCostumeUsedOnRun = PlayerData::CharacterCostumeSelected();
    createdCharacter = true;
}

void MenuMain2::ShowNavigation(bool shown) {
    for (const engine::Ref<engine::Button>* button :
         {&Characters, &Shop, &Daily, &FreeStuff, &MysteryCards}) {
        SetActive(*button, shown);
    }
}

void MenuMain2::ShowLaterShowing() {
    SetActive(Preloader, false);
    SetActive(LoadingBar, false);
    SetActive(LoadingText, false);
    ShowNavigation(true);
    StartCameraTransition();
    StartRoutine(AnimatedShow());
    // This must follow ShowNavigation, which has just switched the same button on regardless of
    // whether a video is ready.
    SetActive(FreeStuff, RewardedVideoReady());
}

void MenuMain2::ShowFirstShowing() {
    SetActive(Preloader, true);
    SetActive(LoadingBar, true);
    SetActive(LoadingText, true);
    // Step 13 still hides these buttons; they appear from step 14.
    ShowNavigation(PlayerData::OnboardingCompleted() > OnboardingDone);
    FrameRider();
    StartRoutine(FakeLoading());
}

void MenuMain2::UpdateWallets() {
    if (engine::TextMesh* coins = CoinsValue.Get()) {
        coins->SetText(NumberFormat::N0(PlayerData::Coins()));
    }
    if (engine::TextMesh* gems = GemsValue.Get()) {
        gems->SetText(NumberFormat::N0(PlayerData::Gems()));
    }
}

// The missions button counts the missions that wait to be settled.
void MenuMain2::UpdateMissionsBadge() {
    int32_t waiting = 0;
    for (int32_t slot :
         {Mission::CurrentMissionA, Mission::CurrentMissionB, Mission::CurrentMissionC}) {
        // The range check comes first, so a slot number outside the mission table is skipped and
        // never used as an index.
        if (slot >= 0 && slot < Mission::MissionCount &&
            Mission::OneStarMissions[static_cast<size_t>(slot)].IsComplete()) {
            ++waiting;
        }
    }
    SetActive(MissionsBadge, waiting > 0);
    if (engine::TextMesh* count = MissionsBadgeCount.Get()) {
        count->SetText(NumberFormat::Plain(waiting));
    }
}

void MenuMain2::Hide() {
    if (!MenuMain::ShownMenuBefore) {
        MenuMain::ShownMenuBefore = true;
    }
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain2::StartCameraTransition() {
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ApplyInstantCameraTransform(CutsceneCameraTransform::TRKV_MAINMENU, true);
    }
    // The view is set after the preset is applied, so the hub's wider angle is the one that stays.
    FrameRider();
}

// The preset stands close to the rider: a wider view shows the whole rider between the logo and
// the play button, with the street around. A run sets its own view again as it starts.
void MenuMain2::FrameRider() {
    engine::Camera* camera = engine::Camera::Main();
    if (!camera) {
        return;
    }
    // A squarer screen has less height for the rider beside the same buttons: a wider view.
    const float ratio = static_cast<float>(engine::Screen::Height()) /
                        static_cast<float>(std::max(1, engine::Screen::Width()));
    // An upright 4:3 screen has ratio 1.333, so 0.444 * 20 adds about 8.9 degrees and gives 68.9.
    // Screens of 16:9 or taller add nothing, and the clamp limits the addition to 20. The angle is
    // assigned, not added to the camera's own, so repeated calls give the same view.
    const float widening = std::clamp(TallRatio - ratio, 0.0f, 1.0f) * StageWidening;
    camera->fieldOfView = StageFieldOfView + widening;
}

// Routines of the slide-in and slide-out.

engine::Routine MenuMain2::FakeLoading() {
    float waitTime = 0;
    while (waitTime < LoadingSeconds) {
        // Leaving the hub only ends the wait; the steps after the loop still run and take the
        // loading parts away.
        if (!IsPanelShowing()) {
            break;
        }
        waitTime += engine::Time::DeltaTime();
        if (engine::Sprite* bar = LoadingBar.Get()) {
            // Time is added before the bar is drawn, so the last frame can pass six seconds; the
            // cap keeps the bar at full width.
            bar->SetClipRegion({0, 0, std::min(1.0f, 0.5f + 0.5f * waitTime / LoadingSeconds), 1});
        }
        co_await engine::NextFrame();
    }
    if (EventHandler::ActiveEvent()) {
        SetEventCountdown();
    }
    SetActive(Preloader, false);
    SetActive(LoadingBar, false);
    SetActive(LoadingText, false);
    StartCameraTransition();
    StartRoutine(AnimatedShow());
    if (RewardedVideoReady() && MenuMain::ShownMenuBefore) {
        SetActive(FreeStuff, true);
    }
}

// The play button fades out with every hide, and comes back with the slide-in.
engine::Routine MenuMain2::AnimatedShow() {
    ResetTransformsForAnimation();
    if (engine::SceneObject* play = TapToPlayObject.Get()) {
        if (engine::Tween* fade = engine::Tween::Find(*play, engine::TweenKind::Alpha)) {
            // A fade-out still running would pull the button back toward transparent, so it is
            // stopped before full opacity is restored.
            fade->Stop();
        }
        for (engine::Widget* widget : play->GetComponentsInChildren<engine::Widget>(true)) {
            widget->SetFade(1);
        }
    }
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            QLUtility::TweenPositionEaseInOut(*part.object, TweenPosTime, *part.home);
        }
    }
    co_return;
}

// Sends the parts to home plus offset, the same places AnimatedShow starts from, and runs the
// finish action once the slide time has passed. The action may be empty.
engine::Routine MenuMain2::AnimatedHide(std::function<void()> _finishAction) {
    animating = true;
    if (engine::SceneObject* play = TapToPlayObject.Get()) {
        engine::Tween::Alpha(*play, 0, TweenPosTime);
    }
    for (const SlidingPart& part : SlidingParts()) {
        if (part.object) {
            QLUtility::TweenPositionEaseInOut(*part.object, TweenPosTime, *part.home + part.offset);
        }
    }
    co_await engine::WaitForSeconds(TweenPosTime);
    if (_finishAction) {
        _finishAction();
    }
    // The flag is cleared before the stop, because this routine is among those being stopped.
    // Routines the finish action started on this menu are stopped as well.
    animating = false;
    StopAllRoutines();
}
