/*
 * Keeps one voice for each clip being played and carries it from Start() to its removal. A voice
 * that got a device source takes its position and its end from the device; one whose source is 0
 * counts its own time in Advance(). Update() is meant to run each frame: it hands the owner's
 * settings to the device, moves the silent voices on and drops the finished ones. Voices leave the
 * list through RemoveIf(), which gives the source back first. The owner and the listener can each
 * pause a voice, and releasing one pause leaves the other in force.
 */
#include "engine/audio/AudioMixer.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioSource.h"

#include <cmath>

namespace engine {

namespace {

// Kept outside the mixer so that Alive() can be asked before the first Get() and after the static
// mixer is destroyed, without creating or touching it.
bool mixerAlive = false;

} // namespace

AudioMixer& AudioMixer::Get() {
    static AudioMixer mixer;
    return mixer;
}

bool AudioMixer::Alive() {
    return mixerAlive;
}

AudioMixer::AudioMixer() {
    mixerAlive = true;
}

AudioMixer::~AudioMixer() {
    // Cleared first: an AudioSource destroyed from here on skips StopAll() and does not walk a
    // list that is being torn down.
    mixerAlive = false;
    RemoveIf([](const Voice&) { return true; });
}

template <class F> void AudioMixer::RemoveIf(F&& predicate) {
    std::erase_if(voices_, [&](Voice& voice) {
        if (!predicate(voice)) {
            return false;
        }
        // Released only after the predicate has run, because Finished() still has to ask the
        // device about the source.
        Release(voice);
        return true;
    });
}

void AudioMixer::Release(Voice& voice) const {
    if (voice.source && AudioDevice::Alive()) {
        AudioDevice::Get().ReleaseSource(voice.source);
    }
    // Zeroed even when the device is gone. A voice that stays in the list, as in LeaveDevice(),
    // thereby becomes a silent one.
    voice.source = 0;
}

void AudioMixer::Start(AudioSource& owner, std::shared_ptr<AudioClip> clip, float volumeScale,
                       bool oneShot) {
    Voice voice;
    voice.owner = Ref<AudioSource>(owner);
    voice.clip = std::move(clip);
    voice.volumeScale = volumeScale;
    voice.oneShot = oneShot;
    AudioDevice& device = AudioDevice::Get();
    // Without a buffer the source stays 0 and Advance() times the voice.
    if (const uint32_t buffer = device.BufferOf(*voice.clip)) {
        voice.source = device.AcquireSource();
        device.Bind(voice.source, buffer);
    }
    // Gain, pitch and loop are set before Play(), so the sound does not begin with other settings.
    Apply(voice);
    // Under a paused listener the source is not played yet; Resume() starts it from its initial
    // state later.
    if (!listenerPaused_) {
        device.Play(voice.source);
    }
    voices_.push_back(std::move(voice));
}

void AudioMixer::Apply(Voice& voice) const {
    const AudioSource* owner = voice.owner.Get();
    if (!owner || !voice.source) {
        return;
    }
    // A volume of 0.5 with a scale of 0.5 gives a gain of 0.25. A muted voice gets 0 but keeps
    // running, and a negative volume or pitch counts as 0.
    const float gain = owner->mute ? 0.0f : std::max(owner->volume * voice.volumeScale, 0.0f);
    const bool loop = !voice.oneShot && owner->loop;
    AudioDevice::Get().SetParams(voice.source, gain, std::max(owner->pitch, 0.0f), loop);
}

void AudioMixer::Resume(Voice& voice) const {
    AudioDevice& device = AudioDevice::Get();
    const SourceState state = device.State(voice.source);
    // A stopped source is left alone: playing it would revive a voice that Finished() already
    // counts as ended.
    if (state == SourceState::Paused || state == SourceState::Initial) {
        device.Play(voice.source);
    }
}

bool AudioMixer::Finished(const Voice& voice) const {
    const AudioSource* owner = voice.owner.Get();
    // A voice whose owner no longer resolves counts as finished, so the next Update() removes it.
    if (!owner) {
        return true;
    }
    if (voice.source) {
        return AudioDevice::Get().State(voice.source) == SourceState::Stopped;
    }
    const bool loop = !voice.oneShot && owner->loop;
    return !loop && voice.time >= voice.clip->Length();
}

void AudioMixer::Advance(Voice& voice, float deltaTime) const {
    const AudioSource* owner = voice.owner.Get();
    if (voice.source || !owner || voice.paused || listenerPaused_) {
        return;
    }
    voice.time += static_cast<double>(deltaTime) * std::max(owner->pitch, 0.0f);
    const double length = voice.clip->Length();
    // With a clip of 2 s at pitch 2, a frame of 0.1 s takes 1.9 to 2.1, which wraps to 0.1 and
    // keeps the overshoot. The length test avoids std::fmod by 0, which gives NaN.
    if (!voice.oneShot && owner->loop && length > 0 && voice.time >= length) {
        voice.time = std::fmod(voice.time, length);
    }
}

void AudioMixer::Update(float deltaTime) {
    for (Voice& voice : voices_) {
        Apply(voice);
        Advance(voice, deltaTime);
    }
    RemoveIf([this](const Voice& voice) { return Finished(voice); });
}

void AudioMixer::StopAll(const AudioSource& owner) {
    RemoveIf([&owner](const Voice& voice) { return voice.owner.Get() == &owner; });
}

void AudioMixer::StopMain(const AudioSource& owner) {
    RemoveIf(
        [&owner](const Voice& voice) { return voice.owner.Get() == &owner && !voice.oneShot; });
}

void AudioMixer::SetPaused(const AudioSource& owner, bool paused) {
    for (Voice& voice : voices_) {
        if (voice.owner.Get() != &owner || voice.paused == paused) {
            continue;
        }
        // The flag changes even while the listener is paused; SetListenerPaused(false) then
        // resumes the voice.
        voice.paused = paused;
        if (paused) {
            AudioDevice::Get().Pause(voice.source);
        } else if (!listenerPaused_) {
            Resume(voice);
        }
    }
}

// The listener's pause is not looked at, so a source held by that alone still counts as playing.
bool AudioMixer::IsPlaying(const AudioSource& owner) const {
    return std::any_of(voices_.begin(), voices_.end(), [&](const Voice& voice) {
        return voice.owner.Get() == &owner && !voice.paused && !Finished(voice);
    });
}

// Play() stops the old main voice before it starts another, so it leaves one match at most. The
// pointer is good only until a voice is added or removed.
AudioMixer::Voice* AudioMixer::Main(const AudioSource& owner) {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
        return voice.owner.Get() == &owner && !voice.oneShot;
    });
    return it == voices_.end() ? nullptr : &*it;
}

const AudioMixer::Voice* AudioMixer::Main(const AudioSource& owner) const {
    const auto it = std::find_if(voices_.begin(), voices_.end(), [&](const Voice& voice) {
        return voice.owner.Get() == &owner && !voice.oneShot;
    });
    return it == voices_.end() ? nullptr : &*it;
}

float AudioMixer::Time(const AudioSource& owner) const {
    const Voice* voice = Main(owner);
    if (!voice) {
        return 0;
    }
    return voice->source ? AudioDevice::Get().Offset(voice->source)
                         : static_cast<float>(voice->time);
}

void AudioMixer::SetTime(const AudioSource& owner, float seconds) {
    Voice* voice = Main(owner);
    if (!voice) {
        return;
    }
    const float clamped = std::clamp(seconds, 0.0f, voice->clip->Length());
    voice->time = clamped;
    AudioDevice::Get().SetOffset(voice->source, clamped);
}

void AudioMixer::LeaveDevice() {
    AudioDevice& device = AudioDevice::Get();
    for (Voice& voice : voices_) {
        if (!voice.source) {
            continue;
        }
        // A stopped source is recorded at the clip's full length, so a voice that does not loop
        // still finishes. Otherwise the device's offset becomes the start of the silent clock,
        // which has not been advancing until now.
        const bool done = device.State(voice.source) == SourceState::Stopped;
        voice.time = done ? voice.clip->Length() : device.Offset(voice.source);
        Release(voice);
    }
}

void AudioMixer::SetListenerPaused(bool paused) {
    if (paused == listenerPaused_) {
        return;
    }
    listenerPaused_ = paused;
    for (Voice& voice : voices_) {
        // Voices held by their owner are already paused and must stay so when the listener
        // resumes.
        if (voice.paused) {
            continue;
        }
        if (paused) {
            AudioDevice::Get().Pause(voice.source);
        } else {
            Resume(voice);
        }
    }
}

} // namespace engine
