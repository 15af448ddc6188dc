/*
 * Forwards consent calls to one service object, made on first use and kept across scene loads.
 * Whether a consent plug-in exists decides which class is made. The showing flag lives here rather
 * than in the service, so it can be read without making the object.
 */
#include "services/QLConsentManagement.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "services/PlatformPlugins.h"
#include "services/QLConsentManagementData.h"
#include "services/QLConsentManagerAndroid.h"

QLConsentManagerInterface& QLConsentManagement::Instance() {
    // The reference comes back null once the object is gone, and the code below then makes a new
    // one.
    if (QLConsentManagerInterface* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    QLConsentManagerInterface* service = nullptr;
    if (PlatformPlugins::Consent()) {
        service = &object.AddComponent<QLConsentManagerAndroid>();
    } else {
        service = &object.AddComponent<QLConsentManagerInterface>();
    }
    // Stored before Create, so that a call to Instance during Create finds this object instead of
    // making a second.
    instance_ = service;
    service->Create();
    return *service;
}

void QLConsentManagement::Create() {
    Instance();
    if (QLConsentManagementData::Instance().verboseLogging) {
        engine::Log::Info("QLConsentManagement:: Created.");
    }
}

void QLConsentManagement::ShowConsentForm() {
    if (ConsentFormShowing()) {
        return;
    }
    // Set before the call, because a service without a form clears the flag inside it. In the
    // other order it would stay true with no form to close.
    SetConsentFormShowing(true);
    Instance().ShowConsentForm();
}

int QLConsentManagement::AddListenerOnConsentDismissed(std::function<void()> listener) {
    return Instance().consentFormDismissed.Subscribe(std::move(listener));
}

int QLConsentManagement::AddListenerOnConsentLoaded(std::function<void(QLConsentStatus)> listener) {
    return Instance().consentFormLoaded.Subscribe(std::move(listener));
}

int QLConsentManagement::AddListenerOnConsentInfoUpdated(
    std::function<void(QLConsentStatus)> listener) {
    return Instance().consentInfoUpdated.Subscribe(std::move(listener));
}

void QLConsentManagement::RemoveListenerOnConsentDismissed(int id) {
    Instance().consentFormDismissed.Unsubscribe(id);
}

void QLConsentManagement::RemoveListenerOnConsentLoaded(int id) {
    Instance().consentFormLoaded.Unsubscribe(id);
}

void QLConsentManagement::RemoveListenerOnConsentInfoUpdated(int id) {
    Instance().consentInfoUpdated.Unsubscribe(id);
}
