// The manager's game operations: runs, the heads-up display's forwarders and the revive flash.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "player/PlayerState.h"
#include "progression/AchievementType.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/csTottergo.h"

namespace {

// A paused run still counts as ongoing. TweenAlpha relies on this: a pause holds its fade, while
// any other state ends it.
bool RunOngoing() {
    return GameData::GameState == GameState::Playing || GameData::GameState == GameState::Pause;
}

} // namespace

// Runs.

void NMenuManager::PlayGame() {
    // The saved data and options are in GameData before the controller starts the run. The play
    // screen is pushed afterwards, even when there is no controller.
    LoadGameData();
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->StartNewGame();
    }
    DisplayPlayMenu();
}

// Unlike PlayGame, this pushes no screen.
void NMenuManager::RestartGame() {
    LoadGameData();
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->RunAgain();
    }
}

void NMenuManager::EndGame() {
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->EndGame();
    }
    // Set after the controller's own EndGame, so MainMenu is the state that remains. It also makes
    // RunOngoing false, which stops a revive fade still in progress.
    GameData::GameState = GameState::MainMenu;
}

void NMenuManager::ResumeGame() {
    // Outside a pause the pop below would take away a screen that is not the pause menu, so the
    // call does nothing.
    if (!GameData::IsPaused) {
        return;
    }
    PopMenu();
    SetPlayResumeCountdown();
}

// The countdown is a routine of the play screen and is started on that screen, not on the manager.
// Without a play screen no countdown begins.
void NMenuManager::SetPlayResumeCountdown() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->StartRoutine(play->WaitForPauseResume());
    }
}

// Runs at each PlayGame and RestartGame, so an option changed in GameData but not yet stored by
// SaveGameData is overwritten by the stored value.
void NMenuManager::LoadGameData() {
    GameData::LoadSavedData();
    GameData::OptionSensitivity = PlayerData::Sensitivity();
    GameData::OptionSoundVolume = PlayerData::Sound();
    GameData::OptionMusicVolume = PlayerData::Music();
}

// The counterpart of LoadGameData for the same three options. An option added to one must be added
// to the other, or its changes do not last.
void NMenuManager::SaveGameData() {
    PlayerData::SetSensitivity(GameData::OptionSensitivity);
    PlayerData::SetSound(GameData::OptionSoundVolume);
    PlayerData::SetMusic(GameData::OptionMusicVolume);
}

// Forwarders.

::MenuPlay* NMenuManager::GetMenuPlay() const {
    // May be null. The forwarders below make the same check and drop their call when there is no
    // play screen.
    return MenuPlay.Get();
}

void NMenuManager::ResetPlay() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->startedShowGlide = false;
    }
}

void NMenuManager::SendNotification(const std::string& title, const std::string& message) {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->ShowNotification(title, message);
    }
}

void NMenuManager::SendLetterNotification() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->DisplayLetterNotification();
    }
}

void NMenuManager::OnHideStartingConsumables() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->ShowPause();
    }
}

void NMenuManager::OnDeathOccurred() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->HidePauseButton();
    }
}

void NMenuManager::UpdateCoinDisplay() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->UpdateCoinDisplay();
    }
}

void NMenuManager::UpdateEventCoinDisplay() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->UpdateEventCoinDisplay();
    }
}

void NMenuManager::UpdateMultiplier() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->UpdateMultiplier();
    }
}

void NMenuManager::UpdateGliderDisplay(PlayerState state, float timeRemaining) {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->UpdateGliderDisplay(state, timeRemaining);
    }
}

void NMenuManager::ShowGliderDisplay() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->ShowGliderMeter();
    }
}

void NMenuManager::HideGliderMeter() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->HideGliderMeter();
    }
}

// The tap hint is the play screen's hill tutorial, while the tilt hint below is its glider
// tutorial; the names do not match across the two classes.
void NMenuManager::ShowTapGlider() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->ShowHillTutorial();
    }
}

void NMenuManager::HideTapGlider() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->HideHillTutorial();
    }
}

void NMenuManager::ShowTiltGlider() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->ShowGliderTutorial();
    }
}

void NMenuManager::HiderTiltGlider() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->HideGliderTutorial();
    }
}

void NMenuManager::ShowDeathRocketTilt() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->ShowDeathRocketTilt();
    }
}

void NMenuManager::HideDeathRocketTilt() {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->HideDeathRocketTilt();
    }
}

void NMenuManager::TapGlider(PlayerState state) {
    if (::MenuPlay* play = MenuPlay.Get()) {
        play->TapGlider(state);
    }
}

// The revive.

void NMenuManager::OnResurrectionUsed() {
    // One revive counts once towards the missions and once towards the achievements, which are
    // tracked apart.
    Mission::AddProgressToMissions(MissionType::Revive, 1);
    Achievements::AddProgressToAchievements(AchievementType::Resurrect, 1);
}

void NMenuManager::OpenResurrectionWhiteBack() {
    // The flash is activated first because TweenAlpha changes only the colour and never switches
    // an object on. No completion callback is given, so the flash stays up at the end until it is
    // closed or hidden.
    if (engine::SceneObject* flash = ResurrectionWhiteBack.Get()) {
        flash->SetActive(true);
    }
    StartRoutine(TweenAlpha(ResurrectionWhiteBack, 0, 1, WhiteBackFadeSeconds, nullptr));
}

void NMenuManager::CloseResurrectionWhiteBack() {
    StartRoutine(TweenAlpha(ResurrectionWhiteBack, 1, 0, WhiteBackFadeSeconds,
                            [flash = ResurrectionWhiteBack] {
                                // The callback keeps its own copy of the reference and looks the
                                // object up again, since the flash may be gone when the fade ends.
                                if (engine::SceneObject* object = flash.Get()) {
                                    object->SetActive(false);
                                }
                            }));
}

// Takes the flash away at once, without a fade. A fade still running goes on changing the colour
// but does not make the object active again.
void NMenuManager::HideResurrectionWhiteBack() {
    if (engine::SceneObject* flash = ResurrectionWhiteBack.Get()) {
        flash->SetActive(false);
    }
}

// The alpha is accumulated from the start value, not recomputed, and holds while paused. A fade
// that the end of the run cuts short hides the flash, which would otherwise stay on screen.
engine::Routine NMenuManager::TweenAlpha(engine::Ref<engine::SceneObject> object, float startAlpha,
                                         float endAlpha, float seconds,
                                         std::function<void()> onComplete) {
    const engine::Sprite* first = object ? object->GetComponent<engine::Sprite>() : nullptr;
    // The sprite's own colour is kept and only its alpha is animated; without a sprite the fade
    // works on white.
    engine::Color colour = first ? first->GetColor() : engine::colors::kWhite;
    colour.a = startAlpha;
    const float duration = seconds;
    float elapsed = 0;
    // With a duration of zero or less the loop is skipped: no colour is written and onComplete
    // runs straight away.
    while (elapsed < duration) {
        // Leaving here skips onComplete, so the flash is switched off directly instead of by the
        // callback.
        if (!RunOngoing()) {
            if (engine::SceneObject* target = object.Get()) {
                target->SetActive(false);
            }
            co_return;
        }
        // In a pause neither the time nor the alpha moves on, yet the loop keeps waiting frame by
        // frame and resumes where it stopped.
        if (GameData::GameState != GameState::Pause) {
            const float dt = engine::Time::DeltaTime();
            elapsed += dt;
            // A fade from 0 to 1 over 0.5 seconds with frames of 0.1 seconds adds 0.2 a frame.
            colour.a += (endAlpha - startAlpha) / duration * dt;
        }
        // Looked up again in each pass, because the object can disappear between two frames.
        if (engine::Sprite* sprite = object ? object->GetComponent<engine::Sprite>() : nullptr) {
            sprite->SetColor(colour);
        }
        // Without this wait the whole fade would run through within a single frame.
        co_await waitForEndFrame;
    }
    if (onComplete) {
        onComplete();
    }
}
