/*
 * Places itself within the given rectangle on each update, before its children update, and draws
 * nothing of its own.
 */
#include "menus/legacy/GUIRectangleControl.h"

void GUIRectangleControl::OnUpdate(const engine::Rect& drawRect) {
    OnUpdate(drawRect, Anchor);
}

void GUIRectangleControl::OnUpdate(const engine::Rect& drawRect, engine::Vec2 /*anchor*/) {
    m_DrawRectangle = Place(drawRect);
    UpdateChildren();
}

void GUIRectangleControl::OnDraw(const engine::Rect& /*drawRect*/) {
    DrawChildren();
}
