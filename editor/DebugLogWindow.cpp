/*
 * Shows the controller's captured log messages as coloured lines in a scrolling window, reading
 * them afresh at each drawing.
 */
#include "editor/DebugLogWindow.h"

#include "editor/TWMain.h"
#include "editor/TWSettings.h"
#include "engine/scene/Screen.h"

namespace {

engine::Color ColorOf(engine::LogType type) {
    switch (type) {
    case engine::LogType::Warning:
        return TWSettings::WarningColor;
    case engine::LogType::Error:
    case engine::LogType::Exception:
        return TWSettings::ErrorColor;
    default:
        return engine::colors::kWhite;
    }
}

} // namespace

// The window starts at the bottom of the screen as it is when the window is made: at a height of
// 1080, its top is 1080 - 400 = 680.
DebugLogWindow::DebugLogWindow()
    : BaseWindow("Logs", {TWSettings::ToolboxWidth,
                          static_cast<float>(engine::Screen::WindowHeight()) - WindowHeight,
                          WindowWidth, WindowHeight}) {}

void DebugLogWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    // The position lives in the window, so the log is still scrolled to the same place after
    // closing and reopening.
    engine::Gui::BeginScroll("##logs", m_ScrollVector);
    for (const TWLog& log : TWMain::DebugLogs()) {
        engine::Gui::Label(log.Message, ColorOf(log.LType));
    }
    engine::Gui::EndScroll();
    m_ScrollViewRect = engine::Gui::LastRect();
}
