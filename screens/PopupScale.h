#pragma once
// The grow and shrink of the popups' holders: the holder's scale eases to its target over the
// popup's time, with the popup's own flag set while it does, so that its buttons wait.
//
//     co_await PopupScale::Tween(Holder, engine::Vec3(0), isAnimating);
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

class PopupScale {
public:
    // `animating` belongs to the popup that runs the routine, and so outlives it.
    static engine::Routine Tween(engine::Ref<engine::SceneObject> holder, engine::Vec3 to,
                                 bool& animating);
    // From nothing to `to`.
    static engine::Routine Grow(engine::Ref<engine::SceneObject> holder, engine::Vec3 to,
                                bool& animating);
};
