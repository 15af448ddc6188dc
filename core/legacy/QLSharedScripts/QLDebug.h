#pragma once
// The older log facade of the shared scripts. Trace texts are dropped; a network failure warns,
// and an exception dump repeats its message line, as the older copy always did.
#include <exception>
#include <string_view>

namespace QLSharedScripts {

class QLDebug {
public:
    static void Log(std::string_view) {}
    static void LogUIAction(std::string_view) {}
    static void LogIOAction(std::string_view) {}
    static void LogUnitTest(std::string_view) {}
    static void LogNetworkAction(std::string_view) {}
    static void LogNetworkAction(std::string_view output, bool error);
    static void DumpException(const std::exception& exception);
};

} // namespace QLSharedScripts
