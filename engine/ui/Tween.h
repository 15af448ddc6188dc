#pragma once
// Moves one property of an object from where it is to a target over time: local position,
// local scale, local rotation, the alpha of every widget below it, or its widget's colour. A
// tween of a kind replaces the running one of that kind on the same object.
//
//     Tween::Scale(panel, Vec3(1), 0.25f, Ease::BounceOut).SetDelay(0.1f).OnComplete([] { ... });
//     Tween::Alpha(panel, 0, 0.2f).SetIgnoreTimeScale(true);
#include "engine/math/Color.h"
#include "engine/math/Easing.h"
#include "engine/scene/Component.h"

#include <functional>

namespace engine {

class SceneObject;

enum class TweenKind { Position, Scale, Rotation, Alpha, Color };

class Tween : public Component {
public:
    static Tween& Position(SceneObject& object, Vec3 to, float seconds, Ease ease = Ease::EaseOut);
    static Tween& Scale(SceneObject& object, Vec3 to, float seconds, Ease ease = Ease::EaseOut);
    // To Euler angles, degrees.
    static Tween& Rotation(SceneObject& object, Vec3 to, float seconds, Ease ease = Ease::EaseOut);
    static Tween& Alpha(SceneObject& object, float to, float seconds, Ease ease = Ease::EaseOut);
    static Tween& ColorTo(SceneObject& object, Color to, float seconds, Ease ease = Ease::EaseOut);
    // The object's tween of that kind, running or not, or null.
    static Tween* Find(const SceneObject& object, TweenKind kind);
    static void StopAll(SceneObject& object);

    Tween& SetDelay(float seconds);
    Tween& SetIgnoreTimeScale(bool ignore);
    Tween& SetEase(Ease ease);
    // Runs once the target is reached; not when stopped or replaced.
    Tween& OnComplete(std::function<void()> callback);

    TweenKind Kind() const { return kind_; }
    bool IsRunning() const { return running_; }
    float Duration() const { return duration_; }
    // Stops where it is; with `finish`, jumps to the target and completes.
    void Stop(bool finish = false);

    // A copy, for a copied object, sits stopped.
    std::unique_ptr<Component> Clone() const override;

protected:
    void Update() override;

private:
    static Tween& Begin(SceneObject& object, TweenKind kind, Vec4 to, float seconds, Ease ease);
    Vec4 Read() const;
    void Write(float t);
    void Complete();

    TweenKind kind_ = TweenKind::Position;
    Vec4 from_{0};
    Vec4 to_{0};
    float duration_ = 0;
    float delay_ = 0;
    float elapsed_ = 0;
    Ease ease_ = Ease::EaseOut;
    bool ignoreTimeScale_ = false;
    bool running_ = false;
    bool begun_ = false;
    std::function<void()> onComplete_;
};

} // namespace engine
