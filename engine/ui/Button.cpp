/*
 * Drives a button's press look and its click. Press() and Release() set state and shade, while
 * Update() runs a damped spring that moves factor_ towards the pressed scale or 1 and multiplies
 * baseScale_ by it. springing_ lasts from a press until the spring has come to rest after the
 * release, and Update() does nothing outside that time. Click() stands apart and needs no press
 * first.
 */
#include "engine/ui/Button.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

#include <cmath>

namespace engine {

namespace {

constexpr float kStiffness = 1400.0f;
constexpr float kDamping = 40.0f; // about half of critical: a small bounce back
constexpr float kStep = 1.0f / 240.0f;
constexpr float kRest = 1e-4f;

std::function<void(std::string_view)>& SoundHook() {
    static std::function<void(std::string_view)> hook;
    return hook;
}

} // namespace

void Button::SetClickSoundHook(std::function<void(std::string_view)> hook) {
    SoundHook() = std::move(hook);
}

void Button::SetInteractable(bool interactable) {
    interactable_ = interactable;
    if (!interactable) {
        Release();
    }
    ApplyShade();
}

void Button::Click() {
    if (!interactable_ || !IsActiveAndEnabled()) {
        return;
    }
    if (!clickSound.empty() && SoundHook()) {
        SoundHook()(clickSound);
    }
    onClick.Invoke();
}

void Button::Press() {
    if (pressed_ || !interactable_) {
        return;
    }
    // A press during the bounce back keeps the old base: the scale at that moment is baseScale_ *
    // factor_, and taking it as the base would change the button's resting size.
    if (!springing_) {
        baseScale_ = transform().LocalScale();
    }
    pressed_ = true;
    springing_ = true;
    ApplyShade();
}

void Button::Release() {
    if (!pressed_) {
        return;
    }
    pressed_ = false;
    ApplyShade();
}

void Button::OnDisable() {
    Control::OnDisable();
    pressed_ = false;
    if (springing_) {
        springing_ = false;
        factor_ = 1.0f;
        velocity_ = 0;
        transform().SetLocalScale(baseScale_);
    }
    ApplyShade();
}

void Button::Update() {
    if (!springing_) {
        return;
    }
    // The look of a press does not wait for the game's time scale.
    float dt = std::min(Time::UnscaledDeltaTime(), Time::kMaxDeltaTime);
    // Short steps keep the stiff spring stable on slow frames: 0.01 s runs as two steps of 1/240 s
    // and a last one of about 0.0017 s.
    while (dt > 0) {
        StepSpring(std::min(dt, kStep));
        dt -= kStep;
    }
    const float target = pressed_ ? pressedScale : 1.0f;
    // Both must be small, since a bounce passes through 1 while still moving fast. A held button
    // stays in the spring, so baseScale_ remains in use until it is released.
    if (!pressed_ && std::abs(factor_ - target) < kRest && std::abs(velocity_) < kRest * 10) {
        factor_ = 1.0f;
        velocity_ = 0;
        springing_ = false;
    }
    transform().SetLocalScale(baseScale_ * factor_);
}

void Button::StepSpring(float dt) {
    const float target = pressed_ ? pressedScale : 1.0f;
    // The new velocity, not the old, moves the factor, which keeps the spring steadier. Going from
    // 1 towards 0.92, a first step of 1/240 s gives a velocity of about -0.47 and a factor of
    // about 0.998.
    velocity_ += (kStiffness * (target - factor_) - kDamping * velocity_) * dt;
    factor_ += velocity_ * dt;
}

void Button::ApplyShade() {
    const float shade = !interactable_ ? disabledShade : pressed_ ? pressedShade : 1.0f;
    for (Widget* w : object().GetComponentsInChildren<Widget>(true)) {
        w->SetShade(shade);
    }
}

} // namespace engine
