/*
 * Runs the in-run display: it writes the counters each frame, offers the consumable buttons at the
 * start of a run, and brings a paused run back through a countdown. Show refreshes the counters
 * and, while the game is playing, picks either the pause button or the consumables by distance.
 * Pausing goes through PauseButtonOnClick, whether it comes from the button, the back key or an
 * open dialog. WaitForPauseResume later counts down and ends in FinishCountdown, which sets the
 * state back to Playing. GameData holds the run's numbers and flags that the methods here read and
 * change, while PlayerData supplies the saved event coins and tutorial state.
 */
#include "menus/MenuPlay.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/QLMsgBox.h"
#include "menus/RefSetters.h"
#include "player/GamePlayer.h"
#include "player/PlayerState.h"
#include "progression/EventHandler.h"
#include "progression/Mission.h"
#include "run/csTottergo.h"

#include <array>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

void SetTextShown(const engine::Ref<engine::TextMesh>& text, bool shown) {
    if (engine::TextMesh* t = text.Get()) {
        t->object().SetActive(shown);
    }
}

bool ActiveInHierarchy(const engine::Ref<engine::SceneObject>& object) {
    const engine::SceneObject* o = object.Get();
    return o && o->ActiveInHierarchy();
}

engine::SceneObject* ButtonObject(const engine::Ref<engine::Button>& button) {
    engine::Button* b = button.Get();
    return b ? &b->object() : nullptr;
}

// Shown in this order by WaitForPauseResume, each for CountdownStepWaits waits.
constexpr std::array<const char*, 3> kCountdown{"3", "2", "1"};

} // namespace

void MenuPlay::Start() {
    if (engine::Button* pause = PauseButton.Get()) {
        // The callback holds a Ref instead of a raw this, so a click that arrives after the screen
        // is gone finds null and does nothing.
        pauseSubscription_ = pause->onClick.Subscribe([screen = engine::Ref<MenuPlay>(this)] {
            if (MenuPlay* live = screen.Get()) {
                live->PauseButtonOnClick();
            }
        });
    }
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        PlayerObject = controller->GamePlayer;
    }
    for (const std::unique_ptr<PowerupFill>& slot : PowerupFills) {
        slot->Setup();
    }
}

void MenuPlay::OnDestroy() {
    // The list of active slots is static and holds raw pointers, while this object owns the slots
    // through PowerupFills. They must leave the list before the owner goes, or the next reader
    // would follow dangling pointers.
    PowerupFill::Forget(PowerupFills);
}

void MenuPlay::Show() {
    IMenu::Show();
    ResetNotifications();
    const bool event = EventActive();
    ShowEventCounter(event);
    UpdateCoinDisplay();
    // The event coins are written only when an event runs, since the counter is hidden otherwise.
    if (event) {
        UpdateEventCoinDisplay();
    }
    UpdateGliderDisplay(PlayerState::Running, 0);
    HideGliderMeter();
    UpdateMultiplier();
    // Back from a pause the game is still paused, and the countdown brings the buttons back.
    if (GameData::GameState == GameState::Playing) {
        ShowStartButtons();
    }
    // Clears both countdown labels so that the display never opens with a leftover digit.
    // WaitForPauseResume turns them on again when a resume begins.
    SetTextShown(ResumeLabel, false);
    SetTextShown(ResumeCountdownLabel, false);
}

void MenuPlay::ShowEventCounter(bool event) {
    SetActive(eventCounter, event);
    if (!event) {
        return;
    }
    // Turns the sprite id into an index by taking off 68: event 1 gives 72 and so index 4, an
    // unknown event gives 68 and so index 0. An id below 68 would wrap to a huge size_t and fail
    // the bounds check below, as would an index past a short list, and the icon then keeps its
    // frame.
    const auto frame =
        static_cast<size_t>(GetEventSpriteID(CurrentEventId()) - FallbackEventSprite);
    if (engine::Sprite* icon = eventIcon.Get(); icon && frame < EventSpriteFrames.size()) {
        icon->SetFrame(EventSpriteFrames[frame]);
    }
}

// The pause button once the run is under way, else the consumables, which the tutorial does
// without.
void MenuPlay::ShowStartButtons() {
    if (static_cast<float>(GameData::DistanceThisRun) >= StartPowerupsDistance) {
        ShowPause();
    } else {
        ShowPowerups();
    }
    // Runs after the choice above because ShowPowerups may just have turned the consumable buttons
    // on.
    if (!PlayerData::CompletedTutorial()) {
        SetActive(Powerup1.PowerupButtonObject, false);
        SetActive(Powerup2.PowerupButtonObject, false);
    }
}

void MenuPlay::Hide() {
    IMenu::Hide();
}

void MenuPlay::Update() {
    // With the panel hidden nothing here advances, including the power-up slots' steps.
    if (!IsPanelVisible()) {
        return;
    }
    for (const std::unique_ptr<PowerupFill>& slot : PowerupFills) {
        slot->Step();
    }
    ScalingScore.ScaleIt();
    CoinScore.ScaleIt();
    SetText(ScoreText, NumberFormat::N0(GameData::ScoreThisRun));
    // Asked every frame while a dialog is up. PauseButtonOnClick ignores the call unless the state
    // is Playing, so repeats after the pause has taken hold do nothing.
    if (QLMsgBox::IsShowingDialog()) {
        PauseButtonOnClick();
    }
    UpdateTutorialPrompts();
}

// Opens the pause menu only from a live, running game. A dead rider or any state other than
// Playing makes it a no-op, so callers need no checks of their own. A missing rider does not block
// the pause.
void MenuPlay::PauseButtonOnClick() {
    const GamePlayer* rider = PlayerObject.Get();
    if (rider && rider->currentPlayerState == PlayerState::Dead) {
        return;
    }
    if (GameData::GameState != GameState::Playing) {
        return;
    }
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayPauseMenu();
    }
}

// Counters.

void MenuPlay::UpdateCoinDisplay() {
    SetText(CoinText, NumberFormat::N0(GameData::CoinsCollectedOnRun));
}

void MenuPlay::UpdateEventCoinDisplay() {
    ShowEventCoins(CurrentTokensPerLevel());
}

// Shows progress within the current level: the saved event coins plus those of this run, reduced
// by the level's size. With 230 saved, 45 collected and 100 a level, the sum 275 shows as 75, and
// an exact multiple shows 0. Adding in 64 bits keeps two large counts from overflowing, and the
// zero test avoids a division by zero when no event is running.
void MenuPlay::ShowEventCoins(int32_t tokensPerLevel) {
    const int64_t sum =
        static_cast<int64_t>(PlayerData::EventCoins()) + GameData::EventCoinsCollected();
    const int64_t shown = tokensPerLevel != 0 ? sum % tokensPerLevel : sum;
    SetText(eventCoinText, NumberFormat::N0(static_cast<double>(shown)));
}

void MenuPlay::UpdateMultiplier() {
    SetText(ScoreMultiplierText, "x" + NumberFormat::Plain(GameData::ScoreMultiplier()));
}

// The icon of event 1 to 4, else the fallback; EventSpriteFrames holds 68 to 72.
int32_t MenuPlay::GetEventSpriteID(int32_t eventID) const {
    // The ids do not follow the event numbers, and EventSpriteFrames in the layout is listed to
    // match. A change to one needs the same change to the other.
    switch (eventID) {
    case 1:
        return 72;
    case 2:
        return 70;
    case 3:
        return 71;
    case 4:
        return 69;
    default:
        return FallbackEventSprite;
    }
}

bool MenuPlay::EventActive() {
    return EventHandler::ActiveEvent();
}

int32_t MenuPlay::CurrentEventId() {
    const CustomEvent* event = EventHandler::GetCurrentEvent();
    return event ? event->id : 0;
}

int32_t MenuPlay::CurrentTokensPerLevel() {
    const CustomEvent* event = EventHandler::GetCurrentEvent();
    return event ? event->tokensPerLevel : 0;
}

// The pause button and the consumable buttons.

void MenuPlay::ShowPause() {
    // An already active pause button ends the call, so repeated calls do not start the
    // consumables' shrink again.
    engine::SceneObject* pause = ButtonObject(PauseButton);
    if (!pause || pause->ActiveSelf()) {
        return;
    }
    pause->SetActive(true);
    StartRoutine(HidePowerupButtons());
}

void MenuPlay::ShowPowerups() {
    HidePauseButton();
    ShowPowerupButtons();
}

void MenuPlay::HidePauseButton() {
    if (engine::SceneObject* pause = ButtonObject(PauseButton)) {
        pause->SetActive(false);
    }
}

bool MenuPlay::PowerupsActive() const {
    return ActiveInHierarchy(Powerup1.PowerupButtonObject) ||
           ActiveInHierarchy(Powerup2.PowerupButtonObject);
}

// Fills the buttons from the first one on, so a single kind in stock takes Powerup1 whichever it
// is. With both in stock the super boost is first and the rocket second. With neither, both
// buttons stay hidden.
void MenuPlay::ShowPowerupButtons() {
    SetActive(Powerup1.PowerupButtonObject, false);
    SetActive(Powerup2.PowerupButtonObject, false);
    const int32_t rockets = GameData::DeathRocketQuantity();
    const int32_t boosts = GameData::SuperBoostQuantity();
    if (rockets >= 1 && boosts >= 1) {
        BindConsumable(Powerup1, {true, boosts});
        BindConsumable(Powerup2, {false, rockets});
    } else if (rockets >= 1) {
        BindConsumable(Powerup1, {false, rockets});
    } else if (boosts >= 1) {
        BindConsumable(Powerup1, {true, boosts});
    }
}

// Makes one button serve as either consumable: click handler, icon, stock label and visibility. It
// also points SuperBoostAmount or DeathRocketAmount at this button's label, which is how the click
// handlers reach the right text after a purchase is used.
void MenuPlay::BindConsumable(Powerup& button, const ConsumableLook& look) {
    if (engine::Button* b = button.PowerupButton.Get()) {
        // The old handler has to go first, or a button bound again would run both and could spend
        // two consumables on one click.
        if (button.clickSubscription != 0) {
            b->onClick.Unsubscribe(button.clickSubscription);
        }
        void (MenuPlay::*handler)() = look.superBoost ? &MenuPlay::SuperBoostButtonOnClick
                                                      : &MenuPlay::DeathRocketButtonOnClick;
        button.clickSubscription =
            b->onClick.Subscribe([screen = engine::Ref<MenuPlay>(this), handler] {
                if (MenuPlay* live = screen.Get()) {
                    (live->*handler)();
                }
            });
    }
    (look.superBoost ? SuperBoostAmount : DeathRocketAmount) = button.PowerupAmount;
    if (engine::Sprite* icon = button.SuperBoost.Get()) {
        icon->object().SetActive(look.superBoost);
    }
    if (engine::Sprite* icon = button.DeathRocket.Get()) {
        icon->object().SetActive(!look.superBoost);
    }
    SetText(button.PowerupAmount, NumberFormat::Plain(look.stock));
    SetActive(button.PowerupButtonObject, true);
    GrowIn(button.PowerupButtonObject);
}

void MenuPlay::GrowIn(const engine::Ref<engine::SceneObject>& object) {
    if (engine::SceneObject* o = object.Get()) {
        // Starting from zero gives the tween something to grow from, and the target of 1 also
        // restores a button that HidePowerupButtons left shrunk to zero.
        o->transform().SetLocalScale(engine::Vec3(0));
        QLUtility::TweenScaleEaseInOut(*o, ConsumableGrowSeconds, engine::Vec3(1));
    }
}

// Spends one super boost and raises the flags for the run to act on. The IsSuperBoosting test
// makes further clicks free of charge while a boost is on. The label is written after the stock is
// lowered, so 3 becomes 2 on screen.
void MenuPlay::SuperBoostButtonOnClick() {
    if (GameData::SuperBoostQuantity() <= 0 || GameData::IsSuperBoosting) {
        return;
    }
    Mission::AddProgressToMissions(MissionType::PurchaseAndUseSuperBoost, 1);
    GameData::SetSuperBoostQuantity(GameData::SuperBoostQuantity() - 1);
    GameData::IsSuperBoosting = true;
    GameData::SpawnBoostTiles = true;
    SetText(SuperBoostAmount, NumberFormat::Plain(GameData::SuperBoostQuantity()));
}

// Works as the super boost's handler does, with ShouldDeathRocket as the flag that keeps a second
// click from spending another rocket.
void MenuPlay::DeathRocketButtonOnClick() {
    if (GameData::DeathRocketQuantity() <= 0 || GameData::ShouldDeathRocket) {
        return;
    }
    Mission::AddProgressToMissions(MissionType::PurchaseAndUseDeathRocket, 1);
    GameData::SetDeathRocketQuantity(GameData::DeathRocketQuantity() - 1);
    GameData::ShouldDeathRocket = true;
    SetText(DeathRocketAmount, NumberFormat::Plain(GameData::DeathRocketQuantity()));
}

engine::Routine MenuPlay::HidePowerupButtons() {
    for (const Powerup* button : {&Powerup1, &Powerup2}) {
        if (engine::SceneObject* o = button->PowerupButtonObject.Get()) {
            QLUtility::TweenScaleEaseInOut(*o, ConsumableGrowSeconds, engine::Vec3(0));
        }
    }
    // Five waits of 0.1 seconds match the 0.5 second shrink. Switching the buttons off sooner
    // would cut the tween short, so the two constants have to change together.
    for (int32_t i = 0; i < ConsumableShrinkSteps; ++i) {
        co_await customWaitForSeconds;
    }
    SetActive(Powerup1.PowerupButtonObject, false);
    SetActive(Powerup2.PowerupButtonObject, false);
}

// The resume countdown: the game stays paused until its end.
engine::Routine MenuPlay::WaitForPauseResume() {
    HidePauseButton();
    SetTextShown(ResumeLabel, true);
    SetTextShown(ResumeCountdownLabel, true);
    // Each digit stays for 7 waits of 0.1 seconds, about 0.7 in all, which leaves its 0.6 second
    // tween time to finish. The three digits take about 2.1 seconds.
    for (const char* digit : kCountdown) {
        ShowDigit(digit);
        for (int32_t i = 0; i < CountdownStepWaits; ++i) {
            co_await customWaitForSeconds;
        }
    }
    GameAudioController::PlayCountdownGo();
    SetTextShown(ResumeLabel, false);
    SetTextShown(ResumeCountdownLabel, false);
    FinishCountdown();
}

void MenuPlay::ShowDigit(const char* digit) {
    SetText(ResumeCountdownLabel, digit);
    GameAudioController::PlayCountdown();
    if (engine::TextMesh* label = ResumeCountdownLabel.Get()) {
        // The digit is reset to three times its size every time, since the previous tween left the
        // label at 1.
        label->transform().SetLocalScale(engine::Vec3(CountdownDigitScale));
        QLUtility::TweenScaleEaseInOut(label->object(), CountdownDigitSeconds, engine::Vec3(1));
    }
}

// Restores the buttons by the same distance rule as ShowStartButtons. Before 20 with the tutorial
// unfinished neither the pause button nor the consumables appear. Audio resumes after the state is
// Playing again.
void MenuPlay::FinishCountdown() {
    if (static_cast<float>(GameData::DistanceThisRun) >= StartPowerupsDistance) {
        ShowPause();
    } else if (PlayerData::CompletedTutorial()) {
        ShowPowerups();
    }
    GameData::GameState = GameState::Playing;
    if (AudioManager* audio = AudioManager::Manager.Get()) {
        audio->ResumeAll();
    }
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->PauseObstacleAudio(false);
    }
}

// The backing bars.

void MenuPlay::ScalingScoreBar::ScaleIt() {
    engine::Sprite* center = BarCenter.Get();
    engine::Sprite* left = BarLeft.Get();
    const engine::TextMesh* score = Score.Get();
    if (!center || !left || !score) {
        return;
    }
    engine::Transform& t = center->transform();
    const engine::Vec3 scale = t.LocalScale();
    const auto characters = static_cast<float>(score->Text().size());
    t.SetLocalScale(engine::Vec3(characters + ExtraWidth, scale.y, scale.z));
    // Has to be read after the scale is set, as the cap's place depends on the new width. Twice
    // the half width, taken from the centre's right-edge pivot, is its left end.
    const float halfWidth = center->WorldBounds().extents.x;
    engine::Transform& cap = left->transform();
    const engine::Vec3 at = cap.Position();
    cap.SetPosition(engine::Vec3(t.Position().x - 2 * halfWidth, at.y, at.z));
}
