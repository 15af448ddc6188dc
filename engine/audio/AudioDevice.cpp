/*
 * Wraps OpenAL for the rest of the sound code: it opens a real or loopback device, lends out
 * sources from a pool that grows on demand, and uploads clips into buffers. Both ways of opening
 * end in MakeContext(), which advances a generation number; clips store that number beside their
 * buffer, so a handle from an earlier device is recognised as stale. Close() frees all OpenAL
 * objects, while the listener's gain and low-pass settings stay in Impl.
 */
#include "engine/audio/AudioDevice.h"

#include "engine/audio/AudioClip.h"
#include "engine/scene/Log.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/al.h>
#include <AL/alc.h>
#include <AL/alext.h>
#include <AL/efx.h>

namespace engine {

namespace {

// Kept outside the AudioDevice object so that Alive() can still be asked after the singleton's
// destructor has run.
bool deviceAlive = false;

constexpr int kStereo = 2;

} // namespace

struct AudioDevice::Impl {
    ALCdevice* device = nullptr; // OpenAL's handles, closed in Close()
    ALCcontext* context = nullptr;
    bool loopback = false;
    // Never reset, not even by Close(), since old clips still carry earlier numbers.
    uint32_t generation = 0;
    std::thread::id owner; // the thread that opened the device
    // Every source made on this device, lent out or not; freeSources holds the idle ones among
    // them.
    std::vector<ALuint> sources;
    std::vector<ALuint> freeSources;
    std::vector<ALuint> buffers;
    // 0 when the device has no filter support, in which case the low-pass has no effect.
    ALuint filter = 0;
    float listenerGain = 1;
    bool lowPass = false;
    float highGain = 1;

    bool MakeContext(const ALCint* attributes);
    void ApplyFilter(ALuint source) const;
};

// Expects `device` to be open and takes charge of it: on failure the device is closed and nulled,
// so IsOpen() reports false and later calls do nothing.
bool AudioDevice::Impl::MakeContext(const ALCint* attributes) {
    context = alcCreateContext(device, attributes);
    if (!context || !alcMakeContextCurrent(context)) {
        Log::Warning("Audio: the sound device gives no context; sound is off");
        if (context) {
            alcDestroyContext(context);
        }
        alcCloseDevice(device);
        device = nullptr;
        context = nullptr;
        return false;
    }
    ++generation;
    owner = std::this_thread::get_id();
    // Filters are optional, and failing to make one leaves sound on without the low-pass.
    if (alcIsExtensionPresent(device, "ALC_EXT_EFX")) {
        alGenFilters(1, &filter);
        alFilteri(filter, AL_FILTER_TYPE, AL_FILTER_LOWPASS);
        if (alGetError() != AL_NO_ERROR) {
            filter = 0;
        }
    }
    // A new context starts at its default gain, so the value set earlier, perhaps while no device
    // was open, is applied again.
    alListenerf(AL_GAIN, listenerGain);
    return true;
}

void AudioDevice::Impl::ApplyFilter(ALuint source) const {
    if (filter) {
        alSourcei(source, AL_DIRECT_FILTER,
                  lowPass ? static_cast<ALint>(filter) : static_cast<ALint>(AL_FILTER_NULL));
    }
}

AudioDevice& AudioDevice::Get() {
    static AudioDevice device;
    return device;
}

bool AudioDevice::Alive() {
    return deviceAlive;
}

AudioDevice::AudioDevice()
    : impl_(std::make_unique<Impl>()) {
    deviceAlive = true;
}

AudioDevice::~AudioDevice() {
    Close();
    deviceAlive = false;
}

bool AudioDevice::Open() {
    Close();
    impl_->device = alcOpenDevice(nullptr);
    if (!impl_->device) {
        Log::Warning("Audio: no sound device could be opened; playing on in silence");
        return false;
    }
    impl_->loopback = false;
    return impl_->MakeContext(nullptr);
}

bool AudioDevice::OpenLoopback(int rate) {
    Close();
    if (rate <= 0 || !alcIsExtensionPresent(nullptr, "ALC_SOFT_loopback")) {
        Log::Error("Audio: no loopback device at {} Hz", rate);
        return false;
    }
    impl_->device = alcLoopbackOpenDeviceSOFT(nullptr);
    // The format is checked before a context is made, and the device just opened is closed again
    // if it cannot mix at this rate.
    if (!impl_->device ||
        !alcIsRenderFormatSupportedSOFT(impl_->device, rate, ALC_STEREO_SOFT, ALC_FLOAT_SOFT)) {
        Log::Error("Audio: the loopback device cannot mix stereo floats at {} Hz", rate);
        if (impl_->device) {
            alcCloseDevice(impl_->device);
            impl_->device = nullptr;
        }
        return false;
    }
    impl_->loopback = true;
    const ALCint attributes[] = {ALC_FORMAT_CHANNELS_SOFT,
                                 ALC_STEREO_SOFT,
                                 ALC_FORMAT_TYPE_SOFT,
                                 ALC_FLOAT_SOFT,
                                 ALC_FREQUENCY,
                                 rate,
                                 0};
    return impl_->MakeContext(attributes);
}

// Does nothing when already closed, so Open(), OpenLoopback() and the destructor can call it
// freely. Source and buffer ids handed out before are invalid afterwards.
void AudioDevice::Close() {
    Impl& s = *impl_;
    if (!s.device) {
        return;
    }
    // Sources go before buffers, because OpenAL refuses to delete a buffer still attached to a
    // source. All objects go before the context they belong to.
    if (!s.sources.empty()) {
        alSourceStopv(static_cast<ALsizei>(s.sources.size()), s.sources.data());
        alDeleteSources(static_cast<ALsizei>(s.sources.size()), s.sources.data());
    }
    if (!s.buffers.empty()) {
        alDeleteBuffers(static_cast<ALsizei>(s.buffers.size()), s.buffers.data());
    }
    if (s.filter) {
        alDeleteFilters(1, &s.filter);
    }
    s.sources.clear();
    s.freeSources.clear();
    s.buffers.clear();
    s.filter = 0;
    alcMakeContextCurrent(nullptr);
    alcDestroyContext(s.context);
    alcCloseDevice(s.device);
    s.context = nullptr;
    s.device = nullptr;
}

bool AudioDevice::IsOpen() const {
    return impl_->device != nullptr;
}

bool AudioDevice::IsLoopback() const {
    return impl_->device && impl_->loopback;
}

std::vector<float> AudioDevice::Render(int frames) {
    if (!IsLoopback() || frames <= 0) {
        Log::Error("Audio: RenderLoopback() needs a loopback device and a positive frame count");
        return {};
    }
    // A frame is one left and one right sample, so 4800 frames fill 9600 floats.
    std::vector<float> samples(static_cast<size_t>(frames) * kStereo);
    alcRenderSamplesSOFT(impl_->device, samples.data(), frames);
    return samples;
}

uint32_t AudioDevice::AcquireSource() {
    Impl& s = *impl_;
    if (!s.device) {
        return 0;
    }
    // A new source is made only when none is idle and fewer than kMaxSources exist; it passes
    // through the free list and is taken out again just below.
    if (s.freeSources.empty() && s.sources.size() < static_cast<size_t>(kMaxSources)) {
        ALuint source = 0;
        // Clears any earlier error, so that the check below speaks for alGenSources alone.
        alGetError();
        alGenSources(1, &source);
        if (alGetError() != AL_NO_ERROR) {
            return 0;
        }
        // Sounds are heard as they are, not placed in space.
        alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
        s.ApplyFilter(source);
        s.sources.push_back(source);
        s.freeSources.push_back(source);
    }
    if (s.freeSources.empty()) {
        return 0;
    }
    const ALuint source = s.freeSources.back();
    s.freeSources.pop_back();
    return source;
}

// Returns a source to the pool, once for each AcquireSource(); nothing here looks for it in the
// free list already. Gain and pitch keep their last values, so the next user has to set them.
void AudioDevice::ReleaseSource(uint32_t source) {
    if (!impl_->device || !source) {
        return;
    }
    // OpenAL does not let the buffer of a playing or paused source be changed, so it is stopped
    // first. The rewind below returns it to the initial state, so State() does not report the last
    // sound's Stopped.
    alSourceStop(source);
    alSourcei(source, AL_BUFFER, 0);
    alSourcei(source, AL_LOOPING, AL_FALSE);
    alSourceRewind(source);
    impl_->freeSources.push_back(source);
}

uint32_t AudioDevice::BufferOf(AudioClip& clip) {
    Impl& s = *impl_;
    if (!s.device) {
        return 0;
    }
    // After a reopen the generations differ and the clip is uploaded afresh, which may make
    // Samples() decode its file again.
    if (clip.buffer_ && clip.bufferGeneration_ == s.generation) {
        return clip.buffer_;
    }
    if (clip.Samples().empty()) {
        return 0;
    }
    ALuint buffer = 0;
    alGetError();
    alGenBuffers(1, &buffer);
    const ALenum format = clip.Channels() == kStereo ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16;
    alBufferData(buffer, format, clip.Samples().data(),
                 static_cast<ALsizei>(clip.Samples().size() * sizeof(int16_t)), clip.Frequency());
    if (alGetError() != AL_NO_ERROR) {
        Log::Error("Audio: the sound device refused the clip '{}'", clip.Name());
        alDeleteBuffers(1, &buffer);
        return 0;
    }
    s.buffers.push_back(buffer);
    clip.buffer_ = buffer;
    clip.bufferGeneration_ = s.generation;
    // alBufferData has copied the PCM, so a packaged clip can drop its own. This must follow the
    // upload, which reads from that memory.
    clip.ReleaseSamples();
    return buffer;
}

void AudioDevice::Preload(AudioClip& clip) {
    // Clips may be loaded on other threads; there the upload is skipped, and a later BufferOf()
    // does it.
    if (impl_->device && impl_->owner == std::this_thread::get_id()) {
        BufferOf(clip);
    }
}

void AudioDevice::ReleaseBuffer(AudioClip& clip) {
    Impl& s = *impl_;
    // A buffer of an earlier generation went with its device, and its number may now belong to
    // another clip's buffer.
    if (!s.device || !clip.buffer_ || clip.bufferGeneration_ != s.generation) {
        return;
    }
    const ALuint buffer = clip.buffer_;
    alDeleteBuffers(1, &buffer);
    std::erase(s.buffers, buffer);
    clip.buffer_ = 0;
}

void AudioDevice::SetListenerGain(float gain) {
    impl_->listenerGain = gain;
    if (impl_->device) {
        alListenerf(AL_GAIN, gain);
    }
}

// The settings are stored even with no device. The filter's own gains are set only here, so a
// newly opened device needs this call again before its low-pass matches them.
void AudioDevice::SetLowPass(bool enabled, float highGain) {
    Impl& s = *impl_;
    s.lowPass = enabled;
    s.highGain = highGain;
    if (!s.device || !s.filter) {
        return;
    }
    // Low frequencies pass unchanged and only the high ones are cut: the listener's default cutoff
    // of 1200 Hz arrives as a highGain of about 0.054.
    alFilterf(s.filter, AL_LOWPASS_GAIN, 1.0f);
    alFilterf(s.filter, AL_LOWPASS_GAINHF, highGain);
    // A source keeps a copy of the filter as it was attached, so each is attached again.
    for (const ALuint source : s.sources) {
        s.ApplyFilter(source);
    }
}

void AudioDevice::Bind(uint32_t source, uint32_t buffer) {
    if (impl_->device && source) {
        alSourcei(source, AL_BUFFER, static_cast<ALint>(buffer));
    }
}

void AudioDevice::SetParams(uint32_t source, float gain, float pitch, bool loop) {
    if (impl_->device && source) {
        alSourcef(source, AL_GAIN, gain);
        alSourcef(source, AL_PITCH, pitch);
        alSourcei(source, AL_LOOPING, loop ? AL_TRUE : AL_FALSE);
    }
}

void AudioDevice::Play(uint32_t source) {
    if (impl_->device && source) {
        alSourcePlay(source);
    }
}

void AudioDevice::Pause(uint32_t source) {
    if (impl_->device && source) {
        alSourcePause(source);
    }
}

SourceState AudioDevice::State(uint32_t source) const {
    if (!impl_->device || !source) {
        return SourceState::Stopped;
    }
    // Starts as stopped, so a query that fails and writes nothing reads as a finished sound.
    ALint state = AL_STOPPED;
    alGetSourcei(source, AL_SOURCE_STATE, &state);
    switch (state) {
    case AL_INITIAL:
        return SourceState::Initial;
    case AL_PLAYING:
        return SourceState::Playing;
    case AL_PAUSED:
        return SourceState::Paused;
    default:
        return SourceState::Stopped;
    }
}

float AudioDevice::Offset(uint32_t source) const {
    ALfloat seconds = 0;
    if (impl_->device && source) {
        alGetSourcef(source, AL_SEC_OFFSET, &seconds);
    }
    return seconds;
}

void AudioDevice::SetOffset(uint32_t source, float seconds) {
    if (impl_->device && source) {
        alSourcef(source, AL_SEC_OFFSET, seconds);
    }
}

} // namespace engine
