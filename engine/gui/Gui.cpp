/*
 * Runs one Dear ImGui frame for each call of Pass(), which Initialize() installs as the renderer's
 * overlay. Pass() feeds the input, lets the registered listeners build their controls, and then
 * draws the result. Along the way the controls and windows note their rectangles in the shared
 * State, where FindControl() and PointerOverGui() read them until the next pass clears them.
 * Controls can be built only inside a listener, between NewFrame() and Render(), and each Begin
 * call needs its matching End call.
 */
#include "engine/gui/Gui.h"

#include "engine/gui/GuiInput.h"
#include "engine/gui/GuiRenderer.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Log.h"
#include "engine/scene/Screen.h"

#include <algorithm>
#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>
#include <map>
#include <memory>
#include <utility>

namespace engine {

namespace {

constexpr ImGuiWindowFlags kAreaFlags = ImGuiWindowFlags_NoTitleBar | ImGuiWindowFlags_NoResize |
                                        ImGuiWindowFlags_NoMove | ImGuiWindowFlags_NoCollapse |
                                        ImGuiWindowFlags_NoSavedSettings;
// Unlike an area, a window may be moved, and so it can be dragged.
constexpr ImGuiWindowFlags kWindowFlags =
    ImGuiWindowFlags_NoResize | ImGuiWindowFlags_NoCollapse | ImGuiWindowFlags_NoSavedSettings;

struct State {
    std::unique_ptr<GuiRenderer> renderer;
    std::vector<std::pair<const void*, Gui::Listener>> passes;
    // The transparent std::less<> lets FindControl() look up a string_view without building a
    // string.
    std::map<std::string, GuiRect, std::less<>> controls;
    std::vector<GuiRect> windows;
    // The open scroll views: where each keeps its position, if it does, and its id.
    std::vector<std::pair<Vec2*, ImGuiID>> scrolls;
    // Where each kept scroll view stood at its last EndScroll(). Pass() does not clear this, since
    // BeginScroll() compares against it a pass later.
    std::map<ImGuiID, Vec2> scrolled;
    bool wantsMouse = false;
    bool textFieldHasKeyboard = false;
};

State& Current() {
    static State state;
    return state;
}

ImVec4 ToImGui(const Color& color) {
    return {color.r, color.g, color.b, color.a};
}

// By the caption shown: what follows "##" only tells ImGui's ids apart. A control without a
// caption is known by its whole id.
void Remember(const std::string& caption) {
    // "Save##2" is stored as "Save", while "##name" starts with the marker and is stored whole.
    // Two controls with the same caption share an entry, and the later one wins.
    const size_t hidden = caption.find("##");
    Current().controls[hidden == 0 ? caption : caption.substr(0, hidden)] = Gui::LastRect();
}

void RunPasses() {
    // A pass may end a behaviour, and with it its entry.
    const auto passes = Current().passes;
    for (const auto& [owner, listener] : passes) {
        // An exception is logged here, so one failing listener does not keep the rest from
        // running.
        try {
            listener();
        } catch (...) {
            Log::CurrentException("Gui.OnGUI");
        }
    }
}

} // namespace

bool Gui::Initialize() {
    if (IsInitialized()) {
        return true;
    }
    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;
    io.LogFilename = nullptr;
    GuiInput::MapKeys();
    ImGui::StyleColorsDark();
    // The context has to exist by now, because the renderer's constructor takes the font atlas
    // from it.
    Current().renderer = std::make_unique<GuiRenderer>();
    if (!Current().renderer->Ready()) {
        Current().renderer.reset();
        ImGui::DestroyContext();
        return false;
    }
    // Installed last, once the context and the renderer that Pass() uses are both ready.
    Renderer::SetOverlay([] { Pass(); });
    return true;
}

void Gui::Shutdown() {
    if (!IsInitialized()) {
        return;
    }
    // The overlay goes first so that no frame calls Pass() while its parts are taken down. The
    // registered passes stay and run again after another Initialize().
    Renderer::SetOverlay({});
    Current().renderer.reset();
    ImGui::DestroyContext();
}

bool Gui::IsInitialized() {
    return Current().renderer != nullptr;
}

bool Gui::WantsMouse() {
    return Current().wantsMouse;
}

bool Gui::PointerOverGui() {
    float x = 0;
    float y = 0;
    GuiInput::MousePosition(x, y);
    const auto& windows = Current().windows;
    return std::any_of(windows.begin(), windows.end(),
                       [x, y](const GuiRect& rect) { return rect.Contains(x, y); });
}

bool Gui::TextFieldHasKeyboard() {
    return Current().textFieldHasKeyboard;
}

bool Gui::FindControl(std::string_view caption, GuiRect& rect) {
    const auto it = Current().controls.find(caption);
    if (it == Current().controls.end()) {
        return false;
    }
    rect = it->second;
    return true;
}

// The names come out sorted, as the map orders them, not in drawing order.
std::vector<std::string> Gui::Controls() {
    std::vector<std::string> names;
    for (const auto& [name, rect] : Current().controls) {
        names.push_back(name);
    }
    return names;
}

void Gui::MousePosition(float& x, float& y) {
    GuiInput::MousePosition(x, y);
}

void Gui::AddPass(const void* owner, Listener listener) {
    // An owner has one listener at most. Adding it again replaces the old one and moves it to the
    // end of the running order.
    RemovePass(owner);
    Current().passes.emplace_back(owner, std::move(listener));
}

void Gui::RemovePass(const void* owner) {
    std::erase_if(Current().passes, [owner](const auto& pass) { return pass.first == owner; });
}

void Gui::Pass() {
    State& state = Current();
    if (!state.renderer) {
        return;
    }
    const int width = Screen::WindowWidth();
    const int height = Screen::WindowHeight();
    // ImGui reads the fed size, time and input in NewFrame(), so this has to come first.
    GuiInput::Feed(width, height);
    ImGui::NewFrame();
    state.controls.clear();
    state.windows.clear();
    state.scrolls.clear();
    RunPasses();
    // Closes the ImGui frame and builds the draw data that Draw() takes below.
    ImGui::Render();
    const ImGuiIO& io = ImGui::GetIO();
    state.wantsMouse = io.WantCaptureMouse;
    state.textFieldHasKeyboard = io.WantTextInput;
    state.renderer->Draw(*ImGui::GetDrawData(), width, height);
}

void Gui::BeginArea(const char* id, const GuiRect& rect, bool boxed) {
    ImGui::SetNextWindowPos({rect.x, rect.y});
    ImGui::SetNextWindowSize({rect.width, rect.height});
    ImGui::SetNextWindowBgAlpha(boxed ? 0.85f : 0.0f);
    ImGui::Begin(id, nullptr, kAreaFlags | (boxed ? 0 : ImGuiWindowFlags_NoBackground));
    // Only a boxed area claims the pointer for PointerOverGui(); one without a background lets it
    // through to the scene.
    if (boxed) {
        Current().windows.push_back(rect);
    }
}

void Gui::BeginWindow(const char* id, const std::string& title, GuiRect& rect) {
    // Applied only when the window appears, so that later passes do not undo a drag. The size is
    // set anew in each pass.
    ImGui::SetNextWindowPos({rect.x, rect.y}, ImGuiCond_Appearing);
    ImGui::SetNextWindowSize({rect.width, rect.height});
    // ImGui takes the id from what follows "###" alone, so a title that changes from pass to pass
    // still names the same window and keeps its position.
    const std::string label = title + "###" + id;
    ImGui::Begin(label.c_str(), nullptr, kWindowFlags);
    const ImVec2 at = ImGui::GetWindowPos();
    rect.x = at.x;
    rect.y = at.y;
    Current().windows.push_back(rect);
}

void Gui::EndArea() {
    // ImGui wants End() after each Begin(), whatever Begin() returned, which is why its result is
    // not used above.
    ImGui::End();
}

bool Gui::Button(const std::string& caption, float width, float height) {
    const bool pressed = ImGui::Button(caption.c_str(), {width, height});
    Remember(caption);
    return pressed;
}

bool Gui::ColoredButton(const std::string& caption, const Color& textColor) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
    const bool pressed = Button(caption);
    ImGui::PopStyleColor();
    return pressed;
}

void Gui::Label(const std::string& text, const Color& color) {
    // The text goes in as an argument, not as the format, so a "%" in it is shown as it is.
    ImGui::TextColored(ToImGui(color), "%s", text.c_str());
}

bool Gui::TextField(const char* id, std::string& text, float width) {
    ImGui::SetNextItemWidth(width);
    const bool changed = ImGui::InputText(id, &text);
    Remember(id);
    return changed;
}

bool Gui::Toggle(const std::string& caption, bool& value) {
    const bool changed = ImGui::Checkbox(caption.c_str(), &value);
    Remember(caption);
    return changed;
}

bool Gui::Popup(const char* id, const std::vector<std::string>& items, int& index, float width) {
    if (width > 0) {
        ImGui::SetNextItemWidth(width);
    }
    // An index outside the list, such as -1 for no choice yet, shows an empty box and marks no
    // entry.
    const bool valid = index >= 0 && static_cast<size_t>(index) < items.size();
    const char* shown = valid ? items[static_cast<size_t>(index)].c_str() : "";
    bool changed = false;
    if (ImGui::BeginCombo(id, shown)) {
        for (size_t i = 0; i < items.size(); ++i) {
            const bool selected = static_cast<int>(i) == index;
            // Picking the entry that is already chosen closes the list but does not report a
            // change.
            if (ImGui::Selectable(items[i].c_str(), selected) && !selected) {
                index = static_cast<int>(i);
                changed = true;
            }
            // Entries are found as id and item: "size" with "Big" becomes "size/Big". They are
            // noted only while the list is open.
            Remember(std::string(id) + "/" + items[i]);
        }
        ImGui::EndCombo();
    }
    Remember(id);
    return changed;
}

bool Gui::Slider(const char* id, float& value, float min, float max, float width, float height) {
    // ImGui makes a frame as high as its text plus twice this padding: a height of 30 gives 8
    // above and below, and a height of 0 gives 3.
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {4, height > 0 ? height / 2 - 7 : 3});
    ImGui::SetNextItemWidth(width);
    // The empty format hides the number that ImGui would print on the slider.
    const bool changed = ImGui::SliderFloat(id, &value, min, max, "");
    ImGui::PopStyleVar();
    Remember(id);
    return changed;
}

bool Gui::Selectable(const std::string& caption, bool selected) {
    const bool clicked = ImGui::Selectable(caption.c_str(), selected);
    Remember(caption);
    return clicked;
}

bool Gui::Selectable(const std::string& caption, bool selected, const Color& textColor) {
    ImGui::PushStyleColor(ImGuiCol_Text, ToImGui(textColor));
    const bool clicked = Selectable(caption, selected);
    ImGui::PopStyleColor();
    return clicked;
}

void Gui::SameLine() {
    ImGui::SameLine();
}

void Gui::Space(float pixels) {
    ImGui::Dummy({0, pixels});
}

void Gui::Indent(float pixels) {
    if (pixels > 0) {
        ImGui::Dummy({pixels, 0});
        // Puts the next control beside the empty item, so it moves right by `pixels` plus ImGui's
        // own item spacing.
        ImGui::SameLine();
    }
}

void Gui::BeginScroll(const char* id, float height) {
    // Pushed although nothing is kept, so that EndScroll() pops the right entry when views are
    // nested.
    Current().scrolls.emplace_back(nullptr, 0);
    ImGui::BeginChild(id, {0, height}, true);
}

void Gui::BeginScroll(const char* id, Vec2& scroll, float height) {
    // Taken before BeginChild(), while the enclosing window is current, so the same id in two
    // windows gives two keys.
    const ImGuiID key = ImGui::GetID(id);
    const auto shown = Current().scrolled.find(key);
    // If the view stood at (0, 40) and the caller now passes (0, 0), it is moved to the top. If
    // the caller still passes (0, 40), nothing is forced and the wheel and bar are free to move
    // it.
    if (shown == Current().scrolled.end() || shown->second != scroll) {
        ImGui::SetNextWindowScroll({scroll.x, scroll.y});
    }
    // The address is kept until EndScroll() writes through it, so `scroll` has to live that long.
    Current().scrolls.emplace_back(&scroll, key);
    ImGui::BeginChild(id, {0, height}, true);
}

void Gui::EndScroll() {
    auto& scrolls = Current().scrolls;
    if (!scrolls.empty()) {
        // The scroll position is that of the current window, so it is read before EndChild()
        // leaves the view.
        if (Vec2* kept = scrolls.back().first) {
            *kept = Vec2(ImGui::GetScrollX(), ImGui::GetScrollY());
            Current().scrolled[scrolls.back().second] = *kept;
        }
        scrolls.pop_back();
    }
    ImGui::EndChild();
}

GuiRect Gui::LastRect() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

bool Gui::LastActive() {
    return ImGui::IsItemActive();
}

bool Gui::LastPressed(int button) {
    return ImGui::IsItemHovered() && ImGui::IsMouseClicked(button);
}

} // namespace engine
