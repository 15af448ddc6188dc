#pragma once
// The desktop editor's floating windows: each type exists at most once, made on first use by
// GetWindow<T>() and kept until DestroyAllWindows() (as a test run starts). A window draws only
// while open; its rectangle follows drags, and Open() brings it back on screen.
//
//     BaseWindow::GetWindow<RenameDialog>().Open();
#include "engine/gui/Gui.h"
#include "engine/math/Math.h"

#include <memory>
#include <string>
#include <vector>

class TWMain;

class BaseWindow {
public:
    static constexpr float CloseButtonWidth = 20;
    static constexpr float CloseButtonHeight = 20;

    BaseWindow(std::string name, const engine::GuiRect& rect);
    BaseWindow(const BaseWindow&) = delete;
    BaseWindow& operator=(const BaseWindow&) = delete;
    virtual ~BaseWindow() = default;

    template <class T> static T& GetWindow() {
        for (const auto& window : m_Windows) {
            if (auto* found = dynamic_cast<T*>(window.get())) {
                return *found;
            }
        }
        auto made = std::make_unique<T>();
        T& ref = *made;
        AddWindowToList(std::move(made));
        return ref;
    }
    // The list takes the window: it is drawn, told of changes and kept until DestroyAllWindows.
    static void AddWindowToList(std::unique_ptr<BaseWindow> win);
    static void DrawAllWindows();
    static void ReportResolutionChange();
    static void ReportRefreshRequired();
    static void DestroyAllWindows();
    static size_t Count() { return m_Windows.size(); }

    virtual void Open();
    virtual void OnScreenSizeChanged() {}
    virtual void OnRequiresRefresh() {}
    bool IsOpen() const { return m_IsOpen; }
    const engine::GuiRect& Rect() const { return m_WindowRect; }
    void SetRect(const engine::GuiRect& rect) { m_WindowRect = rect; }

protected:
    // The close button and the pointer's place; every window draws this first.
    virtual void _DrawWindow(int index);
    // Queues the closing on the controller's next frame.
    void _Close();
    static float ScreenWidth();
    static float ScreenHeight();

    TWMain* m_MainInstance = nullptr;
    std::string m_WindowName;
    engine::Vec2 m_CurrentMousePos{0};
    // Where the window's list is scrolled to, kept while the window is closed.
    engine::Vec2 m_ScrollVector{0};
    engine::GuiRect m_ScrollViewRect;
    engine::GuiRect m_WindowRect;
    bool m_IsOpen = false;

private:
    // Every window made since the last DestroyAllWindows, in order of making.
    static inline std::vector<std::unique_ptr<BaseWindow>> m_Windows;
    void _OnGUI(int index);
};
