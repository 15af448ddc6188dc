#pragma once
// A sound in memory: 16-bit PCM, mono or stereo, interleaved. Packaged sounds are Vorbis files,
// decoded whole on load and cached by path; once the sound device holds its copy a packaged clip
// lets its samples go and keeps only the file, which Samples() decodes again if asked.
//
//     auto coin = AudioClip::Load("Sounds/Coin");   // Assets/Resources/Sounds/Coin.ogg
//     source.PlayOneShot(coin);
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class AudioClip {
    struct Checked {
        explicit Checked() = default;
    };

public:
    // The cached clip of a packaged .ogg; null, with a logged error, when it is missing or bad.
    static std::shared_ptr<AudioClip> Load(const std::string& path);
    // Null, with a logged error, unless there are one or two channels, a positive rate and
    // whole frames.
    static std::shared_ptr<AudioClip> FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int frequency);

    // Made by Load() and FromSamples() only, once the format has been checked.
    AudioClip(Checked, std::string name, std::vector<int16_t> samples, int channels, int frequency);
    AudioClip(const AudioClip&) = delete;
    AudioClip& operator=(const AudioClip&) = delete;
    ~AudioClip();

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    size_t SampleFrames() const { return frames_; }
    float Length() const { return static_cast<float>(SampleFrames()) / frequency_; }
    const std::vector<int16_t>& Samples() const;

private:
    friend class AudioDevice;

    // Lets the samples go when the file they came from is kept.
    void ReleaseSamples();

    std::string name_;
    std::vector<uint8_t> encoded_; // the packaged file of a loaded clip
    mutable std::vector<int16_t> samples_;
    size_t frames_ = 0;
    int channels_;
    int frequency_;
    // The sound device's copy, valid while the device that made it stays open.
    uint32_t buffer_ = 0;
    uint32_t bufferGeneration_ = 0;
};

} // namespace engine
