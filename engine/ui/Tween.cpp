/*
 * Drives one property of an object from its value when the motion begins to a target, as a
 * component kept on that object. The static starters all go through Begin, which reuses the
 * component of the same kind or adds one, and then resets it. Update counts time, reads the start
 * value once the delay is over and writes an eased blend until Complete switches the component
 * off. Values of every kind travel as a Vec4, so Read and Write must agree on its layout.
 */
#include "engine/ui/Tween.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Widget.h"

namespace engine {

namespace {

// Quat's constructor takes w first, while the Vec4 keeps it last.
Quat ToQuat(Vec4 v) {
    return Quat(v.w, v.x, v.y, v.z);
}
Vec4 FromQuat(Quat q) {
    return {q.x, q.y, q.z, q.w};
}

} // namespace

Tween& Tween::Position(SceneObject& object, Vec3 to, float seconds, Ease ease) {
    return Begin(object, TweenKind::Position, Vec4(to, 0), seconds, ease);
}

Tween& Tween::Scale(SceneObject& object, Vec3 to, float seconds, Ease ease) {
    return Begin(object, TweenKind::Scale, Vec4(to, 0), seconds, ease);
}

Tween& Tween::Rotation(SceneObject& object, Vec3 to, float seconds, Ease ease) {
    return Begin(object, TweenKind::Rotation, FromQuat(Euler(to)), seconds, ease);
}

Tween& Tween::Alpha(SceneObject& object, float to, float seconds, Ease ease) {
    return Begin(object, TweenKind::Alpha, Vec4(to, 0, 0, 0), seconds, ease);
}

Tween& Tween::ColorTo(SceneObject& object, Color to, float seconds, Ease ease) {
    return Begin(object, TweenKind::Color, to.ToVec4(), seconds, ease);
}

Tween* Tween::Find(const SceneObject& object, TweenKind kind) {
    for (Tween* t : object.GetComponents<Tween>()) {
        if (t->kind_ == kind) {
            return t;
        }
    }
    return nullptr;
}

void Tween::StopAll(SceneObject& object) {
    for (Tween* t : object.GetComponents<Tween>()) {
        t->Stop();
    }
}

// Resets the delay, time scale and callback too, so options chained onto an earlier run do not
// carry over.
Tween& Tween::Begin(SceneObject& object, TweenKind kind, Vec4 to, float seconds, Ease ease) {
    Tween* tween = Find(object, kind);
    if (!tween) {
        tween = &object.AddComponent<Tween>();
        tween->kind_ = kind;
    }
    tween->to_ = to;
    tween->duration_ = std::max(0.0f, seconds);
    tween->delay_ = 0;
    tween->elapsed_ = 0;
    tween->ease_ = ease;
    tween->ignoreTimeScale_ = false;
    tween->onComplete_ = nullptr;
    tween->running_ = true;
    // Makes the next Update read from_ afresh, so a restart in mid-motion goes on from where the
    // property is then.
    tween->begun_ = false;
    tween->SetEnabled(true);
    return *tween;
}

Tween& Tween::SetDelay(float seconds) {
    delay_ = std::max(0.0f, seconds);
    return *this;
}

Tween& Tween::SetIgnoreTimeScale(bool ignore) {
    ignoreTimeScale_ = ignore;
    return *this;
}

Tween& Tween::SetEase(Ease ease) {
    ease_ = ease;
    return *this;
}

Tween& Tween::OnComplete(std::function<void()> callback) {
    onComplete_ = std::move(callback);
    return *this;
}

void Tween::Stop(bool finish) {
    if (!running_) {
        return;
    }
    if (finish) {
        // Write blends from from_, which has not been read yet if the delay is still running.
        if (!begun_) {
            from_ = Read();
        }
        Write(1);
        Complete();
        return;
    }
    running_ = false;
    onComplete_ = nullptr;
    SetEnabled(false);
}

// Only the kind is copied: Find then matches this component on the copied object, and Begin reuses
// it instead of adding a second.
std::unique_ptr<Component> Tween::Clone() const {
    auto copy = std::make_unique<Tween>();
    copy->kind_ = kind_;
    copy->SetEnabled(false);
    return copy;
}

void Tween::Update() {
    if (!running_) {
        return;
    }
    elapsed_ += ignoreTimeScale_ ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    if (elapsed_ < delay_) {
        return;
    }
    if (!begun_) {
        // From wherever the property is when the motion begins, after the delay.
        from_ = Read();
        begun_ = true;
    }
    // A zero duration gives 1 and avoids the division. With a delay of 0.1 and a duration of 0.25,
    // an elapsed 0.225 gives 0.5; a late frame at 0.4 gives 1.2, which is clamped for the easing
    // and completes the tween.
    const float t = duration_ > 0 ? (elapsed_ - delay_) / duration_ : 1.0f;
    Write(Evaluate(ease_, std::min(t, 1.0f)));
    if (t >= 1.0f) {
        Complete();
    }
}

void Tween::Complete() {
    // Switched off before the callback runs: done afterwards, it would halt a tween the callback
    // had just started on this component.
    running_ = false;
    SetEnabled(false);
    // The callback may start another tween of this kind here, which reuses this component.
    auto callback = std::move(onComplete_);
    onComplete_ = nullptr;
    if (callback) {
        callback();
    }
}

Vec4 Tween::Read() const {
    Transform& t = transform();
    switch (kind_) {
    case TweenKind::Position:
        return Vec4(t.LocalPosition(), 0);
    case TweenKind::Scale:
        return Vec4(t.LocalScale(), 0);
    case TweenKind::Rotation:
        return FromQuat(t.LocalRotation());
    // The start comes from a single widget, while Write gives all of them the same fade.
    case TweenKind::Alpha: {
        const Widget* w = object().GetComponentInChildren<Widget>(true);
        return Vec4(w ? w->Fade() : 1.0f, 0, 0, 0);
    }
    case TweenKind::Color: {
        const Widget* w = object().GetComponent<Widget>();
        return w ? w->GetColor().ToVec4() : Vec4(1);
    }
    }
    return Vec4(0);
}

void Tween::Write(float e) {
    Transform& t = transform();
    const Vec4 v = from_ + (to_ - from_) * e;
    switch (kind_) {
    case TweenKind::Position:
        t.SetLocalPosition(Vec3(v));
        break;
    case TweenKind::Scale:
        t.SetLocalScale(Vec3(v));
        break;
    case TweenKind::Rotation:
        // Slerp keeps the rotation at unit length, which the componentwise mix in v would not.
        t.SetLocalRotation(glm::slerp(ToQuat(from_), ToQuat(to_), e));
        break;
    case TweenKind::Alpha:
        for (Widget* w : object().GetComponentsInChildren<Widget>(true)) {
            w->SetFade(v.x);
        }
        break;
    case TweenKind::Color:
        if (Widget* w = object().GetComponent<Widget>()) {
            w->SetColor({v.x, v.y, v.z, v.w});
        }
        break;
    }
}

} // namespace engine
