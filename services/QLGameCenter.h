#pragma once
// The iOS game-service facade: sign-in, achievements and scores. Every operation does nothing
// and no one is ever signed in; the platform's answers are kept. An access token is kept in
// memory only: the log says that one arrived, never what it is. Main thread.
#include "engine/scene/Component.h"

#include <cstdint>
#include <string>

class QLGameCenter : public engine::Component {
public:
    static constexpr const char* kObjectName = "QLGameCenter";

    static QLGameCenter& Instance();

    static bool IsSignedIn() { return false; }
    static bool HasSignedIn() { return hasSignedIn; }
    static void SignIn() {}
    static void ShowAchievements() {}
    static void ShowLeaderboards() {}
    static void SendAchievement(float /*progress*/, const std::string& /*id*/) {}
    static void SendScore(int64_t /*score*/, const std::string& /*id*/) {}
    static void CheckForIds() {}

    // The platform's callbacks.
    void ReceivedAccessToken(const std::string& token);
    void ReceivedId(const std::string& id);
    void ReceivedName(const std::string& name);
    void ReceivedFriends(const std::string& text);

    std::string AccessToken;
    std::string GameCenterId;
    std::string ProfileName;

    static inline bool hasSignedIn = false;

private:
    static inline engine::Ref<QLGameCenter> instance_;
};
