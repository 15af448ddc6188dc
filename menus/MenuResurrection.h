#pragma once
// The revive prompt after a crash: continue the run for gems (1, doubled for every revive bought
// in the run) or by watching a rewarded video, while a 3-second bar runs down; when it empties,
// or the player skips or declines, the run ends. The very first time a player needs it, one free
// revive is offered instead and the bar does not end the run. The game stays Playing meanwhile.
// Each prompt makes one decision: whichever of revive or decline comes first.
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "menus/IMenu.h"

#include <cstdint>

namespace engine {
class Button;
class Sprite;
class TextMesh;
} // namespace engine
class GamePlayer;

class MenuResurrection : public IMenu {
public:
    static constexpr float TIME_ALLOWED = 3;
    static constexpr float BarFullScale = 1.01f;
    static constexpr float GemWaitSeconds = 0.1f;
    static constexpr float RefreshSeconds = 5;
    // The price stops doubling here rather than overflow.
    static constexpr int32_t MaxCostDoublings = 30;
    static constexpr const char* VideoPlacement = "Resurrection";

    static inline int32_t resurrectionCost = 1;

    float timeInCountdown = 0;
    bool bShowing = false;
    bool bAnimating = false;
    bool canPlayAudio = false;

    // Scene-set.
    engine::Ref<engine::TextMesh> GemsCostTextFront;
    engine::Ref<engine::TextMesh> GemsCostTextBack;
    engine::Ref<engine::TextMesh> CurrentGems;
    engine::Ref<engine::Sprite> progressBar;
    engine::Ref<engine::SceneObject> ScaleParent;
    engine::Ref<engine::SceneObject> Background;
    engine::Ref<engine::SceneObject> Countdown;
    engine::Ref<engine::SceneObject> GemButton;
    engine::Ref<engine::SceneObject> TutorialButton;
    engine::Ref<engine::SceneObject> VideoButton;
    engine::Ref<engine::SceneObject> CurrentGemsObject;
    engine::Ref<engine::SceneObject> noInternet;
    engine::Ref<engine::SceneObject> noAdLoaded;
    engine::Ref<engine::Button> ButtonSaveMe;
    engine::Ref<engine::Button> ButtonTutorial;
    engine::Ref<engine::Button> ButtonVideo;
    engine::Ref<engine::Button> TapToSkip;
    engine::Ref<::GamePlayer> GamePlayer;
    engine::WaitForSeconds waitForFive{RefreshSeconds};

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void ButtonSaveMeOnClick();
    void TapToSkipOnClick();
    void ButtonVideoOnClick();
    void ButtonTutorialOnClick();
    void BackButtonOnClick();
    void VideoWatched();

    // 1 doubled once per revive bought, up to 2^MaxCostDoublings.
    static int32_t CostFor(int32_t boughtResurrections);

protected:
    void Start() override;

private:
    engine::Routine PopIn();
    engine::Routine CountdownMenu();
    engine::Routine JustCountdownClock();
    engine::Routine WaitOnGemsPurchased();
    engine::Routine FreeRevive();
    engine::Routine ResumeAfterVideo();
    engine::Routine UpdateAdButtons();
    void ShowOffers(bool revivedBefore);
    void SetBar(float elapsed);
    void SetBodyShown(bool shown);
    void ReviveNow();
    void StopCountdownSound();
    void RefreshAdButtons();
    static bool NotEnoughGemsShowing();

    engine::RoutineHandle popIn_;
    engine::RoutineHandle countdown_;
    engine::RoutineHandle refresh_;
    engine::RoutineHandle gemWait_;
    engine::RoutineHandle freeRevive_;
    engine::EndOfFrame endOfFrame_;
};
