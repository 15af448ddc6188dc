#pragma once
// Flip-book clips for the Sprite on the same object: frames of its atlas by name, shown at a rate.
//
//     auto& anim = object.AddComponent<SpriteAnimator>();
//     anim.AddClip({"Spin", {"Coin0", "Coin1", "Coin2"}, 12, WrapMode::Loop});
//     anim.Play("Spin");
#include "engine/animation/AnimationClip.h"
#include "engine/scene/Component.h"
#include "engine/ui/UiEvent.h"

#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Sprite;

struct SpriteClip {
    std::string name;
    std::vector<std::string> frames;
    float fps = 12.0f;
    WrapMode wrap = WrapMode::Loop; // Default counts as Loop; ClampForever holds the last frame
};

class SpriteAnimator : public Copyable<SpriteAnimator> {
public:
    bool ignoreTimeScale = false;
    // Called with the clip's name when a clip that plays once has shown its last frame.
    UiEvent<const std::string&> onComplete;

    void AddClip(SpriteClip clip);
    const SpriteClip* FindClip(std::string_view name) const;

    // Starts the clip from its first frame; false when there is no such clip.
    bool Play(std::string_view clip);
    // Stops and goes back to the first frame.
    void Stop();
    void Pause() { paused_ = true; }
    void Resume() { paused_ = false; }
    void Rewind();
    bool IsPlaying() const { return playing_ && !paused_; }
    bool IsPaused() const { return paused_; }
    const SpriteClip* CurrentClip() const;
    int FrameCount() const;
    int CurrentFrame() const { return frame_; }
    // Changes the current clip's rate without jumping: the frame shown stays.
    void SetFps(float fps);

protected:
    void Update() override;

private:
    void Show(int frame);
    int FrameAt(float time, int count, WrapMode wrap) const;

    std::vector<SpriteClip> clips_;
    int current_ = -1;
    float time_ = 0;
    int frame_ = 0;
    bool playing_ = false;
    bool paused_ = false;
};

} // namespace engine
