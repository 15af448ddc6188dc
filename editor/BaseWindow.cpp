/*
 * Draws the open floating windows, passes resize and refresh news to every window, open or closed,
 * and keeps opened ones within reach. DrawAllWindows gets to _DrawWindow through _OnGUI, which
 * skips closed windows and wraps the content in BeginWindow and EndArea. Open takes effect at
 * once, while _Close goes through the controller's queue whenever there is a controller.
 */
#include "editor/BaseWindow.h"

#include "editor/TWMain.h"
#include "engine/scene/Screen.h"

#include <fmt/format.h>

namespace {

// Kept clear of the screen's far edges, so that a window never hides there.
constexpr float kEdge = 10;

} // namespace

BaseWindow::BaseWindow(std::string name, const engine::GuiRect& rect)
    : m_MainInstance(TWMain::Instance())
    , m_WindowName(std::move(name))
    , m_WindowRect(rect) {}

void BaseWindow::AddWindowToList(std::unique_ptr<BaseWindow> win) {
    if (win) {
        m_Windows.push_back(std::move(win));
    }
}

float BaseWindow::ScreenWidth() {
    return static_cast<float>(engine::Screen::WindowWidth());
}

float BaseWindow::ScreenHeight() {
    return static_cast<float>(engine::Screen::WindowHeight());
}

void BaseWindow::DrawAllWindows() {
    // The loop goes by index and rereads the size, so a window that GetWindow adds during drawing
    // does not break it, as it would break an iterator.
    for (size_t i = 0; i < m_Windows.size(); ++i) {
        m_Windows[i]->_OnGUI(static_cast<int>(i));
    }
}

void BaseWindow::ReportResolutionChange() {
    for (const auto& window : m_Windows) {
        window->OnScreenSizeChanged();
    }
}

void BaseWindow::ReportRefreshRequired() {
    for (const auto& window : m_Windows) {
        window->OnRequiresRefresh();
    }
}

void BaseWindow::DestroyAllWindows() {
    m_Windows.clear();
}

void BaseWindow::_OnGUI(int index) {
    if (!m_IsOpen) {
        return;
    }
    const std::string id = fmt::format("window{}", index);
    engine::Gui::BeginWindow(id.c_str(), m_WindowName, m_WindowRect);
    _DrawWindow(index);
    engine::Gui::EndArea();
}

void BaseWindow::_DrawWindow(int /*index*/) {
    float x = 0;
    float y = 0;
    engine::Gui::MousePosition(x, y);
    m_CurrentMousePos = {x, y};
    if (engine::Gui::Button("X##" + m_WindowName, CloseButtonWidth, CloseButtonHeight)) {
        _Close();
    }
    engine::Gui::Space(8);
}

void BaseWindow::_Close() {
    if (TWMain* main = TWMain::Instance()) {
        main->PendingGUIOperations.emplace_back([this] { m_IsOpen = false; });
    } else {
        m_IsOpen = false;
    }
}

void BaseWindow::Open() {
    m_IsOpen = true;
    engine::GuiRect& r = m_WindowRect;
    if (r.x < -r.width) {
        r.x = 0;
    }
    // On a screen 1000 wide, a window 400 wide at x = 990 is moved to 600, while one at 989 stays,
    // with 11 pixels showing.
    if (r.x >= ScreenWidth() - kEdge) {
        r.x = ScreenWidth() - r.width;
    }
    if (r.y < 0) {
        r.y = 0;
    }
    if (r.y >= ScreenHeight() - kEdge) {
        r.y = ScreenHeight() - r.height;
    }
}
