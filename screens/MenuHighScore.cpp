/*
 * Shows the run's rider and the best score, then runs two routines side by side: one moves and
 * scales the rider, the other waits, resumes the music and raises its volume. Show builds the
 * models first, because the scaling step and its routine both read m_PlayerObject. The music
 * routine checks after every frame it waits that the screen is still active. Tap and back key
 * share one exit through the menu manager.
 */
#include "screens/MenuHighScore.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "progression/BMXCharaceBikeManager.h"
#include "screens/ModelStage.h"
#include "screens/RunRiderModels.h"
#include "screens/ScreenKit.h"

#include <algorithm>

namespace {

using engine::Vec3;

bool Paused() {
    return GameData::GameState == GameState::Pause;
}

} // namespace

void MenuHighScore::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuHighScore) {
        manager->MenuHighScore = this;
    }
}

void MenuHighScore::Start() {
    if (engine::Button* tap = TapToContinue.Get()) {
        tap->onClick.Subscribe([this] { TapToContinueOnClick(); });
    }
}

void MenuHighScore::Show() {
    IMenu::Show();
    BuildRunModels();
    if (engine::TextMesh* best = HighScore.Get()) {
        best->SetText(NumberFormat::Plain(GameData::BestScore));
    }
    if (engine::SceneObject* rider = m_PlayerObject.Get()) {
        rider->transform().SetLocalScale(Vec3(StartScale));
        InitialPlayerPos = rider->transform().LocalPosition();
        // The start is one unit toward negative x; ScaleForward then pulls the rider toward local
        // zero, not back to InitialPlayerPos.
        rider->transform().SetLocalPosition(InitialPlayerPos + Vec3(-1, 0, 0));
    }
    StartRoutine(ScaleForward());
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic());
}

void MenuHighScore::BuildRunModels() {
    engine::SceneObject* rider = RunRiderModels::Place(
        CharacterBikeManager.Get(), CharacterHolder, ModelYaw, m_PlayerObject, m_PlayerBikeObject);
    if (!rider) {
        return;
    }
    MoveToLayer(rider->transform(), ModelStage::Layer);
    RunRiderModels::PlayShowcase(*rider);
}

// Recurses through the whole tree, parent before children, so every nested part of the model gets
// the layer.
void MenuHighScore::MoveToLayer(engine::Transform& _root, int32_t _layer) {
    _root.object().SetLayer(_layer);
    for (size_t i = 0; i < _root.ChildCount(); ++i) {
        MoveToLayer(_root.Child(i), _layer);
    }
}

// The rider grows from small to full size while it moves into place.
engine::Routine MenuHighScore::ScaleForward() {
    while (true) {
        engine::SceneObject* rider = m_PlayerObject.Get();
        // The blend slows as it nears its target, so aiming at exactly 1 might never arrive. It
        // aims at 1.1 and stops at 1: the gap shrinks from 1.0 to 0.1, which takes about 2.3
        // seconds.
        if (!rider || rider->transform().LocalScale().x >= 1) {
            co_return;
        }
        engine::Transform& t = rider->transform();
        const float dt = engine::Time::DeltaTime();
        t.SetLocalPosition(
            glm::mix(t.LocalPosition(), Vec3(0), std::clamp(dt * MoveRate, 0.0f, 1.0f)));
        t.SetLocalScale(glm::mix(t.LocalScale(), GrowTo, std::clamp(dt, 0.0f, 1.0f)));
        co_await waitForEndFrame;
    }
}

engine::Routine MenuHighScore::FadeInMusic() {
    for (float waited = 0; waited < MusicDelay;) {
        co_await engine::NextFrame();
        if (!IsActiveAndEnabled()) {
            co_return;
        }
        // Paused frames don't count toward the delay.
        if (!Paused()) {
            waited += engine::Time::DeltaTime();
        }
    }
    if (AudioManager::MusicMuted) {
        co_return;
    }
    GameAudioController::ResumeMusic();
    GameAudioController::SetVolume(0);
    for (float volume = 0; volume < 1;) {
        co_await engine::NextFrame();
        if (!Paused()) {
            // At 0.5 per second the fade takes two seconds; the last step may pass 1, hence the
            // cap below.
            volume += engine::Time::DeltaTime() * MusicFadeRate;
        }
        if (!IsActiveAndEnabled()) {
            // A fade cut short by leaving the screen ends at full volume, not stuck partway.
            GameAudioController::SetVolume(1);
            co_return;
        }
        GameAudioController::SetVolume(std::min(volume, 1.0f));
    }
}

void MenuHighScore::TapToContinueOnClick() {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->OnDeathMenuShow(false);
    }
}

void MenuHighScore::OnBackButtonPressed() {
    TapToContinueOnClick();
}
