/*
 * Creates the persistent component when none is live and passes the platform's sign-in answer to
 * the handler in gpResponse, if one is set.
 */
#include "services/QLGooglePlayInterface.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

QLGooglePlayInterface& QLGooglePlayInterface::Instance() {
    if (QLGooglePlayInterface* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    QLGooglePlayInterface& service = object.AddComponent<QLGooglePlayInterface>();
    instance_ = service;
    return service;
}

void QLGooglePlayInterface::SignInComplete(const std::string& text) {
    engine::Log::Info("QL SIGNED IN GOOGLE PLAY");
    if (gpResponse) {
        // Only the exact text "true" means success: "True" or "1" reports false.
        gpResponse(text == "true");
    }
}
