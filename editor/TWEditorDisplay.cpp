#include "editor/TWEditorDisplay.h"

#include "editor/TWMain.h"
#include "engine/platform/Application.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Screen.h"

#include <optional>

namespace {

constexpr float kFogStart = 400;
constexpr float kFogEnd = 1800;

// The game's light while the editor shows its own, and the editor's window while a test run
// has the game's.
std::optional<engine::RenderSettings>& GameLight() {
    static std::optional<engine::RenderSettings> light;
    return light;
}

std::optional<engine::WindowShape>& EditorWindow() {
    static std::optional<engine::WindowShape> shape;
    return shape;
}

bool TakesTheWindow() {
    return TWMain::DesktopScreens && TWEditorDisplay::GameWindow.width > 0 &&
           TWEditorDisplay::GameWindow.height > 0;
}

} // namespace

void TWEditorDisplay::Open() {
    engine::RenderSettings& settings = engine::RenderSettings::Current();
    if (!GameLight()) {
        GameLight() = settings;
    }
    settings.fogStart = kFogStart;
    settings.fogEnd = kFogEnd;
    // The far road's curve would draw each mesh away from its collider, the grid and its box, so
    // a click on a distant obstacle would miss it.
    settings.bend = engine::Vec3(0);
    if (const auto shape = std::exchange(EditorWindow(), std::nullopt)) {
        engine::Application::Reshape(*shape);
    }
}

void TWEditorDisplay::Leave() {
    if (const auto light = std::exchange(GameLight(), std::nullopt)) {
        engine::RenderSettings::Current() = *light;
    }
    if (TakesTheWindow()) {
        // The editor's own shape is the window it leaves, however the user has sized it.
        EditorWindow() =
            engine::WindowShape{engine::Screen::WindowWidth(), engine::Screen::WindowHeight(), 0};
        engine::Application::Reshape(GameWindow);
    }
}
