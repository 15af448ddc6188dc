/*
 * Drives set-up through a state that goes from NotStarted to Checking and then to SetUp or Failed.
 * Create asks the plug-in to check its dependencies and returns; the answer reaches OnDependencies
 * through the main-thread queue. On success FinishSetUp creates the three parts, sets the
 * reference id on two of them and runs the waiting actions.
 */
#include "services/QLFirebaseInterface.h"

#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/storage/PreferenceStore.h"
#include "services/QLFirebaseData.h"
#include "services/RuntimeUtility.h"
#include "services/ServicePlugins.h"

namespace {

constexpr const char* kPrefix = "QLFirebaseManager:: Manager: ";
constexpr std::string_view kIdCharacters = "abcdefghijklmnopqrstuvwxyz0123456789";

} // namespace

QLFirebaseInterface::QLFirebaseInterface() = default;

std::shared_ptr<AnalyticsPlugin> QLFirebaseInterface::Plugin() const {
    return plugin_ ? plugin_ : ServicePlugins::Analytics();
}

bool QLFirebaseInterface::VerboseLogging() {
    return QLFirebaseData::Instance().verboseLogging;
}

void QLFirebaseInterface::Create(QLRemoteConfigDataBase& data) {
    // Failed counts as started too, so a failed set-up is not retried by a second call.
    if (state_ != SetUpState::NotStarted) {
        engine::Log::Warning("{}Create called again; set-up has already started", kPrefix);
        return;
    }
    // Stored before the dependency check, so that GetValue can serve defaults while the check runs
    // or after it fails.
    remoteConfig_.SetDataInstance(&data);
    if (VerboseLogging()) {
        engine::Log::Info("{}Create", kPrefix);
    }
    state_ = SetUpState::Checking;
    plugin_ = ServicePlugins::Analytics();
    if (!plugin_) {
        OnDependencies(DependencyStatus::UnavailableMissing);
        return;
    }
    plugin_->SetLogLevel(VerboseLogging());
    // The callbacks hold a Ref because the component may be destroyed before the answer arrives;
    // Get() then gives null and the answer is dropped.
    const engine::Ref<QLFirebaseInterface> self(*this);
    plugin_->CheckAndFixDependencies([self](DependencyStatus status) {
        RuntimeUtility::AddThreadSafeAction([self, status] {
            if (QLFirebaseInterface* live = self.Get()) {
                live->OnDependencies(status);
            }
        });
    });
}

void QLFirebaseInterface::OnDependencies(DependencyStatus status) {
    if (status != DependencyStatus::Available) {
        state_ = SetUpState::Failed;
        engine::Log::Error("{}Could not resolve all dependencies: {}", kPrefix, ToString(status));
        return;
    }
    FinishSetUp();
}

void QLFirebaseInterface::FinishSetUp() {
    appInstance = plugin_->DefaultAppName();
    // Set before the parts are created: from here GetValue asks the plug-in and AddDelayedAction
    // runs its action at once.
    state_ = SetUpState::SetUp;
    remoteConfig_.Create();
    analytics_.Create();
    crashlytics_.Create();
    if (VerboseLogging()) {
        engine::Log::Info("{}Finished Setting Up", kPrefix);
    }
    const std::string id = GetUniqueReferenceId();
    analytics_.SetUserProperty("Reference", id);
    crashlytics_.SetCustomKey("Reference", id);
    RunDelayedActions();
}

void QLFirebaseInterface::RunDelayedActions() {
    if (delayedActionQueue.empty()) {
        return;
    }
    if (VerboseLogging()) {
        engine::Log::Info("{}Invoking delayed actions", kPrefix);
    }
    while (!delayedActionQueue.empty()) {
        // Taken off the queue before it runs. An action that adds another finds SetUp() true, so
        // with A and B queued and A adding C the order is A, C, B.
        std::function<void()> action = std::move(delayedActionQueue.front());
        delayedActionQueue.pop_front();
        if (action) {
            action();
        }
    }
}

void QLFirebaseInterface::AddDelayedAction(std::function<void()> action) {
    if (SetUp()) {
        if (action) {
            action();
        }
        return;
    }
    delayedActionQueue.push_back(std::move(action));
}

// Made once an install and kept: the stored text is the id from then on.
std::string QLFirebaseInterface::GetUniqueReferenceId() const {
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    if (!prefs.HasKey(kReferenceIdKey)) {
        prefs.SetString(kReferenceIdKey, MakeReferenceId());
        prefs.Save();
    }
    return prefs.GetString(kReferenceIdKey);
}

std::string QLFirebaseInterface::MakeReferenceId() {
    std::string id;
    for (int i = 0; i < kReferenceIdLength; ++i) {
        // The index must stay within 0 to 35, for 26 letters and 10 digits: 0 gives 'a', 26 gives
        // '0'. This relies on Range leaving out its upper bound, as 36 would lie past the end.
        id += kIdCharacters[static_cast<size_t>(
            engine::Random::Range(0, static_cast<int>(kIdCharacters.size())))];
    }
    return id;
}
