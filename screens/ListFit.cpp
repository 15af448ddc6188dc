/*
 * Recomputes the scroll area's height at the start and in every late update, so it follows a view
 * that changes size.
 */
#include "screens/ListFit.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/UIRoot.h"

#include <algorithm>

namespace {

constexpr float kShortest = 0.3f;

} // namespace

void ListFit::Apply() {
    engine::ScrollArea* area = object().GetComponent<engine::ScrollArea>();
    engine::UIRoot* root = engine::UIRoot::For(transform());
    engine::Transform* group = transform().Parent();
    // The group's scale is a divisor below, so it must be above zero.
    if (!area || !root || !group || group->LocalScale().y <= 0) {
        return;
    }
    const float view = root->ViewSize().y / group->LocalScale().y;
    // A view of 2.2, a top at -0.5 and a margin of 0.3 give 1.4.
    const float height = std::max(kShortest, view + transform().LocalPosition().y - bottomMargin);
    if (area->size.y != height) {
        area->size.y = height;
    }
}
