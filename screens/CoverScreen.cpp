/*
 * Scales a sprite by one factor for both axes, at start and again in each late update, so it
 * follows the view's size.
 */
#include "screens/CoverScreen.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

void CoverScreen::Apply() {
    engine::Sprite* sprite = object().GetComponent<engine::Sprite>();
    engine::UIRoot* root = engine::UIRoot::For(transform());
    if (!sprite || !root) {
        return;
    }
    const engine::Vec2 native = sprite->NativeSize();
    const engine::Vec2 view = root->ViewSize();
    if (native.x <= 0 || native.y <= 0) {
        return;
    }
    // The larger ratio wins: 100 by 200 in a 300 by 400 view gives 3 and 2, so 300 by 600.
    const float cover = std::max(view.x / native.x, view.y / native.y);
    if (sprite->Size() != native * cover) {
        sprite->SetSize(native * cover);
    }
}
