/*
 * Passes custom keys to the analytics plug-in and writes the rest to the engine log. Messages
 * appear only with verbose logging on, while exceptions are logged whatever that switch says.
 * Create can start a routine that throws on purpose.
 */
#include "services/QLFirebaseCrashlytics.h"

#include "engine/scene/Log.h"
#include "services/QLFirebaseData.h"
#include "services/QLFirebaseInterface.h"

#include <stdexcept>

namespace {

constexpr const char* kPrefix = "QLFirebaseManager:: Crashlytics: ";

} // namespace

void QLFirebaseCrashlytics::SetCustomKey(const std::string& key, const std::string& value) {
    // A key set while no plug-in is installed is dropped, not queued; the verbose line is written
    // either way.
    if (const std::shared_ptr<AnalyticsPlugin> plugin = owner_.Plugin()) {
        plugin->SetCustomKey(key, value);
    }
    Verbose("Set custom key. Key = " + key + ", Value = " + value);
}

void QLFirebaseCrashlytics::LogEvent(const std::string& message) {
    Verbose("Log: " + message);
}

void QLFirebaseCrashlytics::LogException(const std::exception& exception) {
    engine::Log::Exception(exception, "QLFirebaseManager:: Crashlytics");
}

void QLFirebaseCrashlytics::Create() {
    Verbose("Create");
    if (QLFirebaseData::Instance().testCrashlytics) {
        owner_.StartRoutine(TestCrash());
    }
}

// A development switch: proves that a failure reaches the crash report.
engine::Routine QLFirebaseCrashlytics::TestCrash() {
    // The wait moves the throw to a later frame, after Create has returned, so the rest of set-up
    // still runs.
    co_await engine::NextFrame();
    engine::Log::Info("{}TEST CRASHING NOW!", kPrefix);
    throw std::runtime_error("Test Crash! Please Ignore!");
}

void QLFirebaseCrashlytics::Verbose(const std::string& message) const {
    if (QLFirebaseInterface::VerboseLogging()) {
        engine::Log::Info("{}{}", kPrefix, message);
    }
}
