/*
 * Builds clips from packaged Vorbis files or raw samples and manages how long the decoded PCM
 * stays in memory. Load() goes through the cache, Decode() and FromSamples(), then offers the clip
 * to the sound device, which may drop the samples once it has its own copy. Samples() restores
 * them from the kept file when they are needed again.
 */
#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <climits>
#include <cstdlib>
#include <optional>
#include <stb_vorbis.h>

namespace engine {

namespace {

ResourceCache<AudioClip>& Cache() {
    static ResourceCache<AudioClip> cache;
    return cache;
}

// The channel check comes first and so guards the modulo against zero. Five samples in two
// channels fail, as the last frame would be half a frame; zero samples pass.
bool ValidFormat(size_t samples, int channels, int frequency) {
    return (channels == 1 || channels == 2) && frequency > 0 &&
           samples % static_cast<size_t>(channels) == 0;
}

struct Decoded {
    std::vector<int16_t> samples;
    int channels = 0;
    int frequency = 0;
};

std::optional<Decoded> Decode(const std::string& path, const std::vector<uint8_t>& bytes) {
    // The decoder takes the length as an int, so a larger file cannot be passed to it.
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        Log::Error("AudioClip: Load() - '{}' is empty or too large", path);
        return std::nullopt;
    }
    Decoded out;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &out.channels, &out.frequency, &decoded);
    // stb_vorbis allocates the output with malloc; this frees it on every return path, after the
    // samples have been copied out.
    const std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames < 0 || !decoded) {
        Log::Error("AudioClip: Load() - '{}' is no Vorbis sound", path);
        return std::nullopt;
    }
    // The decoder returns frames, that is samples per channel: 100 stereo frames make 200 samples.
    const size_t count =
        static_cast<size_t>(frames) * static_cast<size_t>(std::max(out.channels, 0));
    if (!ValidFormat(count, out.channels, out.frequency)) {
        Log::Error("AudioClip: Load() - '{}' has {} channels at {} Hz; one or two are played", path,
                   out.channels, out.frequency);
        return std::nullopt;
    }
    out.samples.assign(decoded, decoded + count);
    return out;
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (auto cached = Cache().Get(path)) {
        return cached;
    }
    auto bytes = Resources::ReadBytes(path, {".ogg"});
    if (!bytes) {
        Log::Error("AudioClip: Load() - no sound at '{}'", path);
        return nullptr;
    }
    std::optional<Decoded> decoded = Decode(path, *bytes);
    if (!decoded) {
        return nullptr;
    }
    auto clip =
        FromSamples(path, std::move(decoded->samples), decoded->channels, decoded->frequency);
    if (clip) {
        // Has to be set before Preload(): ReleaseSamples() keeps the PCM of a clip that has no
        // encoded file to restore it from.
        clip->encoded_ = std::move(*bytes);
        // Made while loading, so that a first play does not wait for the copy.
        AudioDevice::Get().Preload(*clip);
        Cache().Put(path, clip);
    }
    return clip;
}

std::shared_ptr<AudioClip> AudioClip::FromSamples(std::string name, std::vector<int16_t> samples,
                                                  int channels, int frequency) {
    if (!ValidFormat(samples.size(), channels, frequency)) {
        Log::Error("AudioClip: FromSamples() - '{}': {} samples in {} channels at {} Hz", name,
                   samples.size(), channels, frequency);
        return nullptr;
    }
    return std::make_shared<AudioClip>(Checked{}, std::move(name), std::move(samples), channels,
                                       frequency);
}

// The division relies on ValidFormat() having ruled out zero channels. frames_ reads the member
// samples_, already filled because it is declared earlier, and keeps the length known after the
// samples are released.
AudioClip::AudioClip(Checked, std::string name, std::vector<int16_t> samples, int channels,
                     int frequency)
    : name_(std::move(name))
    , samples_(std::move(samples))
    , frames_(samples_.size() / static_cast<size_t>(channels))
    , channels_(channels)
    , frequency_(frequency) {}

// Fills the mutable samples_ on demand, so a const call can cost a whole decode. If decoding
// fails, the result is empty and the next call tries again. The reference shows an empty vector
// once ReleaseSamples() has run.
const std::vector<int16_t>& AudioClip::Samples() const {
    if (samples_.empty() && !encoded_.empty()) {
        if (std::optional<Decoded> decoded = Decode(name_, encoded_)) {
            samples_ = std::move(decoded->samples);
        }
    }
    return samples_;
}

void AudioClip::ReleaseSamples() {
    if (!encoded_.empty()) {
        samples_ = {};
    }
}

AudioClip::~AudioClip() {
    // At process exit a clip can outlive the device singleton, and Get() would then return a
    // destroyed object.
    if (AudioDevice::Alive()) {
        AudioDevice::Get().ReleaseBuffer(*this);
    }
}

} // namespace engine
