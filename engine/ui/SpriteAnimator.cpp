/*
 * Steps the Sprite on the same object through a clip's named frames. Play selects a clip and
 * rewinds; Update adds the frame time, turns the total into a frame index by the wrap mode and has
 * Show pass the name on. The current clip is kept as an index into clips_, so Play must succeed
 * before time moves.
 */
#include "engine/ui/SpriteAnimator.h"

#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/ui/Sprite.h"

#include <cmath>

namespace engine {

void SpriteAnimator::AddClip(SpriteClip clip) {
    for (SpriteClip& c : clips_) {
        if (c.name == clip.name) {
            // Replaced in place, so current_ goes on pointing at the clip of the same name.
            c = std::move(clip);
            return;
        }
    }
    clips_.push_back(std::move(clip));
}

const SpriteClip* SpriteAnimator::FindClip(std::string_view name) const {
    for (const SpriteClip& c : clips_) {
        if (c.name == name) {
            return &c;
        }
    }
    return nullptr;
}

bool SpriteAnimator::Play(std::string_view name) {
    const SpriteClip* clip = FindClip(name);
    if (!clip) {
        return false;
    }
    // An index outlives a reallocation of clips_, which a pointer would not.
    current_ = static_cast<int>(clip - clips_.data());
    playing_ = true;
    paused_ = false;
    Rewind();
    return true;
}

void SpriteAnimator::Stop() {
    playing_ = false;
    paused_ = false;
    Rewind();
}

void SpriteAnimator::Rewind() {
    time_ = 0;
    Show(0);
}

const SpriteClip* SpriteAnimator::CurrentClip() const {
    return current_ >= 0 ? &clips_[static_cast<size_t>(current_)] : nullptr;
}

int SpriteAnimator::FrameCount() const {
    const SpriteClip* clip = CurrentClip();
    return clip ? static_cast<int>(clip->frames.size()) : 0;
}

void SpriteAnimator::SetFps(float fps) {
    if (current_ < 0) {
        return;
    }
    SpriteClip& clip = clips_[static_cast<size_t>(current_)];
    if (clip.fps > 0 && fps > 0) {
        // Keeps time_ * fps constant: 0.5 s at 12 is step 6, and at 24 the time becomes 0.25 s,
        // still step 6. Rates of zero or below leave the time alone.
        time_ *= clip.fps / fps;
    }
    clip.fps = fps;
}

// Needs a current clip and a count above zero, both of which Update checks first.
int SpriteAnimator::FrameAt(float time, int count, WrapMode wrap) const {
    const SpriteClip& clip = clips_[static_cast<size_t>(current_)];
    const int step = static_cast<int>(std::floor(time * clip.fps));
    switch (wrap) {
    case WrapMode::Once:
    case WrapMode::ClampForever:
        return std::min(step, count - 1);
    case WrapMode::PingPong: {
        // One frame would make the period zero and the remainder undefined.
        if (count < 2) {
            return 0;
        }
        const int period = 2 * (count - 1);
        const int k = step % period;
        // The ends are not repeated: four frames have a period of 6 and run 0 1 2 3 2 1, then 0
        // again.
        return k < count ? k : period - k;
    }
    case WrapMode::Default:
    case WrapMode::Loop:
        break;
    }
    return step % count;
}

void SpriteAnimator::Update() {
    const SpriteClip* clip = CurrentClip();
    if (!IsPlaying() || !clip || clip->frames.empty() || clip->fps <= 0) {
        return;
    }
    time_ += ignoreTimeScale ? Time::UnscaledDeltaTime() : Time::DeltaTime();
    const int count = static_cast<int>(clip->frames.size());
    const bool once = clip->wrap == WrapMode::Once;
    // The last frame gets its full time: three frames at 12 per second finish at 0.25 s.
    if (once && time_ * clip->fps >= static_cast<float>(count)) {
        Show(count - 1);
        // Cleared before the event, so a handler that calls Play is not undone. Nothing after the
        // event touches the clip.
        playing_ = false;
        const std::string name = clip->name; // a handler may replace the clips
        onComplete.Invoke(name);
        return;
    }
    Show(FrameAt(time_, count, clip->wrap));
}

void SpriteAnimator::Show(int frame) {
    // Recorded even when there is no clip or sprite to show it.
    frame_ = frame;
    const SpriteClip* clip = CurrentClip();
    if (!clip || frame < 0 || static_cast<size_t>(frame) >= clip->frames.size()) {
        return;
    }
    if (Sprite* sprite = object().GetComponent<Sprite>()) {
        sprite->SetFrame(clip->frames[static_cast<size_t>(frame)]);
    }
}

} // namespace engine
