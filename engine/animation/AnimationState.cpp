/*
 * Keeps the clock and the weight fade of one clip. Step moves time and raises flags that last
 * until the next step, StepFade moves the weight, and SampleTime turns the time into a place on
 * the curves. Animation reads the flags to start queued clips and retire finished ones.
 */
#include "engine/animation/AnimationState.h"

#include <cmath>

namespace engine {

AnimationState::AnimationState(std::shared_ptr<const AnimationClip> clip)
    : clip_(std::move(clip)) {}

float AnimationState::Length() const {
    const float length = clip_->length;
    return std::isfinite(length) && length > 0 ? length : 0.0f;
}

float AnimationState::NormalizedTime() const {
    return Length() > 0 ? time / Length() : 0.0f;
}

void AnimationState::SetNormalizedTime(float normalized) {
    time = normalized * Length();
}

WrapMode AnimationState::EffectiveWrapMode() const {
    if (wrapMode != WrapMode::Default) {
        return wrapMode;
    }
    return clip_->wrapMode != WrapMode::Default ? clip_->wrapMode : WrapMode::Once;
}

void AnimationState::Step(float deltaTime) {
    ended_ = cycleDone_ = false;
    const float length = Length();
    time += speed * deltaTime;
    if (!std::isfinite(time)) {
        time = 0;
    }
    switch (EffectiveWrapMode()) {
    case WrapMode::Loop:
        // Tested before wrapping, which would hide it: with length 2, a time of 2.1 ends the cycle
        // and becomes 0.1.
        cycleDone_ = time < 0 || time >= length;
        time = Repeat(time, length);
        break;
    case WrapMode::PingPong:
        // A cycle is the way there and back, hence twice the length.
        cycleDone_ = time < 0 || time >= 2 * length;
        time = Repeat(time, 2 * length);
        break;
    case WrapMode::ClampForever:
        cycleDone_ = (speed > 0 && time >= length) || (speed < 0 && time <= 0);
        time = std::clamp(time, 0.0f, length);
        break;
    case WrapMode::Once:
    case WrapMode::Default:
        // The sign of speed picks the end that counts, so a clip held at speed 0 does not finish.
        ended_ = cycleDone_ = (speed > 0 && time >= length) || (speed < 0 && time <= 0);
        time = std::clamp(time, 0.0f, length);
        break;
    }
}

bool AnimationState::StepFade(float deltaTime) {
    if (!fading_) {
        return false;
    }
    weight = MoveTowards(weight, fadeTarget_, fadeRate_ * deltaTime);
    if (weight != fadeTarget_) {
        return false;
    }
    fading_ = false;
    return stopAtFadeEnd_;
}

void AnimationState::FadeTo(float target, float fadeLength, bool stopAtEnd) {
    fadeTarget_ = target;
    // The rate spreads the remaining distance over the whole fade: from 0.4 to 1 in 0.3 s is 2 a
    // second. fadeLength must be above 0, which CrossFade ensures.
    fadeRate_ = std::abs(target - weight) / fadeLength;
    fading_ = true;
    stopAtFadeEnd_ = stopAtEnd;
}

void AnimationState::Rewind() {
    time = speed < 0 ? Length() : 0.0f;
}

bool AnimationState::AtEnd() const {
    const WrapMode mode = EffectiveWrapMode();
    if (mode != WrapMode::Once && mode != WrapMode::ClampForever) {
        return false;
    }
    return speed < 0 ? time <= 0 : time >= Length();
}

float AnimationState::SampleTime() const {
    const float length = Length();
    switch (EffectiveWrapMode()) {
    case WrapMode::Loop:
        // Callers may set time to anything between steps, so it is brought into range again here.
        return Repeat(time, length);
    case WrapMode::PingPong:
        // The second half runs backwards: with length 2, a time of 3 reads the curves at 1.
        return PingPong(time, length);
    default:
        return std::clamp(time, 0.0f, length);
    }
}

void AnimationState::SetClip(std::shared_ptr<const AnimationClip> clip) {
    clip_ = std::move(clip);
    // Channels match the old clip's curves one for one, so they cannot serve the new one.
    curveChannels_.clear();
    bound_ = false;
}

} // namespace engine
