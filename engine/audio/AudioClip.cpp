#include "engine/audio/AudioClip.h"

#include "engine/audio/AudioDevice.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"

#define STB_VORBIS_HEADER_ONLY
#include <climits>
#include <cstdlib>
#include <stb_vorbis.h>

namespace engine {

namespace {

ResourceCache<AudioClip>& Cache() {
    static ResourceCache<AudioClip> cache;
    return cache;
}

bool ValidFormat(size_t samples, int channels, int frequency) {
    return (channels == 1 || channels == 2) && frequency > 0 &&
           samples % static_cast<size_t>(channels) == 0;
}

std::shared_ptr<AudioClip> Decode(const std::string& path, const std::vector<uint8_t>& bytes) {
    if (bytes.empty() || bytes.size() > static_cast<size_t>(INT_MAX)) {
        Log::Error("AudioClip: Load() - '{}' is empty or too large", path);
        return nullptr;
    }
    int channels = 0;
    int frequency = 0;
    short* decoded = nullptr;
    const int frames = stb_vorbis_decode_memory(bytes.data(), static_cast<int>(bytes.size()),
                                                &channels, &frequency, &decoded);
    const std::unique_ptr<short, decltype(&std::free)> owned(decoded, &std::free);
    if (frames < 0 || !decoded) {
        Log::Error("AudioClip: Load() - '{}' is no Vorbis sound", path);
        return nullptr;
    }
    const size_t count = static_cast<size_t>(frames) * static_cast<size_t>(std::max(channels, 0));
    if (!ValidFormat(count, channels, frequency)) {
        Log::Error("AudioClip: Load() - '{}' has {} channels at {} Hz; one or two are played", path,
                   channels, frequency);
        return nullptr;
    }
    return AudioClip::FromSamples(path, std::vector<int16_t>(decoded, decoded + count), channels,
                                  frequency);
}

} // namespace

std::shared_ptr<AudioClip> AudioClip::Load(const std::string& path) {
    if (auto cached = Cache().Get(path)) {
        return cached;
    }
    const auto bytes = Resources::ReadBytes(path, {".ogg"});
    if (!bytes) {
        Log::Error("AudioClip: Load() - no sound at '{}'", path);
        return nullptr;
    }
    auto clip = Decode(path, *bytes);
    if (clip) {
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

AudioClip::AudioClip(Checked, std::string name, std::vector<int16_t> samples, int channels,
                     int frequency)
    : name_(std::move(name))
    , samples_(std::move(samples))
    , channels_(channels)
    , frequency_(frequency) {}

AudioClip::~AudioClip() {
    if (AudioDevice::Alive()) {
        AudioDevice::Get().ReleaseBuffer(*this);
    }
}

} // namespace engine
