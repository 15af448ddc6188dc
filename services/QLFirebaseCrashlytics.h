#pragma once
// The crash-report part of the analytics service: custom keys that go with a crash report.
//
//     QLFirebaseManager::Crashlytics().SetCustomKey("Internet", "true");
#include "engine/scene/Routine.h"

#include <exception>
#include <string>

class QLFirebaseInterface;

class QLFirebaseCrashlytics {
public:
    explicit QLFirebaseCrashlytics(QLFirebaseInterface& owner)
        : owner_(owner) {}
    QLFirebaseCrashlytics(const QLFirebaseCrashlytics&) = delete;
    QLFirebaseCrashlytics& operator=(const QLFirebaseCrashlytics&) = delete;

    // Set at once, set up or not.
    void SetCustomKey(const std::string& key, const std::string& value);
    void LogEvent(const std::string& message);
    void LogException(const std::exception& exception);

    // Set-up step; with testCrashlytics set, starts a routine that fails on purpose.
    void Create();

private:
    engine::Routine TestCrash();
    void Verbose(const std::string& message) const;

    QLFirebaseInterface& owner_;
};
