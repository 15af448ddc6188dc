/*
 * Runs a set of clip states and blends the enabled ones into one pose on the object's transforms.
 * OnEnable and OnDisable keep the component in a shared registry, which AdvanceAll walks. Advance
 * steps times and fades, starts a queued clip if one is due, applies the pose and only then
 * retires finished states. current_ and queue_ point into states_, and each state's channels index
 * blender_, so copying, replacing a clip or rebinding has to keep these in step.
 */
#include "engine/animation/Animation.h"

#include "engine/animation/CurveSampling.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

namespace {

std::vector<Animation*>& Registry() {
    // Built on first use, so it does not depend on the order in which statics are initialised. The
    // pointers are not owned.
    static std::vector<Animation*> playing;
    return playing;
}

} // namespace

Animation::Animation(const Animation& other)
    : Copyable<Animation>(other)
    , clip(other.clip)
    , playAutomatically(other.playAutomatically)
    , states_(other.states_) {
    // The copied pointers would still refer to the other object's states, so each is translated by
    // position: &other.states_[1] becomes &states_[1], and null stays null.
    const auto counterpart = [&](const AnimationState* state) {
        for (size_t i = 0; i < other.states_.size(); ++i) {
            if (&other.states_[i] == state) {
                return &states_[i];
            }
        }
        return static_cast<AnimationState*>(nullptr);
    };
    current_ = counterpart(other.current_);
    for (const AnimationState* queued : other.queue_) {
        queue_.push_back(counterpart(queued));
    }
    for (AnimationState& state : states_) {
        // Setting the same clip again drops the copied channels, which index the other object's
        // blender; the first pose here binds afresh.
        state.SetClip(state.Clip());
    }
}

AnimationState* Animation::AddClip(AnimationClip newClip) {
    return AddClip(std::make_shared<const AnimationClip>(std::move(newClip)));
}

AnimationState* Animation::AddClip(std::shared_ptr<const AnimationClip> newClip) {
    if (!newClip || newClip->name.empty()) {
        Log::Error("Animation: AddClip() - a clip without a name cannot be played");
        return nullptr;
    }
    if (!clip) {
        clip = newClip;
    }
    if (AnimationState* existing = State(newClip->name)) {
        // Replacing keeps the state object, so handed-out pointers, its time, speed and weight,
        // and any queue entry stay valid. Only the binding is lost.
        existing->SetClip(std::move(newClip));
        return existing;
    }
    return &states_.emplace_back(std::move(newClip));
}

std::shared_ptr<const AnimationClip> Animation::GetClip(std::string_view name) const {
    const AnimationState* state = State(name);
    return state ? state->Clip() : nullptr;
}

int Animation::IndexOf(std::string_view name) const {
    for (size_t i = 0; i < states_.size(); ++i) {
        if (states_[i].Name() == name) {
            return static_cast<int>(i);
        }
    }
    return -1;
}

AnimationState* Animation::State(std::string_view name) {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

const AnimationState* Animation::State(std::string_view name) const {
    const int index = IndexOf(name);
    return index < 0 ? nullptr : &states_[static_cast<size_t>(index)];
}

AnimationState* Animation::Find(std::string_view name, const char* caller) {
    AnimationState* state = State(name);
    if (!state) {
        Log::Warning("Animation: {}() - '{}' has no clip '{}'", caller,
                     HasOwner() ? object().Name() : std::string("(none)"), name);
    }
    return state;
}

bool Animation::Play() {
    if (!clip) {
        Log::Warning("Animation: Play() - no default clip");
        return false;
    }
    // The public clip field can be set without AddClip, so it may have no state yet. If a state of
    // that name exists, that state's clip is the one played.
    if (!State(clip->name)) {
        AddClip(clip);
    }
    return Play(clip->name);
}

bool Animation::Play(std::string_view name) {
    AnimationState* state = Find(name, "Play");
    if (!state) {
        return false;
    }
    // Cleared only after the lookup, so an unknown name leaves the current playback and the queue
    // alone.
    queue_.clear();
    StartState(*state);
    return true;
}

void Animation::StartState(AnimationState& state) {
    for (AnimationState& other : states_) {
        if (&other != &state && other.enabled) {
            StopState(other);
        }
    }
    // A clip that has run to its end starts over; one still under way goes on.
    if ((!state.enabled || state.ended_) && state.AtEnd()) {
        state.Rewind();
    }
    state.enabled = true;
    state.weight = 1;
    // A queued start happens inside Advance, after these flags may have been set for this very
    // state. Left set, they would make FinishEndedStates switch the clip off again in the same
    // frame.
    state.ended_ = state.fadedOut_ = false;
    state.CancelFade();
    current_ = &state;
}

// current_ may go on pointing at the stopped state, so code that reads it must check enabled too.
void Animation::StopState(AnimationState& state) {
    state.enabled = false;
    state.ended_ = state.fadedOut_ = false;
    state.CancelFade();
    state.Rewind();
}

bool Animation::CrossFade(std::string_view name, float fadeLength) {
    // Written as a negation so that NaN also plays at once; FadeTo divides by this length.
    if (!(fadeLength > 0)) {
        return Play(name);
    }
    AnimationState* state = Find(name, "CrossFade");
    if (!state) {
        return false;
    }
    queue_.clear();
    for (AnimationState& other : states_) {
        if (&other != state && other.enabled) {
            // Each clip fades from its own present weight, so all of them reach 0 together.
            other.FadeTo(0, fadeLength, true);
        }
    }
    // A clip already playing keeps its time and weight. One that was fading out turns round from
    // there, and the FadeTo below replaces its order to stop at the end.
    if (!state->enabled) {
        if (state->AtEnd()) {
            state->Rewind();
        }
        state->enabled = true;
        state->weight = 0;
    }
    state->FadeTo(1, fadeLength, false);
    current_ = state;
    return true;
}

bool Animation::PlayQueued(std::string_view name) {
    AnimationState* state = Find(name, "PlayQueued");
    if (!state) {
        return false;
    }
    if (!IsPlaying() && queue_.empty()) {
        StartState(*state);
        return true;
    }
    if (!current_ || !current_->enabled) {
        // Playing by a state's own flag: the strongest clip is the one to wait for.
        for (AnimationState& s : states_) {
            // The first enabled state found replaces a missing or stopped current_; after that
            // only a greater weight does, so ties go to the clip added first.
            if (s.enabled && (!current_ || !current_->enabled || s.weight > current_->weight)) {
                current_ = &s;
            }
        }
    }
    queue_.push_back(state);
    return true;
}

void Animation::Rewind(std::string_view name) {
    if (AnimationState* state = Find(name, "Rewind")) {
        state->Rewind();
    }
}

void Animation::Rewind() {
    for (AnimationState& state : states_) {
        state.Rewind();
    }
}

void Animation::Stop(std::string_view name) {
    if (AnimationState* state = Find(name, "Stop")) {
        // The queue is kept: if this was the current clip, the next queued one starts on the
        // following Advance.
        StopState(*state);
    }
}

void Animation::Stop() {
    queue_.clear();
    for (AnimationState& state : states_) {
        StopState(state);
    }
}

bool Animation::IsPlaying(std::string_view name) const {
    const AnimationState* state = State(name);
    return state && state->enabled;
}

bool Animation::IsPlaying() const {
    return std::any_of(states_.begin(), states_.end(),
                       [](const AnimationState& s) { return s.enabled; });
}

void Animation::Sample() {
    ApplyPose();
}

// Ended and faded-out states must still be enabled when the pose is applied, or their last pose
// would be lost; hence they are retired last.
void Animation::Advance(float deltaTime) {
    for (AnimationState& state : states_) {
        if (state.enabled) {
            state.Step(deltaTime);
        }
    }
    for (AnimationState& state : states_) {
        if (state.enabled && state.StepFade(deltaTime)) {
            state.fadedOut_ = true; // posed once more at no weight, so what it moved comes to rest
        }
    }
    // Before the pose, so the queued clip shows in the same frame with no gap. It was not stepped
    // in this call unless it was already playing.
    StartQueuedIfDue();
    ApplyPose();
    FinishEndedStates();
}

void Animation::StartQueuedIfDue() {
    if (queue_.empty()) {
        return;
    }
    // cycleDone_ lets a repeating clip hand over: a 2 s loop at 1.9 s stepped by 0.2 s passes its
    // end, and the queue moves on.
    const bool due = !current_ || !current_->enabled || current_->cycleDone_;
    if (!due) {
        return;
    }
    AnimationState* next = queue_.front();
    // One entry is taken per call; the rest wait for this clip in turn.
    queue_.pop_front();
    StartState(*next);
}

void Animation::FinishEndedStates() {
    // A clip played once leaves its last pose and then stops counting as playing.
    for (AnimationState& state : states_) {
        // A faded-out clip is rewound, even if it ended in the same step. One that merely ended
        // keeps its end time, which StartState recognises through AtEnd when it is played again.
        if (state.fadedOut_) {
            StopState(state);
        } else if (state.ended_) {
            state.ended_ = false;
            state.enabled = false;
            state.CancelFade();
        }
    }
}

void Animation::ApplyPose() {
    if (!HasOwner()) {
        return;
    }
    BindAll();
    blender_.Begin();
    for (const AnimationState& state : states_) {
        if (state.enabled) {
            AddToPose(state);
        }
    }
    blender_.Apply();
}

void Animation::AddToPose(const AnimationState& state) {
    const float t = state.SampleTime();
    const std::vector<AnimationCurve>& curves = state.Clip()->curves;
    for (size_t i = 0; i < curves.size(); ++i) {
        // curveChannels_ runs parallel to the clip's curves, so the state must be bound before
        // this is called.
        const int channel = state.curveChannels_[i];
        if (channel < 0) {
            continue;
        }
        const AnimationCurve& curve = curves[i];
        // At no weight the curve is not sampled, but its channel is still reported to the blender,
        // which the last frame of a fade-out relies on.
        if (!(state.weight > 0)) {
            blender_.Touch(channel, curve.property);
            continue;
        }
        switch (curve.property) {
        case CurveProperty::Translation:
            blender_.AddPosition(channel, SampleVector(curve, t), state.weight);
            break;
        case CurveProperty::Rotation:
            blender_.AddRotation(channel, SampleRotation(curve, t), state.weight);
            break;
        case CurveProperty::Scale:
            blender_.AddScale(channel, SampleVector(curve, t), state.weight);
            break;
        }
    }
}

void Animation::BindAll() {
    // All at once, so that every channel's rest pose is taken before any clip has moved it.
    for (AnimationState& state : states_) {
        if (!state.bound_) {
            Bind(state);
        }
    }
}

void Animation::Bind(AnimationState& state) {
    const std::vector<AnimationCurve>& curves = state.Clip()->curves;
    state.curveChannels_.assign(curves.size(), -1);
    // Set even if curves fail to bind, so the search and its warnings do not repeat each frame. A
    // transform added later is found only after Rebind or a new clip.
    state.bound_ = true;
    size_t missing = 0;
    size_t unusable = 0;
    std::string_view firstMissing;
    for (size_t i = 0; i < curves.size(); ++i) {
        if (!IsUsableCurve(curves[i])) {
            ++unusable;
            continue;
        }
        const std::string& path = curves[i].path;
        Transform* target = path.empty() ? &transform() : transform().Find(path);
        if (!target) {
            if (missing++ == 0) {
                // A view into the clip's own path, which outlives this call because the state
                // shares the clip.
                firstMissing = path;
            }
            continue;
        }
        state.curveChannels_[i] = blender_.Bind(*target);
    }
    if (missing > 0) {
        Log::Warning("Animation: clip '{}' on '{}' - {} curve(s) name no transform, such as '{}'",
                     state.Name(), object().Name(), missing, firstMissing);
    }
    if (unusable > 0) {
        Log::Warning("Animation: clip '{}' on '{}' - {} curve(s) have keys out of order or "
                     "without values",
                     state.Name(), object().Name(), unusable);
    }
}

void Animation::Rebind() {
    // Clearing the blender makes the old channel numbers meaningless, so every state is unbound
    // with it and binds again at the next pose.
    blender_.Clear();
    for (AnimationState& state : states_) {
        state.bound_ = false;
    }
}

void Animation::AdvanceAll(float deltaTime) {
    std::vector<Animation*>& all = Registry();
    // NOLINTNEXTLINE(modernize-loop-convert): the registry may grow while one advances.
    for (size_t i = 0; i < all.size(); ++i) {
        // The size is read anew each time round, so a component enabled during the loop is
        // advanced in the same pass.
        all[i]->Advance(deltaTime);
    }
}

void Animation::AutoPlay() {
    // Disabling does not stop the states, so a clip interrupted that way is still playing here and
    // goes on instead of being replaced by the default.
    if (playAutomatically && clip && !IsPlaying()) {
        Play();
    }
}

void Animation::Start() {
    started_ = true;
    AutoPlay();
}

void Animation::OnEnable() {
    Registry().push_back(this);
    // The first activation waits for Start, so that clips added after the component count.
    if (started_) {
        AutoPlay();
    }
}

void Animation::OnDisable() {
    std::erase(Registry(), this);
}

} // namespace engine
