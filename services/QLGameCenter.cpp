/*
 * Keeps one persistent component that stores the token, id and name the platform reports, each new
 * answer replacing the last. The friends text is logged but not stored.
 */
#include "services/QLGameCenter.h"

#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace {

// What the log shows in place of a token.
constexpr const char* kWithheld = "(token withheld)";

} // namespace

QLGameCenter& QLGameCenter::Instance() {
    // A destroyed component reads as null here, so the next call builds a new one with empty
    // fields.
    if (QLGameCenter* live = instance_.Get()) {
        return *live;
    }
    engine::SceneObject& object = engine::World::Get().Create(kObjectName);
    engine::DontDestroyOnLoad(object);
    QLGameCenter& service = object.AddComponent<QLGameCenter>();
    instance_ = service;
    return service;
}

void QLGameCenter::ReceivedAccessToken(const std::string& token) {
    AccessToken = token;
    engine::Log::Info("NODE ACCESS {}", kWithheld);
    // The token and the id may come in either order. Whichever arrives second finds the other
    // filled in and logs the extra line, here or in ReceivedId.
    if (!GameCenterId.empty()) {
        engine::Log::Info("QL GAMECENTER ACCESS {}", kWithheld);
    }
}

void QLGameCenter::ReceivedId(const std::string& id) {
    GameCenterId = id;
    engine::Log::Info("NODE ACCESS GAMECENTER ID {}", id);
    if (!AccessToken.empty()) {
        engine::Log::Info("QL ID GAMECENTER{}", id);
    }
}

void QLGameCenter::ReceivedName(const std::string& name) {
    ProfileName = name;
    engine::Log::Info("NODE ACCESS NAME GAME CENTER{}", name);
}

void QLGameCenter::ReceivedFriends(const std::string& text) {
    engine::Log::Info("NODE RECEIVED FRIENDS GAME CENTER{}", text);
}
