#include "standins/DesktopPlatformServices.h"

#include "engine/scene/World.h"
#include "services/PlatformPlugins.h"
#include "services/QLConsentManagement.h"
#include "standins/DesktopAdverts.h"
#include "standins/DesktopConsent.h"
#include "standins/DesktopReachability.h"
#include "standins/StandinThreadFence.h"

void DesktopPlatformServices::Start(const engine::DataFolder& folder) {
    if (worker_) {
        return;
    }
    worker_ = std::make_shared<StandinThread>("DesktopPlatformServices");
    engine::SceneObject& fence = engine::World::Get().Create("DesktopPlatformServices");
    // Keeps the fence, and its share of the thread, alive when scenes change.
    engine::DontDestroyOnLoad(fence);
    fence.AddComponent<StandinThreadFence>().thread = worker_;
    adverts_ = std::make_shared<DesktopAdverts>(worker_);
    consent_ = std::make_shared<DesktopConsent>(folder, worker_);
    reachability_ = std::make_shared<DesktopReachability>();
    PlatformPlugins::InstallAdverts(adverts_);
    PlatformPlugins::InstallConsent(consent_);
    PlatformPlugins::InstallReachability(reachability_);
    // Has to come last: the service asks its question at once, so the consent plug-in must be
    // installed by then.
    QLConsentManagement::Create();
}

void DesktopPlatformServices::Stop() {
    if (worker_) {
        worker_->Stop();
    }
}
