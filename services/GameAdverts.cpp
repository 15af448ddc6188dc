/*
 * Starts the advert service and connects it to the game's sound, overlays and impression reports.
 * CreateAdverts is the way in: its first call registers the listeners and creates the manager, and
 * a call once creation has begun just refreshes consent. From then on the manager's events drive
 * the rest.
 */
#include "services/GameAdverts.h"

#include "core/GameAudioController.h"
#include "menus/NMenuManager.h"
#include "services/AppLovinMediation.h"
#include "services/FacebookMediation.h"
#include "services/MintegralMediation.h"
#include "services/QLAdMobManager.h"
#include "services/QLFirebaseManager.h"
#include "services/QLTenjinManager.h"
#include "services/UnityAdsMediation.h"

namespace {

// The overlays belong to the game scene's screen manager: before it exists there is nothing to
// switch.
void SetOverlay(void (*set)(bool), bool active) {
    if (NMenuManager::Manager) {
        set(active);
    }
}

// One paid impression goes to both analytics and attribution, from the same data.
void ReportImpression(const QLPaidAdImpressionData& data) {
    QLFirebaseManager::Analytics().LogPaidAdImpression(
        data.adSource, data.adUnitId, data.currency, data.value, data.valueMicros, data.precision);
    QLTenjinManager::SendAdImpressionData(data);
}

} // namespace

void GameAdverts::CreateAdverts() {
    // Also keeps AddListeners from running again, which would report each impression twice.
    if (QLAdMobManager::CreationStatus() != QLAdMobCreationStatus::NotCreated) {
        QLAdMobManager::UpdateConsent();
        return;
    }
    // Registered before Create, so events raised during creation find their listeners.
    AddListeners();
    QLAdMobInterface::Adapters adapters;
    adapters.push_back(std::make_unique<AppLovinMediation>());
    adapters.push_back(std::make_unique<FacebookMediation>());
    adapters.push_back(std::make_unique<MintegralMediation>());
    adapters.push_back(std::make_unique<UnityAdsMediation>());
    QLAdMobManager::Create(std::move(adapters));
}

void GameAdverts::AddListeners() {
    QLAdMobManager::AddListenerAdvertBlocker(
        [](bool active) { SetOverlay(&NMenuManager::SetAdvertBlockerActive, active); });
    QLAdMobManager::AddListenerBannerLabel(
        [](bool active) { SetOverlay(&NMenuManager::SetBannerLabelActive, active); });
    // Opening and closing undo each other: sound and the showing flag stay switched until the
    // closing event arrives.
    QLAdMobManager::AddListenerAdvertOpening([] {
        GameAudioController::MuteForVideo();
        NMenuManager::SetFullscreenAdvertShowing(true);
    });
    QLAdMobManager::AddListenerAdvertClosing([] {
        GameAudioController::ResumeFromVideo();
        NMenuManager::SetFullscreenAdvertShowing(false);
    });
    QLAdMobManager::AddListenerOnPaidAdImpression(ReportImpression);
}
