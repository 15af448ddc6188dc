/*
 * Keeps one fade per object: Begin finds or adds the component, sets both ends and restarts the
 * clock, then Update samples by elapsed time and disables the component at the end.
 */
#include "run/legacy/TweenTKAlpha.h"

#include "engine/scene/Time.h"

void TweenTKAlpha::Awake() {
    spr = object().GetComponent<engine::Sprite>();
    if (engine::Sprite* sprite = spr.Get()) {
        c = sprite->GetColor();
        return;
    }
    // Looked up only when there is no sprite, so an object with both fades its sprite alone.
    lbl = object().GetComponent<engine::TextMesh>();
    if (engine::TextMesh* text = lbl.Get()) {
        c = text->GetColor();
    }
}

void TweenTKAlpha::SetAlpha(float value) {
    c.a = value;
    if (engine::Sprite* sprite = spr.Get()) {
        sprite->SetColor(c);
    }
    if (engine::TextMesh* text = lbl.Get()) {
        text->SetColor(c);
    }
}

void TweenTKAlpha::OnUpdate(float factor, bool /*finished*/) {
    SetAlpha(from + engine::Clamp01(factor) * (to - from));
}

TweenTKAlpha& TweenTKAlpha::Begin(engine::SceneObject& object, float duration, float alpha) {
    auto* tween = object.GetComponent<TweenTKAlpha>();
    if (!tween) {
        tween = &object.AddComponent<TweenTKAlpha>();
    }
    return Begin(object, duration, tween->alpha(), alpha);
}

TweenTKAlpha& TweenTKAlpha::Begin(engine::SceneObject& object, float duration, float from,
                                  float to) {
    auto* tween = object.GetComponent<TweenTKAlpha>();
    if (!tween) {
        tween = &object.AddComponent<TweenTKAlpha>();
    }
    // Both ends must be set before Restart, which applies a sample at once.
    tween->from = from;
    tween->to = to;
    tween->Restart(duration);
    return *tween;
}

void TweenTKAlpha::Restart(float seconds) {
    duration = seconds;
    m_Elapsed = 0;
    if (seconds <= 0) {
        OnUpdate(1, true);
        SetEnabled(false);
        return;
    }
    OnUpdate(0, false);
    SetEnabled(true);
}

void TweenTKAlpha::Update() {
    m_Elapsed += engine::Time::DeltaTime();
    const bool finished = m_Elapsed >= duration;
    // Halfway through a 0.3 second fade from 1 to 0 the factor is 0.5 and so is the alpha; a late
    // frame's factor above 1 is clamped, so the fade ends at `to`.
    OnUpdate(duration > 0 ? m_Elapsed / duration : 1.0f, finished);
    if (finished) {
        SetEnabled(false);
    }
}
