#pragma once
// The screens' buttons by keyboard, for a desktop without touch or mouse: Tab and Shift+Tab step
// through the buttons that can be pressed now, in reading order; outside a run the arrows step
// too. Return presses the button in focus, as would Space outside a run (in a run the arrows and
// Space are the rider's gestures). The button in focus stands a little larger inside a gold ring.
// One per scene, on the screen manager's object.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"

#include <string>

namespace engine {
class Button;
class Sprite;
} // namespace engine

class KeyboardFocus : public engine::Component {
public:
    static constexpr float FocusScale = 1.12f;
    // How far the ring stands out round its button, as a share of the button's shorter side.
    static constexpr float RingMargin = 0.1f;

    // The control name of the button in focus, or empty.
    std::string FocusedName() const;

protected:
    void Update() override;
    void OnDisable() override;

private:
    void Step(int by);
    void SetFocus(engine::Button* button);
    void PressFocused();
    bool FocusStillPressable() const;
    void PlaceRing(engine::Button* button);
    engine::Sprite& Ring();

    engine::Ref<engine::Button> focused_;
    engine::Vec3 focusedScale_{1};
    engine::Ref<engine::Sprite> ring_;
};
