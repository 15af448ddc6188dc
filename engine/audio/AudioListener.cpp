#include "engine/audio/AudioListener.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The device's low-pass is a shelf above this frequency whose depth is set by a gain.
constexpr float kShelfFrequency = 5000.0f;

struct ListenerState {
    float volume = 1;
    bool lowPass = false;
    float cutoff = AudioListener::kDefaultCutoff;
};

ListenerState& State() {
    static ListenerState state;
    return state;
}

} // namespace

void AudioListener::SetVolume(float volume) {
    State().volume = std::clamp(volume, 0.0f, 1.0f);
    AudioDevice::Get().SetListenerGain(State().volume);
}

float AudioListener::Volume() {
    return State().volume;
}

void AudioListener::SetPaused(bool paused) {
    AudioMixer::Get().SetListenerPaused(paused);
}

bool AudioListener::Paused() {
    return AudioMixer::Get().ListenerPaused();
}

void AudioListener::SetLowPass(bool enabled, float cutoffHz) {
    ListenerState& s = State();
    s.lowPass = enabled;
    s.cutoff = std::max(cutoffHz, 1.0f);
    AudioDevice::Get().SetLowPass(enabled, HighGainFor(s.cutoff));
}

bool AudioListener::LowPassEnabled() {
    return State().lowPass;
}

float AudioListener::LowPassCutoff() {
    return State().cutoff;
}

float AudioListener::HighGainFor(float cutoffHz) {
    // A two-pole low-pass at the cutoff passes this much at the shelf's frequency.
    const float ratio = kShelfFrequency / std::max(cutoffHz, 1.0f);
    return std::clamp(1.0f / (1.0f + ratio * ratio), 0.0f, 1.0f);
}

} // namespace engine
