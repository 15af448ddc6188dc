#pragma once
// The older buttons' touch event: a click delivered to the object by name raises
// onTouchUpInside with this behaviour as the sender and no event arguments.
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

#include <functional>

class ButtonEventHandler;

// Arguments of a touch event; the touch-up carries none.
class ButtonEventArgs {};

using BtnEventHandle = std::function<void(ButtonEventHandler& sender, const ButtonEventArgs* args)>;

class ButtonEventHandler : public engine::Component {
public:
    engine::UiEvent<ButtonEventHandler&, const ButtonEventArgs*> onTouchUpInside;

    int Subscribe(BtnEventHandle handler) { return onTouchUpInside.Subscribe(std::move(handler)); }
    void Unsubscribe(int id) { onTouchUpInside.Unsubscribe(id); }
    void OnClick() { OnTouchUpInside(); }

protected:
    virtual void OnTouchUpInside();
};
