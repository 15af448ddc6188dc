#pragma once
// A picture, from a texture or a texture loaded by path on first draw, faded by Alpha; drawn only
// while it overlaps its parent across.
#include "menus/SmartTexture2D.h"
#include "menus/legacy/GUIControl.h"

#include <memory>
#include <optional>

class GUITextureControl : public GUIControl {
public:
    using GUIControl::GUIControl;

    void OnUpdate(const engine::Rect& drawRect) override;
    void OnUpdate(const engine::Rect& drawRect, engine::Vec2 anchor) override;
    void OnDraw(const engine::Rect& drawRect) override;

    std::shared_ptr<engine::Texture> DrawTexture;
    std::optional<SmartTexture2D> DrawTex;
    float Alpha = 1;

private:
    engine::Rect m_PreviousDrawRect{-1, -1, -1, -1};
};
