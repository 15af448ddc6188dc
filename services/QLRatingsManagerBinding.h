#pragma once
// The native side of the ratings managers; it has nothing to call on this platform.
#include <cstdint>
#include <string>

class QLRatingsManagerBinding {
public:
    static void AskToRate(int32_t /*appId*/) {}
    static void OpenEmail(const std::string& /*sendTo*/, const std::string& /*subject*/,
                          const std::string& /*contents*/) {}
    static std::string GetVersion() { return {}; }
};
