#pragma once
// The Android game-service facade: sign-in, achievements and leaderboards. This build has no
// game service behind it, so every operation does nothing and no one is ever signed in; the
// platform's answers are still taken and kept. An access token is kept in memory only and never
// logged. Main thread.
#include "engine/scene/Component.h"

#include <cstdint>
#include <functional>
#include <string>

class QLGooglePlayInterface : public engine::Component {
public:
    using GooglePlaySignInResponse = std::function<void(bool success)>;

    static constexpr const char* kObjectName = "QLGooglePlayInterface";

    static QLGooglePlayInterface& Instance();

    static bool IsSignedIn() { return false; }
    static bool HasSignedIn() { return hasSignedIn; }
    static void SignIn() {}
    static void SignOut() {}
    static void CheckForIds() {}
    static void ShowAchievements() {}
    static void ShowLeaderboards() {}
    static void ShowLeaderboard(const std::string& /*id*/) {}
    static void UnlockAchievement(const std::string& /*id*/) {}
    static void IncrementAchievement(const std::string& /*id*/, int32_t /*value*/) {}
    static void SetAchievementSteps(const std::string& /*id*/, int32_t /*steps*/) {}
    static void UpdateLeaderboard(const std::string& /*id*/, int64_t /*score*/) {}

    // The platform's callbacks.
    void SignInComplete(const std::string& text);
    void ReceivedAccessToken(const std::string& token) { AccessToken = token; }
    void ReceivedId(const std::string& id) { GooglePlayId = id; }
    void ReceivedProfileImage(const std::string& url) { ProfileImageURL = url; }
    void ReceivedName(const std::string& name) { ProfileName = name; }
    void ReceivedFriends(const std::string& /*text*/) {}
    void ReceivedCountryCode(const std::string& /*text*/) {}

    std::string AccessToken;
    std::string GooglePlayId;
    std::string ProfileName;
    std::string ProfileImageURL;

    static inline bool hasSignedIn = false;
    static inline GooglePlaySignInResponse gpResponse;

private:
    static inline engine::Ref<QLGooglePlayInterface> instance_;
};
