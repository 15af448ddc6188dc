#pragma once
// The heads-up display over the track during a run: score, coins and multiplier, the event token
// counter, a timer slot per active power-up, the pause button, the two start-of-run consumable
// buttons and the 3-2-1 countdown that restarts a paused run; also the tutorial prompts, the
// drop-down notifications, the glider meter and the hill, tilt and death-rocket prompts. The
// rider and the progression reach it directly or through NMenuManager's forwarders.
//
//     NMenuManager::Manager->MenuPlay->ActivatePowerup(PowerUpType::Magnet, 8);
//     NMenuManager::Manager->SendNotification("Mission Complete", description);
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "menus/IMenu.h"
#include "run/PowerUpType.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {
class Button;
class Sprite;
class SpriteAnimator;
class TextMesh;
} // namespace engine
class GamePlayer;
enum class PlayerState : int32_t;

class MenuPlay : public IMenu {
public:
    // A backing bar that stretches with its text: the centre grows, the left cap follows it.
    class ScalingScoreBar {
    public:
        static constexpr float ExtraWidth = 1.66f;

        engine::Ref<engine::Sprite> BarLeft;
        engine::Ref<engine::Sprite> BarRight;
        engine::Ref<engine::Sprite> BarCenter;
        engine::Ref<engine::TextMesh> Score;

        void ScaleIt();
    };

    // One start-of-run consumable button.
    class Powerup {
    public:
        engine::Ref<engine::SceneObject> PowerupButtonObject;
        engine::Ref<engine::Button> PowerupButton;
        engine::Ref<engine::TextMesh> PowerupAmount;
        engine::Ref<engine::Sprite> DeathRocket;
        engine::Ref<engine::Sprite> SuperBoost;
        // The click binding made by ShowPowerupButtons, 0 for none.
        int clickSubscription = 0;
    };

    // One power-up timer slot: its clip runs out with the power-up.
    class PowerupFill {
    public:
        static constexpr const char* FillClip = "Fill";
        static constexpr float HelmetPulseSeconds = 5;
        static constexpr float PulseRate = 3;
        static constexpr float PulseHighAlpha = 0.8f;
        static constexpr float PulseLowAlpha = 0;
        static constexpr float PulseTopTurn = 0.7f;
        static constexpr float PulseBottomTurn = 0.1f;
        static constexpr float RunOutFps = 100;
        static constexpr float SlideSeconds = 0.4f;
        static constexpr int32_t SmallHelmetStock = 100;
        static constexpr float SmallHelmetScale = 0.7f;

        static inline int32_t NumberActive = 0;
        // In the order the slots were taken: a slot's index is its place in the row.
        static inline std::vector<PowerupFill*> ActivePowerups;

        engine::Ref<engine::SpriteAnimator> Animator;
        engine::Ref<engine::Sprite> BackgroundSprite;
        engine::Ref<engine::Sprite> HelmetSprite;
        engine::Ref<engine::Sprite> AmountHolderSprite;
        engine::Ref<engine::TextMesh> HelmetAmount;
        engine::Ref<engine::SceneObject> Holder;
        engine::Ref<engine::SceneObject> Magnet;
        engine::Ref<engine::SceneObject> DoubleJump;
        engine::Ref<engine::SceneObject> ScoreMutliplier;
        engine::Ref<engine::SceneObject> Helmet;
        bool Active = false;
        bool Pulse = false;
        bool PulseUp = false;
        float PulseTime = 0;
        int32_t currentPos = 0;
        engine::Vec3 leftOffset{-0.3f, 0, 0};
        engine::Vec3 startPos{0.166f, 0.171f, 1};
        PowerUpType currentPowerupType = PowerUpType::CoinMultiplier;

        void Setup();
        void ResetAnim(float length);
        void StartAnimation(float length, PowerUpType type);
        void AnimationCompleted();
        // The slot's per-frame step.
        void Step();
        void RunOut();
        PowerUpType GetPowerupType() const { return currentPowerupType; }
        engine::Vec3 PlaceOf(int32_t place) const;
        // Frees every slot in use; at the start of every run.
        static void Reset();
        // Forgets the slots of a display that is going away.
        static void Forget(const std::vector<std::unique_ptr<PowerupFill>>& slots);

    private:
        void Free();
        void ShowIcon(PowerUpType type);
        void SetPulseAlpha(float alpha);
        void StepPulse();
        void PlayClip(float length);
        int subscription_ = 0;
    };

    // A queued drop-down notification: a text one has a title and a description, a letter one
    // the daily word and its collected part.
    class Notification {
    public:
        std::string Title;
        std::string Description;
        std::string WordOfTheDayBlack;
        std::string WordOfTheDayWhite;
    };

    static constexpr float ConsumableGrowSeconds = 0.5f;
    static constexpr int32_t ConsumableShrinkSteps = 5;
    static constexpr float StartPowerupsDistance = 20;
    static constexpr int32_t CountdownStepWaits = 7;
    static constexpr float CountdownDigitScale = 3;
    static constexpr float CountdownDigitSeconds = 0.6f;
    static constexpr float NotificationSlideSeconds = 0.4f;
    static constexpr int32_t NotificationShowWaits = 30;
    static constexpr float NotificationGapSeconds = 0.8f;
    static constexpr float GlideTutorialSeconds = 3;
    static constexpr float GlideTutorialScale = 0.8f;
    static constexpr float GlideTutorialShrinkSeconds = 0.3f;
    static constexpr float GliderDrainPerSecond = 0.1f;
    static constexpr float GliderTapStep = 0.0625f;
    static constexpr int32_t FallbackEventSprite = 68;

    // Scene-set (the display).
    engine::Ref<::GamePlayer> PlayerObject;
    engine::Ref<engine::TextMesh> ScoreText;
    engine::Ref<engine::TextMesh> CoinText;
    engine::Ref<engine::TextMesh> ScoreMultiplierText;
    engine::Ref<engine::SceneObject> eventCounter;
    engine::Ref<engine::Sprite> eventIcon;
    engine::Ref<engine::TextMesh> eventCoinText;
    ScalingScoreBar ScalingScore;
    ScalingScoreBar CoinScore;
    std::vector<std::unique_ptr<PowerupFill>> PowerupFills;
    engine::Ref<engine::Button> PauseButton;
    Powerup Powerup1;
    Powerup Powerup2;
    engine::Ref<engine::TextMesh> SuperBoostAmount;
    engine::Ref<engine::TextMesh> DeathRocketAmount;
    engine::Ref<engine::TextMesh> ResumeLabel;
    engine::Ref<engine::TextMesh> ResumeCountdownLabel;
    engine::WaitForSeconds customWaitForSeconds{0.1f};
    // The atlas frames of the event icons 68 to 72, in that order.
    std::vector<std::string> EventSpriteFrames;

    // Scene-set (prompts, notifications, glider meter).
    engine::Ref<engine::SceneObject> tutorial;
    engine::Ref<engine::TextMesh> tutorialText;
    engine::Ref<engine::SceneObject> TutorialLeftArrow;
    engine::Ref<engine::SceneObject> TutorialRightArrow;
    engine::Ref<engine::SceneObject> TutorialUpArrow;
    engine::Ref<engine::SceneObject> TutorialDownArrow;
    engine::Ref<engine::SceneObject> FingerTap;
    float endTutorialTime = 2;
    engine::Ref<engine::SceneObject> NotificationObject;
    engine::Ref<engine::TextMesh> NotificationTitle;
    engine::Ref<engine::TextMesh> WordBlack;
    engine::Ref<engine::TextMesh> WordWhite;
    engine::Vec3 NotificationDropDownPos{0, -0.12f, 0.2f};
    engine::Vec3 OrigNotificationPos{0, 0.3f, 0.2f};
    std::deque<Notification> notificationQueue;
    bool currentlyShowingNotification = false;
    engine::Ref<engine::SceneObject> GliderBarObject;
    engine::Ref<engine::TextMesh> GliderBarLabel;
    engine::Ref<engine::SceneObject> MaxBoostText;
    engine::Ref<engine::SceneObject> FireEffect;
    // The meter's fill, which follows the marker.
    engine::Ref<engine::Sprite> GliderBarFill;
    float GLIDER_BAR_MAX_Y = 1.5f;
    float initGliderY = -1.445f;
    float gliderBarY = 0;
    float currentGliderBarY = 0;
    float timeTick = 0;
    engine::Ref<engine::SceneObject> TapGliderCenter;
    engine::Ref<engine::SceneObject> TapGliderSide;
    engine::Ref<engine::SceneObject> TiltGliderCenter;
    engine::Ref<engine::SceneObject> TiltGliderSide;
    bool startedShowGlide = false;

    // The screen.
    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override { PauseButtonOnClick(); }
    void PauseButtonOnClick();

    // Counters.
    void UpdateCoinDisplay();
    void UpdateEventCoinDisplay();
    // The event counter for an event of that many tokens a level (0: the sum unreduced).
    void ShowEventCoins(int32_t tokensPerLevel);
    void UpdateMultiplier();
    int32_t GetEventSpriteID(int32_t eventID) const;

    // Power-up slots and consumable buttons.
    void ActivatePowerup(PowerUpType type, float length);
    void DeactivatePowerup(PowerUpType type);
    bool PowerupsActive() const;
    void ShowPause();
    void ShowPowerups();
    void HidePauseButton();
    void ShowPowerupButtons();
    void SuperBoostButtonOnClick();
    void DeathRocketButtonOnClick();
    engine::Routine HidePowerupButtons();
    engine::Routine WaitForPauseResume();
    void Reset() { startedShowGlide = false; }

    // Notifications.
    void ShowNotification(const std::string& title, const std::string& description);
    void DisplayLetterNotification();
    void ShowDropDown();
    engine::Routine DropDownNotification(std::function<void()> finished);

    // Glider meter and prompts.
    void UpdateGliderDisplay(PlayerState currentState, float timeRemaining);
    void UpdateGliderBar(PlayerState currentState, float timeRemaining);
    void ShowGliderMeter();
    void HideGliderMeter();
    void TapGlider(PlayerState currentState);
    void ShowHillTutorial();
    void HideHillTutorial();
    void ShowGliderTutorial();
    void HideGliderTutorial();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    engine::Routine HideGliderTut();

    // Tutorial prompts, evaluated every frame.
    void UpdateTutorialPrompts();

protected:
    void Start() override;
    void Update() override;
    void OnDestroy() override;

private:
    enum class Hint { None, Left, Right, Up, Down, Tap };
    struct ConsumableLook {
        bool superBoost;
        int32_t stock;
    };

    void ShowEventCounter(bool event);
    void ShowStartButtons();
    void ShowDigit(const char* digit);
    void FinishCountdown();
    void BindConsumable(Powerup& button, const ConsumableLook& look);
    static void GrowIn(const engine::Ref<engine::SceneObject>& object);
    void ResetNotifications();
    void ShowTutorial(const std::string& text, Hint hint);
    void ShowHint(Hint hint);
    bool TutorialRule(const std::string& name);
    static bool EventActive();
    static int32_t CurrentEventId();
    static int32_t CurrentTokensPerLevel();
    void PlaceWord(const std::string& black, const std::string& white);
    void SetGliderMarker();
    bool GlideBlockedByBridge() const;

    int pauseSubscription_ = 0;
    engine::RoutineHandle notificationRoutine_;
    engine::RoutineHandle glideTutorialRoutine_;
    engine::EndOfFrame waitForEndFrame_;
};
