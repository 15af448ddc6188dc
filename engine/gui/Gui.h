#pragma once
// The engine's immediate-mode GUI over Dear ImGui, fed by Input and drawn over each frame after
// the cameras and the lines. Behaviours that draw GUI derive from GuiBehaviour and build their
// controls in OnGUI(), which runs once a drawn frame; positions are pixels from the window's top
// left, as the controls lay them out.
//
//     void Panel::OnGUI() {
//         Gui::BeginArea("panel", {0, 0, 200, 300});
//         if (Gui::Button("Play!")) { ... }
//         Gui::EndArea();
//     }
#include "engine/math/Color.h"
#include "engine/math/Math.h"

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct GuiRect {
    float x = 0;
    float y = 0;
    float width = 0;
    float height = 0;

    // Left and top edges inside, right and bottom outside.
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + width && py < y + height;
    }
};

class Gui {
public:
    // Once the renderer runs: makes the context and puts the GUI over the frame.
    static bool Initialize();
    static void Shutdown();
    static bool IsInitialized();

    // What the last drawn pass found: the pointer over a control or window, a text field that
    // has the keyboard. Keys meant for the scene should be ignored while a field has it.
    static bool WantsMouse();
    // The pointer, where it is now, lies over an area or window of the last pass: a press there
    // is the GUI's, not the scene's.
    static bool PointerOverGui();
    static bool TextFieldHasKeyboard();
    // Where the control of that caption was drawn in the last pass; false when it was not.
    static bool FindControl(std::string_view caption, GuiRect& rect);
    static std::vector<std::string> Controls();
    // The pointer, pixels from the window's top left.
    static void MousePosition(float& x, float& y);

    // A fixed borderless area, or a window that can be dragged by its title; `rect` follows the
    // drag. EndArea() closes either.
    static void BeginArea(const char* id, const GuiRect& rect, bool boxed = true);
    static void BeginWindow(const char* id, const std::string& title, GuiRect& rect);
    static void EndArea();

    static bool Button(const std::string& caption, float width = 0, float height = 0);
    // A button in a colour of its own.
    static bool ColoredButton(const std::string& caption, const Color& textColor);
    static void Label(const std::string& text, const Color& color = colors::kWhite);
    // True when the text changed.
    static bool TextField(const char* id, std::string& text, float width);
    static bool Toggle(const std::string& caption, bool& value);
    // A drop-down list; true when another entry was chosen.
    static bool Popup(const char* id, const std::vector<std::string>& items, int& index,
                      float width = 0);
    static bool Slider(const char* id, float& value, float min, float max, float width,
                       float height = 0);
    static bool Selectable(const std::string& caption, bool selected);
    // The same with its caption in a colour of its own.
    static bool Selectable(const std::string& caption, bool selected, const Color& textColor);
    static void SameLine();
    static void Space(float pixels);
    static void Indent(float pixels);
    static void BeginScroll(const char* id, float height = 0);
    // A scroll view at a position that the caller keeps from pass to pass: the view takes
    // `scroll` when it differs from where the view stood, and `scroll` takes the view's position
    // (wheel and bar included) at EndScroll().
    static void BeginScroll(const char* id, Vec2& scroll, float height = 0);
    static void EndScroll();

    // The last control: the rectangle it took, and the mouse buttons pressed over it this frame.
    static GuiRect LastRect();
    static bool LastPressed(int button);
    // The last control has the keyboard (a text field being edited).
    static bool LastActive();

    // Runs every GuiBehaviour's OnGUI and draws the result; the renderer calls it.
    static void Pass();
    using Listener = std::function<void()>;
    static void AddPass(const void* owner, Listener listener);
    static void RemovePass(const void* owner);
};

} // namespace engine
