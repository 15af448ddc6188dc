/*
 * Asks the app store for a newer version and, when one is offered, downloads and installs it while
 * the game keeps running. CheckForUpdate leaves its answer in appUpdateInfoResult and starts
 * StartFlexibleUpdate, which hands that answer back to appUpdateManager; StartImmediateUpdate
 * works from the same stored answer. The routines poll their requests once a frame, so waiting
 * does not block the game loop.
 */
#include "engine/scene/Log.h"
#include "engine/storage/PreferenceStore.h"
#include "run/csTottergo.h"

namespace {

constexpr int kNoVersion = -1;

} // namespace

engine::Routine csTottergo::CheckForUpdate() {
    engine::Log::Info("Google In App Update | Checking For Update");
    std::shared_ptr<AppUpdateClient::Request> request =
        appUpdateManager ? appUpdateManager->GetAppUpdateInfo() : nullptr;
    if (!request) {
        engine::Log::Info("Google In App Update | App Update Opperations is null");
        co_return;
    }
    while (!request->done) {
        co_await engine::NextFrame{};
    }
    // A finished request may still have failed, so the outcome is tested apart from done.
    if (!request->succeeded) {
        engine::Log::Error("Google In App Update | {}", request->errorCode);
        co_return;
    }
    appUpdateInfoResult = request->info;
    engine::Log::Info("Google In App Update | {}", appUpdateInfoResult.text);
    if (!appUpdateInfoResult.updateAvailable) {
        co_return;
    }
    engine::PreferenceStore& prefs = engine::PreferenceStore::Main();
    const int32_t code = appUpdateInfoResult.availableVersionCode;
    // With nothing stored the lookup gives -1, so a first code of 42 goes on. After that 42 stops
    // here and 43 goes on; a code of 0 stops too.
    if (code == prefs.GetInt(LastKnownVersionKey, kNoVersion) || code == 0) {
        co_return;
    }
    // Stored before the update starts, so that a version is offered once whatever the answer.
    prefs.SetInt(LastKnownVersionKey, code);
    if (appUpdateInfoResult.updatePriority >= 0) {
        appUpdateOptions = true;
        StartRoutine(StartFlexibleUpdate());
    }
}

engine::Routine csTottergo::StartFlexibleUpdate() {
    engine::Log::Info("Google In App Update | Starting Update");
    std::shared_ptr<AppUpdateClient::Request> start =
        appUpdateManager->StartUpdate(appUpdateInfoResult, appUpdateOptions);
    engine::Log::Info("Google In App Update | Waiting for update to download");
    // A null request skips the wait, here and below.
    while (start && !start->done) {
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Google In App Update | Update Downloaded");
    std::shared_ptr<AppUpdateClient::Request> complete = appUpdateManager->CompleteUpdate();
    engine::Log::Info("Google In App Update | Update Installing");
    while (complete && !complete->done) {
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Google In App Update | {}", start ? start->errorCode : "NoError");
}

engine::Routine csTottergo::StartImmediateUpdate() {
    engine::Log::Info("Google In App Update | Starting Update");
    // Passes false where the flexible path passes true, and has no CompleteUpdate step after the
    // wait.
    std::shared_ptr<AppUpdateClient::Request> start =
        appUpdateManager ? appUpdateManager->StartUpdate(appUpdateInfoResult, false) : nullptr;
    engine::Log::Info("Google In App Update | Waiting for update to complete");
    while (start && !start->done) {
        co_await engine::NextFrame{};
    }
    engine::Log::Info("Google In App Update | {}", start ? start->errorCode : "NoError");
}
