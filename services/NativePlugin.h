#pragma once
// What a phone's native helpers offer the game: opening links and asking for installed apps.
#include <string>

class NativePlugin {
public:
    NativePlugin() = default;
    NativePlugin(const NativePlugin&) = delete;
    NativePlugin& operator=(const NativePlugin&) = delete;
    virtual ~NativePlugin() = default;

    // A store page, web page or mail link.
    virtual void OpenUrl(const std::string& url) = 0;
    // Whether the platform has a launch intent for the package; false when it cannot tell.
    virtual bool HasLaunchIntent(const std::string& packageId) = 0;
};
