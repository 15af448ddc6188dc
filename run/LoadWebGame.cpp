/*
 * One coroutine grows the widgets, fills the bar on a timer, shows the spinners and then loads the
 * scene. The bar measures time and not loading, which begins only after it is full. Update() turns
 * the two spinner sprites in opposite directions whether or not they are shown. A scene-set
 * reference may be empty, and the step that uses it is then skipped.
 */
#include "run/LoadWebGame.h"

#include "core/DrawingSettings.h"
#include "core/QLUtility.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "menus/ButtonEventHandler.h"
#include "run/LoadGame.h"

void LoadWebGame::Start() {
    ShowSpinners(false);
    if (ButtonEventHandler* portal = PortalButton.Get()) {
        // The handler keeps a Ref and tests it, rather than a bare this, because the button may
        // outlive the loader.
        const engine::Ref<LoadWebGame> self(*this);
        portal->Subscribe([self](ButtonEventHandler&, const ButtonEventArgs*) {
            if (self) {
                self->OnPortalClick();
            }
        });
    }
    if (loadingBar) {
        loadingBar->SetFillAmount(0);
    }
    SizeBackground();
    engine::Quality::SetTargetFrameRate(LoadGame::kTargetFrameRate);
    if (LoaderParent) {
        LoaderParent->transform().SetLocalScale(engine::Vec3(kHiddenScale));
    }
    // Started after the parent is shrunk, so that the tween in Load() grows it from the hidden
    // scale.
    StartRoutine(Load());
}

void LoadWebGame::Update() {
    const float turn = kSpinDegreesPerSecond * engine::Time::DeltaTime();
    if (loadingRotationSpriteOne) {
        loadingRotationSpriteOne->transform().Rotate(engine::Vec3(0, 0, turn));
    }
    if (loadingRotationSpriteTwo) {
        loadingRotationSpriteTwo->transform().Rotate(engine::Vec3(0, 0, -turn));
    }
}

// Sized in screen pixels against the 640 x 960 layout: by width, or by height when that would
// leave the screen's height uncovered.
void LoadWebGame::SizeBackground() {
    DrawingSettings::DetectDimensions();
    engine::Sprite* background = backgroundTexture.Get();
    if (!background) {
        return;
    }
    engine::Transform& t = background->transform();
    float multiplier = DrawingSettings::WidthMultiplier;
    t.SetLocalScale({kBackgroundWidth * multiplier, kBackgroundHeight * multiplier, 1});
    // At a multiplier of 1 the picture is 570 high. On a screen 960 high that falls short, so the
    // height multiplier replaces the width one.
    if (t.LocalScale().y < static_cast<float>(engine::Screen::Height())) {
        multiplier = DrawingSettings::HeightMultiplier;
        t.SetLocalScale({kBackgroundWidth * multiplier, kBackgroundHeight * multiplier, 1});
    }
}

void LoadWebGame::ShowSpinners(bool shown) {
    // The casts give the label and the sprites one common type, which the braced list needs.
    for (engine::Component* widget :
         {static_cast<engine::Component*>(loadingLabel.Get()),
          static_cast<engine::Component*>(loadingRotationSpriteOne.Get()),
          static_cast<engine::Component*>(loadingRotationSpriteTwo.Get())}) {
        if (widget) {
            widget->object().SetActive(shown);
        }
    }
}

engine::Routine LoadWebGame::Load() {
    co_await engine::WaitForSeconds(kGrowDelay);
    if (LoaderParent) {
        QLUtility::TweenScaleEaseInOut(*LoaderParent, kGrowSeconds, engine::Vec3(1));
    }
    // The tween runs on its own; this wait of the same length lets it finish before the bar
    // starts.
    co_await engine::WaitForSeconds(kGrowSeconds);
    co_await FillLoadingBar(kBarSeconds);
    ShowSpinners(true);
    if (!engine::Scenes::Exists(kDemoScene)) {
        co_return;
    }
    const auto load = engine::Scenes::LoadAsync(kDemoScene);
    while (load->Progress() < 1.0f) {
        co_await engine::EndOfFrame();
    }
}

engine::Routine LoadWebGame::FillLoadingBar(float barLoadingTime) {
    // After 3 of 6 seconds the bar is at 0.5. The last step can overshoot 1, so the exact value is
    // set after the loop. A time of 0 skips the loop, and with it the division, and fills the bar
    // at once.
    for (float elapsed = 0; elapsed < barLoadingTime;) {
        elapsed += engine::Time::DeltaTime();
        if (loadingBar) {
            loadingBar->SetFillAmount(elapsed / barLoadingTime);
        }
        co_await engine::EndOfFrame();
    }
    if (loadingBar) {
        loadingBar->SetFillAmount(1);
    }
}
