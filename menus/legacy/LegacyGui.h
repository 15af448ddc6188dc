#pragma once
// What the legacy controls draw with: buttons, labels, textures and a scroll view at rectangles
// in screen pixels (y from the top), over the engine's immediate-mode GUI. Pictures are left to
// the engine's GUI once it can draw them; until then a texture control places itself and draws
// nothing.
#include "engine/math/Bounds.h"
#include "engine/math/Color.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"

#include <memory>
#include <string>

// How a control's text looks.
struct GUIStyle {
    engine::Color textColor = engine::colors::kWhite;
};

class LegacyGui {
public:
    // True when the button was clicked in this pass.
    static bool Button(const engine::Rect& rect, const std::string& text, const GUIStyle& style);
    static void Label(const engine::Rect& rect, const std::string& text, const GUIStyle& style);
    static void DrawTexture(const engine::Rect& rect,
                            const std::shared_ptr<engine::Texture>& texture,
                            const engine::Color& tint);
    // Opens a view of `view` through `rect`; returns the scroll position to keep.
    static engine::Vec2 BeginScrollView(const engine::Rect& rect, engine::Vec2 scroll,
                                        const engine::Rect& view);
    static void EndScrollView();
    // The pointer in pixels from the top left, as the rectangles are.
    static engine::Vec2 MousePosition();
};
