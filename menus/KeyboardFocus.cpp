/*
 * Moves a keyboard focus over the pressable buttons and marks it by scaling the button and hanging
 * a ring on it. Each update first drops a focus that can no longer be pressed, then acts on at
 * most one key. Stepping rebuilds the list of controls each time, so buttons that come and go need
 * no registration. Focus changes go through SetFocus, which keeps the stored scale, the enlarged
 * button and the ring in step.
 */
#include "menus/KeyboardFocus.h"

#include "engine/input/Input.h"
#include "engine/platform/KeyGestures.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/SpriteAtlas.h"
#include "engine/ui/UiControls.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace {

using engine::Input;
using engine::Key;

// Reading order: rows from the top of the screen down (its y grows upward), each left to right.
// Buttons whose centres lie closer than this many pixels in height share a row.
constexpr float kRowPixels = 24;
// A button about as high as it is wide is round, and gets the round ring.
constexpr float kRoundSlack = 0.15f;
constexpr const char* kRingAtlas = "UI/Common";

std::vector<engine::ControlView> InReadingOrder() {
    std::vector<engine::ControlView> controls;
    for (engine::ControlView& control : engine::UiControls::Controls()) {
        if (control.pressable) {
            controls.push_back(std::move(control));
        }
    }
    std::sort(controls.begin(), controls.end(), [](const auto& a, const auto& b) {
        const engine::Vec2 ca = a.screen.Center();
        const engine::Vec2 cb = b.screen.Center();
        if (std::abs(ca.y - cb.y) > kRowPixels) {
            return ca.y > cb.y;
        }
        return ca.x < cb.x;
    });
    return controls;
}

bool ShiftHeld() {
    return Input::GetKey(Key::LeftShift) || Input::GetKey(Key::RightShift);
}

} // namespace

std::string KeyboardFocus::FocusedName() const {
    const engine::Button* button = focused_.Get();
    // Empty too when the button is still referenced but can no longer be pressed.
    return button && FocusStillPressable() ? button->controlName : std::string();
}

void KeyboardFocus::Update() {
    // Done before the keys are read, so that Return cannot press a button that has just been
    // covered or hidden.
    if (focused_ && !FocusStillPressable()) {
        SetFocus(nullptr);
    }
    // In a run the arrows and Space are the rider's.
    const bool menuKeys = !engine::KeyGestures::Enabled();
    // The else chain gives Tab priority over the arrows, and those over pressing, when several go
    // down in one frame.
    if (Input::GetKeyDown(Key::Tab)) {
        Step(ShiftHeld() ? -1 : 1);
    } else if (menuKeys && (Input::GetKeyDown(Key::Down) || Input::GetKeyDown(Key::Right))) {
        Step(1);
    } else if (menuKeys && (Input::GetKeyDown(Key::Up) || Input::GetKeyDown(Key::Left))) {
        Step(-1);
    } else if (Input::GetKeyDown(Key::Return) || (menuKeys && Input::GetKeyDown(Key::Space))) {
        PressFocused();
    }
}

void KeyboardFocus::OnDisable() {
    SetFocus(nullptr);
}

void KeyboardFocus::Step(int by) {
    const std::vector<engine::ControlView> controls = InReadingOrder();
    if (controls.empty()) {
        SetFocus(nullptr);
        return;
    }
    const std::string current = FocusedName();
    const auto it = std::find_if(controls.begin(), controls.end(),
                                 [&](const auto& control) { return control.name == current; });
    const auto count = static_cast<long>(controls.size());
    // Used when the focus is not in the list: forward starts at the first button, backward at the
    // last.
    long index = by > 0 ? 0 : count - 1;
    if (it != controls.end()) {
        // Adding count keeps the remainder from going negative: of 5 buttons, stepping back from 0
        // gives (0 - 1 + 5) % 5 = 4.
        index = ((it - controls.begin()) + by + count) % count;
    }
    SetFocus(engine::UiControls::Find(controls[static_cast<size_t>(index)].name));
}

void KeyboardFocus::SetFocus(engine::Button* button) {
    if (engine::Button* old = focused_.Get()) {
        // Must come before the new scale is read. With a single button, Step focuses the same one
        // again, and without this its scale would grow from 1.12 to about 1.25.
        old->transform().SetLocalScale(focusedScale_);
    }
    focused_ = button;
    if (button) {
        focusedScale_ = button->transform().LocalScale();
        button->transform().SetLocalScale(focusedScale_ * FocusScale);
    }
    PlaceRing(button);
}

// The ring rides on the button, so that it follows the button's spring and slide; between
// focuses it waits, hidden, on this object.
void KeyboardFocus::PlaceRing(engine::Button* button) {
    if (!button) {
        if (engine::Sprite* ring = ring_.Get()) {
            ring->object().SetActive(false);
            // Taken off the button, so that the hidden ring does not stay among a screen's
            // children.
            ring->transform().SetParent(&transform(), false);
        }
        return;
    }
    engine::Sprite& ring = Ring();
    const engine::Rect area = button->HitRect();
    // A 200 x 100 button gets a margin of 10, so its ring is 220 x 120.
    const float margin = RingMargin * std::min(area.width, area.height);
    // 100 x 90 counts as round, since 10 is within 15; 200 x 100 does not, since 100 is over 30.
    const bool round =
        std::abs(area.width - area.height) <= kRoundSlack * std::max(area.width, area.height);
    ring.SetFrame(round ? "FocusRingRound" : "FocusRing");
    ring.SetMode(round ? engine::SpriteMode::Simple : engine::SpriteMode::Sliced);
    ring.SetSize({area.width + 2 * margin, area.height + 2 * margin});
    ring.SetDepth(button->HitDepth() + 1);
    ring.transform().SetParent(&button->transform(), false);
    // The ring may come from another button, so its place, turn and scale are all set again. At
    // local scale 1 it grows with the enlarged button.
    ring.transform().SetLocalPositionAndRotation(engine::Vec3(area.Center(), 0),
                                                 engine::Identity());
    ring.transform().SetLocalScale(engine::Vec3(1));
    ring.object().SetLayer(button->object().Layer());
    ring.object().SetActive(true);
}

// Makes the ring on first need and again if the tracked one is gone.
engine::Sprite& KeyboardFocus::Ring() {
    if (engine::Sprite* ring = ring_.Get()) {
        return *ring;
    }
    engine::SceneObject& object = engine::World::Get().Create("FocusRing", &transform());
    engine::Sprite& ring = object.AddComponent<engine::Sprite>();
    ring.SetAtlas(engine::SpriteAtlas::Load(kRingAtlas));
    ring_ = &ring;
    return ring;
}

// With nothing in focus the first press only shows where the focus starts.
void KeyboardFocus::PressFocused() {
    engine::Button* button = focused_.Get();
    if (!button) {
        Step(1);
        return;
    }
    // Clearing the focus first gives the button its own scale back before its click handlers run.
    // The local pointer is needed because focused_ is empty by then.
    SetFocus(nullptr);
    button->Click();
}

bool KeyboardFocus::FocusStillPressable() const {
    const engine::Button* button = focused_.Get();
    return button && engine::UiControls::IsPressable(*button);
}
