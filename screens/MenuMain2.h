#pragma once
// The main menu hub: the bottom screen of the stack for the life of the app. It shows the rider
// on the street behind it, the play button and the buttons to the other screens, the two reward
// videos and the badge of the running timed event, whose character and board the showcase rider
// wears while the player does not own them. Showing it ends any run still in progress; its first
// showing in a launch runs a six-second loading bar first.
//
//     NMenuManager::Manager->DisplayMainMenu();   // pushes it once the first-run menu has run
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class MenuMain2 : public IMenu {
public:
    static constexpr float LoadingSeconds = 6;
    static constexpr float EventCheckDelay = 2.5f;
    static constexpr float PreloaderAspect = 1.6666666f;
    static constexpr int32_t FirstEventCharacter = 6;
    static constexpr int32_t LastEventCharacter = 10;
    static constexpr int32_t FirstEventBoard = 6;
    static constexpr int32_t LastEventBoard = 15;
    // The onboarding step past which the first showing offers the other screens.
    static constexpr int32_t OnboardingDone = 13;
    static constexpr int32_t OnboardingMainMenu = 3;
    // Degrees of view while the hub shows its rider on a 16:9 screen, and more per unit of
    // height-to-width ratio below that.
    static constexpr float StageFieldOfView = 60;
    static constexpr float TallRatio = 16.0f / 9.0f;
    static constexpr float StageWidening = 20;

    // Scene-set controls.
    engine::Ref<engine::Button> TapToPlay, Settings, Daily, Friends, Characters, Shop;
    engine::Ref<engine::Button> FreeStuff, MysteryCards;
    engine::Ref<engine::Button> WhatsNewButton, ResourcePackButton, btnEventPressed;
    engine::Ref<engine::Button> RobotButton;
    // The parts that slide in and out.
    engine::Ref<engine::SceneObject> TapToPlayObject, SettingsObject, DailyObject, FriendsObject,
        CharactersObject, ShopObject, PaintSplatObject, FreeButtonObject, RobotButtonObject;
    // The loading bar of the first showing.
    engine::Ref<engine::SceneObject> Preloader, LoadingText;
    engine::Ref<engine::Sprite> LoadingBar;
    engine::Ref<engine::Sprite> PaintSplat;
    // Placeholders of the two video buttons.
    engine::Ref<engine::SceneObject> noIternetCard, noIternetGem, noAdGem, noAdCard;
    // The timed-event badge.
    engine::Ref<engine::SceneObject> activeEventHolder;
    std::vector<engine::Ref<engine::SceneObject>> eventIcons;
    engine::Ref<engine::TextMesh> eventTimerCountdown;
    engine::Ref<engine::SceneObject> timeRemainingText, claimEventReward, eventParticle;
    // The wallets over the menu, and the count of missions waiting on the missions button.
    engine::Ref<engine::TextMesh> CoinsValue, GemsValue;
    engine::Ref<engine::SceneObject> MissionsBadge;
    engine::Ref<engine::TextMesh> MissionsBadgeCount;

    engine::Vec3 rightOffset{3, 0, 1};
    engine::Vec3 upOffset{0, 5, 1};
    engine::Vec3 downOffset{0, -5, 1};
    engine::Vec3 origSettingePos{0}, origTapToPlayPos{0}, origDailyPos{0}, origFriendsPos{0},
        origCharactersPos{0}, origPaintSplatPos{0}, origFreeButtonPos{0}, origRobotButtonPos{0},
        origMysterCardButtonPos{0}, origWhatsNewButtonPos{0}, origResourcePackButtonPos{0},
        origShopPos{0};

    bool animating = false;
    bool createdCharacter = false;
    bool hasSeenDelay = false;
    int32_t timesShown = 0;
    int32_t hoursRemaining = 0;
    int32_t minuetsRemaing = 0;
    int32_t secondsRemaining = 0;
    engine::WaitForSeconds waitForFive{5};
    engine::WaitForSeconds waitForOne{1};

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;
    void StartCameraTransition() override;

    void UpdateEventStuff();
    void SwapBackToSelectedSkin();
    void SwitchToEventSkin();
    static bool HasUnclaimedReward(int32_t _currentLevel);
    // The event badge's countdown text for a time left.
    static std::string CountdownText(int32_t hours, int32_t minutes, int32_t seconds);

    void TapToPlayOnClick();
    void SettingsButtonOnClick();
    void DailyButtonOnClick();
    void MissionsButtonOnClick();
    void FriendsButtonOnClick();
    void CharactersButtonOnClick();
    void ShopButtonOnClick();
    void FreeStuffOnClick();
    void MysteryCardOnClick();
    void MonthlyPopupOnClick();
    void ResourcePackButtonOnClick();
    void ShowEventScreen();
    void FreeGemsVideoWatched();

    engine::Routine FakeLoading();
    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> _finishAction);
    engine::Routine UpdateAdButtons();
    engine::Routine UpdateTimerCountdown();
    engine::Routine WaitToRunEvent();

protected:
    void Awake() override;
    void Start() override;
    void OnApplicationPause(bool paused) override;

private:
    struct SlidingPart {
        engine::SceneObject* object;
        engine::Vec3* home;
        engine::Vec3 offset;
    };
    std::array<SlidingPart, 12> SlidingParts();
    void SetPreloaderSize();
    void SetPaintSplatSize();
    void BindButtons();
    void CaptureHomePositions();
    void ResetTransformsForAnimation();
    void ShowLaterShowing();
    void ShowFirstShowing();
    static void FrameRider();
    void ShowNavigation(bool shown);
    void BuildMenuRider();
    void UpdateWallets();
    void UpdateMissionsBadge();
    void SetEventCountdown();
    void SetClaimMarker();
    void WriteCountdown();
    void Navigate(bool restoreOwnSkin, std::function<void()> finish);
    void AdButtonsPass();
    bool RewardedVideoReady() const;
};
