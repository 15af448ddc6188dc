/*
 * Opens and closes the sound device and keeps the listener's settings and the mixer in step with
 * it. Both ways of initialising first shut down what is open, then push the listener's volume and
 * low-pass into the new device.
 */
#include "engine/audio/Audio.h"

#include "engine/audio/AudioDevice.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioMixer.h"
#include "engine/scene/Time.h"

namespace engine {

namespace {

// A fresh device takes the listener's settings.
void ApplyListener() {
    AudioListener::SetVolume(AudioListener::Volume());
    AudioListener::SetLowPass(AudioListener::LowPassEnabled(), AudioListener::LowPassCutoff());
}

} // namespace

bool Audio::Initialize() {
    AudioDevice& device = AudioDevice::Get();
    // An open loopback device does not count, so it is replaced by a real one.
    if (device.IsOpen() && !device.IsLoopback()) {
        return true;
    }
    Shutdown();
    const bool opened = device.Open();
    ApplyListener();
    return opened;
}

bool Audio::InitializeLoopback(int rate) {
    Shutdown();
    const bool opened = AudioDevice::Get().OpenLoopback(rate);
    ApplyListener();
    return opened;
}

std::vector<float> Audio::RenderLoopback(int frames) {
    return AudioDevice::Get().Render(frames);
}

void Audio::Update() {
    AudioMixer::Get().Update(Time::UnscaledDeltaTime());
}

void Audio::Shutdown() {
    if (!AudioDevice::Get().IsOpen()) {
        return;
    }
    // The mixer must let go first, while the device is still open; Close() deletes every source
    // and buffer.
    AudioMixer::Get().LeaveDevice();
    AudioDevice::Get().Close();
}

bool Audio::HasDevice() {
    return AudioDevice::Get().IsOpen();
}

} // namespace engine
