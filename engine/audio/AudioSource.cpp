/*
 * Turns the component's calls and enable events into requests to the one AudioMixer, which holds
 * the voices; the source itself keeps just the settings. Starting a sound goes through CanPlay(),
 * while pausing, stopping and queries go straight to the mixer.
 */
#include "engine/audio/AudioSource.h"

#include "engine/audio/AudioMixer.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"

namespace engine {

AudioSource::~AudioSource() {
    // A source may outlive the static mixer at process exit.
    if (AudioMixer::Alive()) {
        AudioMixer::Get().StopAll(*this);
    }
}

bool AudioSource::CanPlay(const char* call) const {
    if (!IsActiveAndEnabled()) {
        Log::Warning("AudioSource: {}() - the source on '{}' is disabled or inactive", call,
                     HasOwner() ? object().Name() : std::string("(none)"));
        return false;
    }
    return true;
}

void AudioSource::Play() {
    if (!CanPlay("Play")) {
        return;
    }
    AudioMixer& mixer = AudioMixer::Get();
    // The old sound stops before the clip is looked at, so Play() without a clip just ends it.
    mixer.StopMain(*this);
    if (clip) {
        mixer.Start(*this, clip, 1, false);
    }
}

void AudioSource::Pause() {
    AudioMixer::Get().SetPaused(*this, true);
}

void AudioSource::UnPause() {
    AudioMixer::Get().SetPaused(*this, false);
}

void AudioSource::Stop() {
    AudioMixer::Get().StopAll(*this);
}

void AudioSource::PlayOneShot(std::shared_ptr<AudioClip> oneShot, float volumeScale) {
    // A null clip is dropped before CanPlay() and so logs no warning.
    if (!oneShot || !CanPlay("PlayOneShot")) {
        return;
    }
    AudioMixer::Get().Start(*this, std::move(oneShot), volumeScale, true);
}

bool AudioSource::IsPlaying() const {
    return AudioMixer::Get().IsPlaying(*this);
}

float AudioSource::Time() const {
    return AudioMixer::Get().Time(*this);
}

void AudioSource::SetTime(float seconds) {
    AudioMixer::Get().SetTime(*this, seconds);
}

void AudioSource::OnEnable() {
    if (playOnAwake && clip) {
        Play();
    }
}

void AudioSource::OnDisable() {
    // Voices are removed, not paused, so enabling the source again cannot pick them up where they
    // were.
    Stop();
}

} // namespace engine
