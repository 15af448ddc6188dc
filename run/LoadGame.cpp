/*
 * A coroutine runs the start-up and sets clipRect.width at each milestone, while Update() hands
 * the rectangle to the bar sprite. Once the coroutine has stored sceneLoadOp, Update() derives the
 * width from the load's progress, and the coroutine no longer writes it. The consent step decides
 * how long the coroutine waits before that load begins.
 */
#include "run/LoadGame.h"

#include "core/PlayerData.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "services/QLConsentManagement.h"
#include "services/QLFirebaseManager.h"
#include "services/QLHouseAdManager.h"
#include "services/QLRemoteConfigData.h"
#include "services/QLTenjinManager.h"

#include <algorithm>
#include <clocale>
#include <locale>

namespace {

// Bar widths as fractions of the sprite, rising in the order StartUp() reaches them so that the
// bar does not run backwards. At load progress 1 the bar stands at 0.3 + 0.2 = 0.5.
constexpr float kAfterAnalytics = 0.1f;
constexpr float kBeforeConsent = 0.15f;
constexpr float kConsentWaitStart = 0.2f;
constexpr float kConsentWaitSpan = 0.1f;
constexpr float kBeforeScene = 0.3f;
constexpr float kSceneSpan = 0.2f;

} // namespace

void LoadGame::Start() {
    // The game scene's files are read behind the timed waits, so that its load finds them ready.
    engine::Scenes::PrepareAhead(kGameScene);
    StartRoutine(StartUp());
}

void LoadGame::Update() {
    if (sceneLoadOp) {
        clipRect.width =
            kBeforeScene + kSceneSpan * std::clamp(sceneLoadOp->Progress(), 0.0f, 1.0f);
    }
    ApplyBar();
}

void LoadGame::ApplyBar() {
    engine::Sprite* bar = loadingBar.Get();
    if (!bar) {
        return;
    }
    // The sprite is touched only when the size differs, so a frame without progress costs no
    // update.
    const engine::Rect& now = bar->ClipRegion();
    if (now.width != clipRect.width || now.height != clipRect.height) {
        bar->SetClipRegion(clipRect);
    }
}

void LoadGame::SetPreloaderSize() {
    engine::SceneObject* art = preloader.Get();
    if (!art) {
        return;
    }
    const float ratio =
        static_cast<float>(engine::Screen::Height()) / static_cast<float>(engine::Screen::Width());
    if (ratio > kTallRatio) {
        // Above kTallRatio the second term is the larger. A 1080 x 2400 screen has ratio 2.22 and
        // gives 2.22 / 1.67 = 1.33. The factor multiplies the current scale, so a second call
        // would enlarge the artwork again.
        const float scale = std::max(kDesignRatio / ratio, ratio / kDesignRatio);
        art->transform().SetLocalScale(art->transform().LocalScale() * scale);
    }
}

// Numbers and dates are written and read the British way, with "." as the decimal point, in
// every locale of the machine.
void LoadGame::UseCulture() {
    // This covers the C functions; the next call covers C++ streams created from then on.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(std::locale::classic());
}

void LoadGame::LogFirstOpen() {
    if (PlayerData::OnboardingCompleted() != 0) {
        return;
    }
    QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "FirstOpen");
    QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "LoadingScreen");
    // Raising the count from 0 makes the test above skip both events on a later call.
    PlayerData::SetOnboardingCompleted(PlayerData::OnboardingCompleted() + 1);
}

engine::Routine LoadGame::StartUp() {
    UseCulture();
    LogFirstOpen();
    clipRect.width = 0;
    SetPreloaderSize();
    engine::Quality::SetTargetFrameRate(kTargetFrameRate);
    QLFirebaseManager::Create(QLRemoteConfigData::Instance());
    co_await engine::WaitForSeconds(1.0f);

    QLTenjinManager::Create();
    QLHouseAdManager::Manager().GetXMLFromServer(true);
    clipRect.width = kAfterAnalytics;
    co_await engine::WaitForSeconds(0.5f);

    clipRect.width = kBeforeConsent;
    // Both listeners are added before either branch can show the form, so that its dismissal finds
    // them.
    QLConsentManagement::AddListenerOnConsentDismissed(&NMenuManager::CreateAdverts);
    QLConsentManagement::AddListenerOnConsentDismissed(&QLTenjinManager::UpdateAfterCmp);
    if (QLConsentManagement::CanRequestAds()) {
        NMenuManager::CreateAdverts();
        clipRect.width = kBeforeScene;
        if (QLConsentManagement::ShouldShowConsentForm()) {
            QLConsentManagement::ShowConsentForm();
        }
        co_await engine::NextFrame();
    } else {
        co_await engine::WaitForSeconds(1.0f);
        co_await WaitForConsentStatus();
        co_await ShowFormWhenNeeded();
    }

    sceneLoadOp = engine::Scenes::LoadAsync(kGameScene);
    // Set before the first wait after the load starts, so that the new scene cannot replace this
    // one while the form is showing.
    sceneLoadOp->SetAllowActivation(false);
    co_await engine::NextFrame();
    while (QLConsentManagement::ConsentFormShowing()) {
        co_await engine::NextFrame();
    }
    co_await engine::NextFrame();
    sceneLoadOp->SetAllowActivation(true);
}

// At most 3 s while the status can still change and no form is asked for, the bar creeping
// from 0.2 to 0.3.
engine::Routine LoadGame::WaitForConsentStatus() {
    time = 0;
    clipRect.width = kConsentWaitStart;
    for (;;) {
        if (!QLConsentManagement::CanUpdateConsentStatus() ||
            QLConsentManagement::ShouldShowConsentForm()) {
            co_await engine::NextFrame();
            co_return;
        }
        // time is a fraction of the wait, not seconds. After 1.5 s it is 0.5 and the bar stands at
        // 0.2 + 0.1 * 0.5 = 0.25. The last frame may push it past 1, which the min below holds at
        // 0.3.
        time += engine::Time::DeltaTime() / kConsentWaitSeconds;
        clipRect.width = kConsentWaitStart + kConsentWaitSpan * std::min(time, 1.0f);
        co_await engine::NextFrame();
        if (time >= 1) {
            co_await engine::NextFrame();
            co_return;
        }
    }
}

engine::Routine LoadGame::ShowFormWhenNeeded() {
    // The wait can end early, so the bar is brought to 0.3 here whatever width it had reached.
    clipRect.width = kBeforeScene;
    if (QLConsentManagement::ShouldShowConsentForm()) {
        QLConsentManagement::ShowConsentForm();
    }
    co_await engine::NextFrame();
}
