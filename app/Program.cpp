#include "app/Program.h"

#include "app/GameScenes.h"
#include "app/Version.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"

#include <cstdio>
#include <fmt/format.h>

namespace curbstorm {

namespace {

constexpr int kFailure = 1;

engine::ApplicationOptions Options(const AppSettings& settings) {
    engine::ApplicationOptions options;
    options.window.title = std::string(kTitle);
    options.window.width = settings.width;
    options.window.height = settings.height;
    options.window.fullscreen = settings.fullscreen;
    return options;
}

bool OpenDataFolder(const AppSettings& settings) {
    std::string error;
    auto store = engine::PreferenceStore::Open(settings.DataFolder(), error);
    if (!store) {
        Program::ReportError(error);
        return false;
    }
    engine::PreferenceStore::SetMain(std::move(store));
    engine::DataFolder::SetMain(settings.DataFolder());
    return true;
}

} // namespace

int Program::Run(const AppSettings& settings) {
    if (!OpenDataFolder(settings)) {
        return kFailure;
    }
    std::string error;
    auto app = engine::Application::Create(Options(settings), error);
    if (!app) {
        ReportError(error);
        return kFailure;
    }
    GameScenes::Register();
    engine::Scenes::Load(GameScenes::First());
    engine::Scenes::ApplyPending();
    return app->Run();
}

void Program::ReportError(const std::string& message) {
    fmt::print(stderr, "{}: {}\n", kProgramName, message);
}

} // namespace curbstorm
