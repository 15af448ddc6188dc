/*
 * Starts the eased scale and waits out the same PopupScaleTime, holding the caller's flag true
 * meanwhile; without a holder the wait still runs.
 */
#include "screens/PopupScale.h"

#include "core/QLUtility.h"
#include "menus/IMenu.h"

engine::Routine PopupScale::Tween(engine::Ref<engine::SceneObject> holder, engine::Vec3 to,
                                  bool& animating) {
    animating = true;
    if (engine::SceneObject* h = holder.Get()) {
        QLUtility::TweenScaleEaseInOut(*h, IMenu::PopupScaleTime, to);
    }
    co_await engine::WaitForSeconds(IMenu::PopupScaleTime);
    animating = false;
}

engine::Routine PopupScale::Grow(engine::Ref<engine::SceneObject> holder, engine::Vec3 to,
                                 bool& animating) {
    // Not a coroutine, so the zero scale applies at the call itself.
    if (engine::SceneObject* h = holder.Get()) {
        h->transform().SetLocalScale(engine::Vec3(0));
    }
    return Tween(holder, to, animating);
}
