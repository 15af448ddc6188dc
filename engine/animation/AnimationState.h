#pragma once
// How one clip plays on an Animation: its time, speed, weight and wrap mode. Callers change the
// public fields freely; a speed of 0 holds the clip where it is, a negative speed plays it back.
//
//     AnimationState* jump = animation["Jump"];
//     if (jump) { jump->speed = 1.5f; }
#include "engine/animation/AnimationClip.h"

#include <memory>
#include <string>
#include <vector>

namespace engine {

class AnimationState {
public:
    explicit AnimationState(std::shared_ptr<const AnimationClip> clip);

    const std::string& Name() const { return clip_->name; }
    const std::shared_ptr<const AnimationClip>& Clip() const { return clip_; }
    // Seconds; 0 for a clip whose length is not a positive number.
    float Length() const;
    // Time in lengths of the clip; a loop keeps it in [0, 1), a ping-pong in [0, 2).
    float NormalizedTime() const;
    void SetNormalizedTime(float normalized);
    // The wrap mode in force: the state's own, else the clip's, else Once.
    WrapMode EffectiveWrapMode() const;

    float time = 0; // seconds
    float speed = 1;
    float weight = 1;
    bool enabled = false; // playing
    WrapMode wrapMode = WrapMode::Default;

private:
    friend class Animation;

    // Moves time on by `deltaTime` of the frame and notes whether an end or a cycle was reached.
    void Step(float deltaTime);
    // Moves a fade on; true when it has finished a fade that ends by stopping the clip.
    bool StepFade(float deltaTime);
    void FadeTo(float target, float fadeLength, bool stopAtEnd);
    void CancelFade() { fading_ = false; }
    // The start for its direction of play: 0 forwards, the end backwards.
    void Rewind();
    // Whether a clip that does not repeat stands at the end of its direction of play.
    bool AtEnd() const;
    // The time at which the curves are read.
    float SampleTime() const;
    void SetClip(std::shared_ptr<const AnimationClip> clip);

    std::shared_ptr<const AnimationClip> clip_;
    float fadeTarget_ = 0;
    float fadeRate_ = 0; // weight a second
    bool fading_ = false;
    bool stopAtFadeEnd_ = false;
    bool ended_ = false;     // a clip played once reached its end in this step
    bool fadedOut_ = false;  // a fade out finished in this step
    bool cycleDone_ = false; // the clip reached its end, or a repeat began, in this step
    // The blender's channel of each curve, or -1 for a curve that moves nothing.
    std::vector<int> curveChannels_;
    bool bound_ = false;
};

} // namespace engine
