/*
 * Places a picture when the parent's rectangle changes and hands it to LegacyGui with its opacity.
 * Unlike the draw, placing does not depend on the control being active. The children are updated
 * and drawn in either case.
 */
#include "menus/legacy/GUITextureControl.h"

#include "menus/legacy/GUILabelControl.h"
#include "menus/legacy/LegacyGui.h"

void GUITextureControl::OnUpdate(const engine::Rect& drawRect) {
    OnUpdate(drawRect, Anchor);
}

void GUITextureControl::OnUpdate(const engine::Rect& drawRect, engine::Vec2 /*anchor*/) {
    const engine::Rect& p = m_PreviousDrawRect;
    if (p.x != drawRect.x || p.y != drawRect.y || p.width != drawRect.width ||
        p.height != drawRect.height) {
        m_DrawRectangle = Place(drawRect);
        m_PreviousDrawRect = drawRect;
    }
    UpdateChildren();
}

void GUITextureControl::OnDraw(const engine::Rect& drawRect) {
    if (Active() && OverlapsAcross(m_DrawRectangle, drawRect)) {
        // DrawTex wins over DrawTexture when both are set, and is asked for its texture only once
        // the picture is to be drawn.
        const std::shared_ptr<engine::Texture>& picture =
            DrawTex ? DrawTex->Texture() : DrawTexture;
        // White leaves the picture's own colours alone, so only Alpha has an effect.
        const engine::Color tint{1, 1, 1, Alpha};
        LegacyGui::DrawTexture(m_DrawRectangle, picture, tint);
    }
    DrawChildren();
}
