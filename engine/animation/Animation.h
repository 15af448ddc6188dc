#pragma once
// Plays named clips on the transforms below its object. The frame loop moves every playing clip on
// through AdvanceAll in the frame's animation phase, drawn or not; inactive objects stand still.
// Curves find their transforms by path the first time a pose is needed, so a copy of a template
// moves its own parts.
//
//     Animation& animation = rider.AddComponent<Animation>();
//     animation.AddClip(jumpClip);
//     animation.Play("Jump");
//     animation.PlayQueued("Ride");     // when "Jump" ends
//     animation.CrossFade("Duck");      // blends over 0.3 s
//     for (AnimationState& state : animation) { state.speed = 0; }   // hold every clip
#include "engine/animation/AnimationClip.h"
#include "engine/animation/AnimationState.h"
#include "engine/animation/PoseBlender.h"
#include "engine/scene/Component.h"

#include <deque>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {

class Animation : public Copyable<Animation> {
public:
    static constexpr float kDefaultFadeLength = 0.3f;

    Animation() = default;
    // Shares the clips and takes the states' settings; binds to its own object's transforms.
    Animation(const Animation& other);

    // Played on activation when nothing else plays; the first clip added unless set.
    std::shared_ptr<const AnimationClip> clip;
    bool playAutomatically = true;

    // Adds a clip, or replaces the one of the same name; null when the clip is unusable.
    AnimationState* AddClip(AnimationClip newClip);
    AnimationState* AddClip(std::shared_ptr<const AnimationClip> newClip);
    std::shared_ptr<const AnimationClip> GetClip(std::string_view name) const;
    AnimationState* State(std::string_view name);
    const AnimationState* State(std::string_view name) const;
    AnimationState* operator[](std::string_view name) { return State(name); }

    // Every state, in the order the clips were added.
    size_t StateCount() const { return states_.size(); }
    auto begin() { return states_.begin(); }
    auto end() { return states_.end(); }
    auto begin() const { return states_.begin(); }
    auto end() const { return states_.end(); }

    // Plays the clip at full weight and stops the others, and any fade or queue; a clip already
    // playing goes on from where it is. False, with a warning, for an unknown name.
    bool Play();
    bool Play(std::string_view name);
    // Fades the clip in and every other playing clip out over `fadeLength` seconds.
    bool CrossFade(std::string_view name, float fadeLength = kDefaultFadeLength);
    // Plays the clip when the current one ends (a repeating one at the end of its cycle), or now
    // if nothing plays.
    bool PlayQueued(std::string_view name);
    void Rewind(std::string_view name);
    void Rewind();
    // Stops and rewinds; the pose stays as it is.
    void Stop(std::string_view name);
    void Stop();
    bool IsPlaying(std::string_view name) const;
    bool IsPlaying() const;

    // Applies the pose of the playing clips at their current times.
    void Sample();
    // Moves the playing clips on by `deltaTime` seconds and applies the pose.
    void Advance(float deltaTime);
    // Finds the curves' transforms again, after the hierarchy below has changed.
    void Rebind();

    // Advances every active and enabled Animation; the frame loop's animation phase.
    static void AdvanceAll(float deltaTime);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    int IndexOf(std::string_view name) const;
    AnimationState* Find(std::string_view name, const char* caller);
    void StartState(AnimationState& state);
    void StopState(AnimationState& state);
    void StartQueuedIfDue();
    void FinishEndedStates();
    void ApplyPose();
    void AddToPose(const AnimationState& state);
    void BindAll();
    void Bind(AnimationState& state);
    void AutoPlay();

    std::deque<AnimationState>
        states_; // a deque keeps handed-out pointers valid as clips are added
    std::deque<AnimationState*> queue_;
    AnimationState* current_ = nullptr;
    PoseBlender blender_;
    bool started_ = false;
};

} // namespace engine
