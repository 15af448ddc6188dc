#pragma once
// The sounds that are playing: a voice for each play of a clip, heard through a device source when
// one is free and otherwise timed on the frame clock, so that a sound ends on time either way.
// Also keeps the listener's settings. Main thread only.
#include "engine/scene/Tracked.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

class AudioClip;
class AudioSource;

class AudioMixer {
public:
    static AudioMixer& Get();
    // False once the mixer has gone at the end of the process.
    static bool Alive();

    AudioMixer();
    AudioMixer(const AudioMixer&) = delete;
    AudioMixer& operator=(const AudioMixer&) = delete;
    ~AudioMixer();

    // A one-shot voice ignores the owner's loop flag and Play() leaves it alone.
    void Start(AudioSource& owner, std::shared_ptr<AudioClip> clip, float volumeScale,
               bool oneShot);
    void StopAll(const AudioSource& owner);
    void StopMain(const AudioSource& owner);
    void SetPaused(const AudioSource& owner, bool paused);
    bool IsPlaying(const AudioSource& owner) const;
    float Time(const AudioSource& owner) const;
    void SetTime(const AudioSource& owner, float seconds);

    void Update(float deltaTime);
    // Moves every voice off the device before it closes; they play on in silence.
    void LeaveDevice();

    void SetListenerPaused(bool paused);
    bool ListenerPaused() const { return listenerPaused_; }
    size_t VoiceCount() const { return voices_.size(); }

private:
    struct Voice {
        Ref<AudioSource> owner;
        std::shared_ptr<AudioClip> clip;
        uint32_t source = 0; // the device's, 0 when timed in silence
        float volumeScale = 1;
        bool oneShot = false;
        bool paused = false; // by its owner
        double time = 0;     // in silence
    };

    void Apply(Voice& voice) const;
    void Resume(Voice& voice) const;
    bool Finished(const Voice& voice) const;
    void Advance(Voice& voice, float deltaTime) const;
    void Release(Voice& voice) const;
    Voice* Main(const AudioSource& owner);
    const Voice* Main(const AudioSource& owner) const;
    template <class F> void RemoveIf(F&& predicate);

    std::vector<Voice> voices_;
    bool listenerPaused_ = false;
};

} // namespace engine
