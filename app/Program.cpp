/*
 * Takes the program through its stages in a fixed order. The data folder comes first, because the
 * services started later read its path; a level export then ends the run without opening a window.
 * Otherwise the window is created, StartScenes brings up services and the first scene, and the
 * frame loop runs until it returns the exit code. A failure on the way is printed as one line and
 * ends the run with a non-zero code.
 */
#include "app/Program.h"

#include "app/EditorScene.h"
#include "app/GameScenes.h"
#include "app/LevelExport.h"
#include "app/Version.h"
#include "editor/TWEditorDisplay.h"
#include "editor/TWMain.h"
#include "engine/platform/Application.h"
#include "engine/scene/Scenes.h"
#include "engine/storage/DataFolder.h"
#include "engine/storage/PreferenceStore.h"
#include "standins/DesktopPlatformServices.h"
#include "standins/DesktopServices.h"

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
    // The editor's screens want a landscape window.
    options.window.widestAspect = settings.editor ? 0 : Program::kWidestAspect;
    return options;
}

} // namespace

bool Program::OpenDataFolder(const std::filesystem::path& folder, std::string& error) {
    // The store and the folder become the main ones only after this succeeds, so a failure leaves
    // both as they were.
    auto store = engine::PreferenceStore::Open(folder, error);
    if (!store) {
        return false;
    }
    engine::PreferenceStore::SetMain(std::move(store));
    engine::DataFolder::SetMain(folder);
    return true;
}

void Program::StartScenes(std::string_view first) {
    // Both services take the main data folder, so OpenDataFolder must have succeeded before this.
    // Registration must also precede the Load below, which finds its scene by name.
    DesktopServices::Start(engine::DataFolder::Main());
    DesktopPlatformServices::Start(engine::DataFolder::Main());
    GameScenes::Register();
    // A test run from the desktop editor plays in the game's own window.
    TWEditorDisplay::GameWindow = {AppSettings::kDefaultWidth, AppSettings::kDefaultHeight,
                                   kWidestAspect};
    engine::Scenes::Load(first.empty() ? std::string_view(GameScenes::First()) : first);
    // Carries out the load just requested, so the scene stands before the frame loop begins.
    engine::Scenes::ApplyPending();
}

int Program::Run(const AppSettings& settings) {
    std::string error;
    if (!OpenDataFolder(settings.DataFolder(), error)) {
        ReportError(error);
        return kFailure;
    }
    if (!settings.exportLevel.empty()) {
        // The export's own code is passed on as the exit code, and any value but 0 counts as a
        // failure.
        const int code = LevelExport::Run(settings.exportLevel, error);
        if (code != 0) {
            ReportError(error);
        }
        return code;
    }
    auto app = engine::Application::Create(Options(settings), error);
    if (!app) {
        ReportError(error);
        return kFailure;
    }
    // Set before StartScenes, so that the first scene is already built with the right value.
    TWMain::DesktopScreens = settings.editor;
    StartScenes(settings.editor ? EditorScene::kName : std::string_view());
    const int code = app->Run();
    StopServices();
    return code;
}

// Stops in the reverse of the order in which StartScenes starts them.
void Program::StopServices() {
    DesktopPlatformServices::Stop();
    DesktopServices::Stop();
}

void Program::ReportError(const std::string& message) {
    fmt::print(stderr, "{}: {}\n", kProgramName, message);
}

} // namespace curbstorm
