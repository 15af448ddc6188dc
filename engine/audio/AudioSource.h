#pragma once
// Plays clips. Play() starts `clip` from the beginning, replacing what Play() started before;
// PlayOneShot() lays further sounds over it. Volume, pitch, loop and mute are read again every
// frame. A disabled source, or one on an inactive object, is silent and plays nothing.
//
//     auto& music = object.AddComponent<AudioSource>();
//     music.clip = AudioClip::Load("Sounds/Theme");
//     music.loop = true;
//     music.Play();
#include "engine/audio/AudioClip.h"
#include "engine/scene/Component.h"

#include <memory>

namespace engine {

class AudioSource : public Copyable<AudioSource> {
public:
    AudioSource() = default;
    AudioSource(const AudioSource& other) = default;
    ~AudioSource() override;

    std::shared_ptr<AudioClip> clip;
    float volume = 1;
    float pitch = 1; // 2 plays an octave higher and twice as fast
    bool loop = false;
    bool mute = false;
    bool playOnAwake = true; // plays `clip` whenever the source becomes enabled

    void Play();
    // Pause and UnPause hold and release every sound of this source; Stop ends them all.
    void Pause();
    void UnPause();
    void Stop();
    void PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale = 1);
    // While any sound of this source plays; a paused source is not playing.
    bool IsPlaying() const;
    // Seconds into the clip that Play() started.
    float Time() const;
    void SetTime(float seconds);

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    bool CanPlay(const char* call) const;
};

} // namespace engine
