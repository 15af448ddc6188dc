#pragma once
// Stamps a build: when the time in CurrentCompileTime differs from the local time now, it rewrites
// the given source file so that it declares the current time. It touches only the file it is
// handed; nothing runs it when the game starts.
#include <filesystem>
#include <string>
#include <string_view>

class CompileTimeChecker {
public:
    // "MM/dd/yyyy HH:mm:ss", local time.
    static std::string CurrentTimeText();
    // The whole source file that declares `time`.
    static std::string SourceFor(std::string_view time);
    // True when the file was rewritten; a failure is logged and gives false. `knownTime` is the
    // time the build carries, CurrentCompileTime's unless given.
    static bool Check(const std::filesystem::path& generatedFile);
    static bool Check(const std::filesystem::path& generatedFile, std::string_view knownTime);
};
