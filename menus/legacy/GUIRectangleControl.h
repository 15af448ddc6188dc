/*
 * Declares a container control that takes over GUIControl's constructors and overrides update and
 * draw to place itself and pass both on to its children.
 */
#pragma once
// A rectangle that only holds other controls.
#include "engine/render/Texture.h"
#include "menus/legacy/GUIControl.h"

#include <memory>

class GUIRectangleControl : public GUIControl {
public:
    using GUIControl::GUIControl;

    void OnUpdate(const engine::Rect& drawRect) override;
    void OnUpdate(const engine::Rect& drawRect, engine::Vec2 anchor) override;
    void OnDraw(const engine::Rect& drawRect) override;

    std::shared_ptr<engine::Texture> m_DrawTexture;
};
