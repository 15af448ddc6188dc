/*
 * Applies the fixed design height to the UI root on the same object, if any.
 */
#include "menus/UIResolutionManager.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/UIRoot.h"

void UIResolutionManager::Awake() {
    object().SetActive(true);
    if (engine::UIRoot* root = object().GetComponent<engine::UIRoot>()) {
        root->manualHeight = ManualHeight;
    }
}
