/*
 * Flips a toggle's state when the Button on its object is clicked and shows the graphic that
 * matches. Clicks and callers both go through SetOn, which switches off the group's other toggles
 * before it refreshes the graphics and tells onChanged.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/World.h"
#include "engine/ui/Button.h"

namespace engine {

void Toggle::Awake() {
    Button* button = object().GetComponent<Button>();
    if (!button) {
        button = &object().AddComponent<Button>();
    }
    button_ = button;
    subscription_ = button->onClick.Subscribe([this] { Clicked(); });
    ShowState();
}

void Toggle::OnDestroy() {
    if (Button* button = button_.Get()) {
        button->onClick.Unsubscribe(subscription_);
    }
}

void Toggle::Clicked() {
    if (on_ && group != 0 && !allowSwitchOff) {
        return;
    }
    SetOn(!on_);
}

void Toggle::SetOn(bool on, bool notify) {
    if (on == on_) {
        return;
    }
    // Set before the others are switched off, so that their handlers already see this toggle on.
    on_ = on;
    if (on_ && group != 0) {
        SwitchOffOthers(notify);
    }
    ShowState();
    if (notify) {
        onChanged.Invoke(on_);
    }
}

void Toggle::SwitchOffOthers(bool notify) {
    for (Toggle* other : World::Get().FindObjectsOfType<Toggle>(true)) {
        if (other != this && other->group == group && other->on_) {
            other->SetOn(false, notify);
        }
    }
}

void Toggle::ShowState() {
    if (SceneObject* shown = onGraphic.Get()) {
        shown->SetActive(on_);
    }
    if (SceneObject* shown = offGraphic.Get()) {
        shown->SetActive(!on_);
    }
}

} // namespace engine
