/*
 * Copies the engine's input state into ImGui's IO structure. MapKeys() runs once after the context
 * is made, and Feed() runs before each NewFrame(). Both number keys by the engine's Key values, so
 * ImGui's key map and its table of pressed keys agree.
 */
#include "engine/gui/GuiInput.h"

#include "engine/input/Input.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"

#include <array>
#include <imgui.h>
#include <utility>

namespace engine {

namespace {

// Stands in when the frame time is not above 0, since ImGui expects a positive step.
constexpr float kFirstFrameSeconds = 1.0f / 60.0f;
// The position in this array is ImGui's button number: 0 left, 1 right, 2 middle.
constexpr std::array<MouseButton, 3> kButtons{MouseButton::Left, MouseButton::Right,
                                              MouseButton::Middle};

// The size has to follow the entries: one left over would be a zeroed pair, which MapKeys() would
// still write into the map.
constexpr std::array<std::pair<ImGuiKey_, Key>, 19> kKeyMap{{
    {ImGuiKey_Tab, Key::Tab},
    {ImGuiKey_LeftArrow, Key::Left},
    {ImGuiKey_RightArrow, Key::Right},
    {ImGuiKey_UpArrow, Key::Up},
    {ImGuiKey_DownArrow, Key::Down},
    {ImGuiKey_PageUp, Key::PageUp},
    {ImGuiKey_PageDown, Key::PageDown},
    {ImGuiKey_Home, Key::Home},
    {ImGuiKey_End, Key::End},
    {ImGuiKey_Delete, Key::Delete},
    {ImGuiKey_Backspace, Key::Backspace},
    {ImGuiKey_Space, Key::Space},
    {ImGuiKey_Enter, Key::Return},
    {ImGuiKey_Escape, Key::Escape},
    {ImGuiKey_A, Key::A},
    {ImGuiKey_C, Key::C},
    {ImGuiKey_V, Key::V},
    {ImGuiKey_X, Key::X},
    {ImGuiKey_Z, Key::Z},
}};

// A key or button that went down and up within one frame still shows as down for this frame.
bool Down(Key key) {
    return Input::GetKey(key) || Input::GetKeyDown(key);
}

bool Down(MouseButton button) {
    return Input::GetMouseButton(button) || Input::GetMouseButtonDown(button);
}

} // namespace

void GuiInput::MapKeys() {
    ImGuiIO& io = ImGui::GetIO();
    for (const auto& [imgui, key] : kKeyMap) {
        io.KeyMap[imgui] = static_cast<int>(key);
    }
}

void GuiInput::MousePosition(float& x, float& y) {
    const Vec2 at = Input::MousePosition() + Screen::Offset();
    x = at.x;
    // Input counts y from the bottom and ImGui from the top. In a window 720 high, 0 becomes 719
    // and 719 becomes 0.
    y = static_cast<float>(Screen::WindowHeight() - 1) - at.y;
}

void GuiInput::Feed(int windowWidth, int windowHeight) {
    ImGuiIO& io = ImGui::GetIO();
    io.DisplaySize = {static_cast<float>(windowWidth), static_cast<float>(windowHeight)};
    const float delta = Time::UnscaledDeltaTime();
    io.DeltaTime = delta > 0 ? delta : kFirstFrameSeconds;
    float x = 0;
    float y = 0;
    MousePosition(x, y);
    io.MousePos = {x, y};
    for (size_t i = 0; i < kButtons.size(); ++i) {
        io.MouseDown[i] = Down(kButtons[i]);
    }
    io.MouseWheel = Input::MouseScrollDelta();
    // KeysDown is indexed by Key, so it needs room for Key::Count entries.
    for (int key = 0; key < static_cast<int>(Key::Count); ++key) {
        io.KeysDown[key] = Down(static_cast<Key>(key));
    }
    io.KeyShift = Down(Key::LeftShift) || Down(Key::RightShift);
    io.KeyCtrl = Down(Key::LeftCtrl) || Down(Key::RightCtrl);
    io.KeyAlt = Down(Key::LeftAlt) || Down(Key::RightAlt);
    io.KeySuper = Down(Key::LeftSuper) || Down(Key::RightSuper);
    // Typed text travels apart from the key states, which serve for navigation and shortcuts.
    if (!Input::InputString().empty()) {
        io.AddInputCharactersUTF8(Input::InputString().c_str());
    }
}

} // namespace engine
