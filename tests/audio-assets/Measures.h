#pragma once
// Every packaged clip of the game scene's catalogue by its resource path, and the measures that the
// sound checks take of decoded samples (full scale 1).
#include "app/MainSceneAudio.h"
#include "engine/audio/AudioClip.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace curbstorm::test {

struct PackagedClip {
    std::string field; // the catalogue's field; a list's clips share it
    std::string path;
};

inline std::vector<PackagedClip> PackagedClips() {
    std::vector<PackagedClip> clips;
    for (const MainSceneAudio::Single& single : MainSceneAudio::Singles()) {
        clips.push_back({single.name, MainSceneAudio::PathOf(single)});
    }
    for (const MainSceneAudio::List& list : MainSceneAudio::Lists()) {
        for (int i = 0; i < list.count; ++i) {
            clips.push_back({list.name, MainSceneAudio::PathOf(list, i)});
        }
    }
    return clips;
}

inline float Level(int16_t sample) {
    return static_cast<float>(sample) / 32768.0f;
}

inline float Decibels(double value) {
    return static_cast<float>(20 * std::log10(std::max(value, 1e-9)));
}

inline float Peak(const std::vector<int16_t>& samples) {
    int peak = 0;
    for (const int16_t s : samples) {
        peak = std::max(peak, std::abs(static_cast<int>(s)));
    }
    return static_cast<float>(peak) / 32768.0f;
}

// RMS in dBFS of the samples within 40 dB of the peak: the part of a sound that is heard, as the
// art pipeline levels it.
inline float GatedLoudness(const std::vector<int16_t>& samples) {
    const float gate = Peak(samples) * 0.01f;
    double sum = 0;
    size_t count = 0;
    for (const int16_t s : samples) {
        if (std::abs(Level(s)) > gate) {
            sum += static_cast<double>(Level(s)) * Level(s);
            ++count;
        }
    }
    return Decibels(count ? std::sqrt(sum / static_cast<double>(count)) : 0.0);
}

// The step from a loop's last frame to its first, against the RMS of the steps in the 2048 frames
// either side of the seam: about 1 where the loop runs on smoothly, far above it at a click.
inline float SeamStep(const engine::AudioClip& clip) {
    constexpr size_t kAround = 2048;
    const auto& samples = clip.Samples();
    const size_t channels = static_cast<size_t>(clip.Channels());
    const size_t frames = clip.SampleFrames();
    float worst = 0;
    for (size_t c = 0; c < channels; ++c) {
        auto at = [&](size_t frame) { return Level(samples[(frame % frames) * channels + c]); };
        double sum = 0;
        const size_t first = frames - kAround;
        for (size_t i = first; i < first + 2 * kAround; ++i) {
            const double step = at(i + 1) - at(i);
            sum += step * step;
        }
        const double typical = std::sqrt(sum / (2 * kAround));
        const double seam = std::abs(at(0) - at(frames - 1));
        worst = std::max(worst, static_cast<float>(seam / std::max(typical, 1e-6)));
    }
    return worst;
}

} // namespace curbstorm::test
