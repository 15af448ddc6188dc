#pragma once
// The sound device: OpenAL's device and context, a bounded pool of sources, the clips' buffers
// and the listener's low-pass filter. With no device open, sources and buffers are 0 and every
// call on them does nothing.
#include <cstdint>
#include <memory>
#include <thread>
#include <vector>

namespace engine {

class AudioClip;

enum class SourceState { Initial, Playing, Paused, Stopped };

class AudioDevice {
public:
    static constexpr int kMaxSources = 32;

    static AudioDevice& Get();
    // False once the device has gone at the end of the process.
    static bool Alive();

    AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;
    ~AudioDevice();

    bool Open();
    // A device that mixes only when asked to, into stereo floats.
    bool OpenLoopback(int rate);
    void Close();
    bool IsOpen() const;
    bool IsLoopback() const;
    // Interleaved left and right samples of the next `frames` frames.
    std::vector<float> Render(int frames);

    // 0 when the pool is spent or no device is open.
    uint32_t AcquireSource();
    void ReleaseSource(uint32_t source);
    // Uploads the clip on first use; 0 when it cannot.
    uint32_t BufferOf(AudioClip& clip);
    // Uploads the clip now when called on the thread that opened the device; elsewhere it waits
    // for its first use.
    void Preload(AudioClip& clip);
    void ReleaseBuffer(AudioClip& clip);

    void SetListenerGain(float gain);
    // Applies to every source while it is on; `highGain` is the gain at high frequencies.
    void SetLowPass(bool enabled, float highGain);

    void Bind(uint32_t source, uint32_t buffer);
    void SetParams(uint32_t source, float gain, float pitch, bool loop);
    void Play(uint32_t source); // starts, or resumes when paused
    void Pause(uint32_t source);
    SourceState State(uint32_t source) const;
    float Offset(uint32_t source) const;
    void SetOffset(uint32_t source, float seconds);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

} // namespace engine
