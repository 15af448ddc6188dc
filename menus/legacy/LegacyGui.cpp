/*
 * Wraps each legacy drawing call in an area of the engine's GUI. Buttons and labels open and close
 * their area within one call, while a scroll view leaves its area open until EndScrollView. Before
 * the GUI is initialized these calls do nothing, and a button reports no click.
 */
#include "menus/legacy/LegacyGui.h"

#include "engine/gui/Gui.h"

#include <fmt/format.h>

namespace {

engine::GuiRect ToGui(const engine::Rect& rect) {
    return {rect.x, rect.y, rect.width, rect.height};
}

// Each control draws in a borderless area of its own, named for where it stands.
std::string AreaId(const engine::Rect& rect, const char* kind) {
    // The kind keeps a button and a label at the same rectangle apart. As the numbers are part of
    // the id, a control that moves gets a new one.
    return fmt::format("{}@{},{},{},{}", kind, rect.x, rect.y, rect.width, rect.height);
}

} // namespace

bool LegacyGui::Button(const engine::Rect& rect, const std::string& text, const GUIStyle& style) {
    if (!engine::Gui::IsInitialized()) {
        return false;
    }
    const std::string id = AreaId(rect, "button");
    engine::Gui::BeginArea(id.c_str(), ToGui(rect), false);
    // The click is kept in a variable because the area has to be closed before returning.
    const bool clicked = engine::Gui::ColoredButton(text, style.textColor);
    engine::Gui::EndArea();
    return clicked;
}

void LegacyGui::Label(const engine::Rect& rect, const std::string& text, const GUIStyle& style) {
    if (!engine::Gui::IsInitialized()) {
        return;
    }
    const std::string id = AreaId(rect, "label");
    engine::Gui::BeginArea(id.c_str(), ToGui(rect), false);
    engine::Gui::Label(text, style.textColor);
    engine::Gui::EndArea();
}

void LegacyGui::DrawTexture(const engine::Rect& /*rect*/,
                            const std::shared_ptr<engine::Texture>& /*texture*/,
                            const engine::Color& /*tint*/) {}

engine::Vec2 LegacyGui::BeginScrollView(const engine::Rect& rect, engine::Vec2 scroll,
                                        const engine::Rect& /*view*/) {
    if (engine::Gui::IsInitialized()) {
        const std::string id = AreaId(rect, "scroll");
        // The scroll region sits inside the area and shares its id and height. The caller's
        // position is returned unchanged, with or without the GUI.
        engine::Gui::BeginArea(id.c_str(), ToGui(rect), false);
        engine::Gui::BeginScroll(id.c_str(), rect.height);
    }
    return scroll;
}

void LegacyGui::EndScrollView() {
    if (engine::Gui::IsInitialized()) {
        // Closes in the reverse order of BeginScrollView: the inner scroll region first, then the
        // area around it.
        engine::Gui::EndScroll();
        engine::Gui::EndArea();
    }
}

engine::Vec2 LegacyGui::MousePosition() {
    float x = 0;
    float y = 0;
    engine::Gui::MousePosition(x, y);
    return {x, y};
}
