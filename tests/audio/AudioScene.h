#pragma once
// Tones, a loopback mix to listen to and a source to play them, for the sound tests.
#include "engine/audio/Audio.h"
#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/scene/World.h"

#include <cmath>
#include <cstdlib>
#include <gtest/gtest.h>

namespace curbstorm::test {

using namespace engine;

inline constexpr int kRate = 48000;

// A sine of `hz` lasting `seconds`, at half of full scale.
inline std::shared_ptr<AudioClip> Tone(float hz, float seconds, int channels = 1) {
    const size_t frames = static_cast<size_t>(seconds * kRate);
    std::vector<int16_t> samples;
    samples.reserve(frames * static_cast<size_t>(channels));
    for (size_t i = 0; i < frames; ++i) {
        const double phase = 2 * M_PI * hz * static_cast<double>(i) / kRate;
        const auto value = static_cast<int16_t>(16000 * std::sin(phase));
        samples.insert(samples.end(), static_cast<size_t>(channels), value);
    }
    return AudioClip::FromSamples("tone", std::move(samples), channels, kRate);
}

// The left channel of an interleaved stereo mix.
inline std::vector<float> Left(const std::vector<float>& stereo) {
    std::vector<float> left;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        left.push_back(stereo[i]);
    }
    return left;
}

inline float Loudness(const std::vector<float>& stereo) {
    double sum = 0;
    for (float s : stereo) {
        sum += static_cast<double>(s) * s;
    }
    return stereo.empty() ? 0.0f : static_cast<float>(std::sqrt(sum / stereo.size()));
}

// The strength of one frequency in the left channel (Goertzel).
inline float Strength(const std::vector<float>& stereo, float hz) {
    const std::vector<float> left = Left(stereo);
    const double k = 2 * std::cos(2 * M_PI * hz / kRate);
    double s1 = 0;
    double s2 = 0;
    for (float x : left) {
        const double s0 = x + k * s1 - s2;
        s2 = s1;
        s1 = s0;
    }
    const double power = s1 * s1 + s2 * s2 - k * s1 * s2;
    return static_cast<float>(std::sqrt(std::max(power, 0.0)) / std::max<size_t>(left.size(), 1));
}

// Frequency from zero crossings of the left channel.
inline float Frequency(const std::vector<float>& stereo) {
    const std::vector<float> left = Left(stereo);
    int crossings = 0;
    for (size_t i = 1; i < left.size(); ++i) {
        crossings += (left[i - 1] < 0) != (left[i] < 0) ? 1 : 0;
    }
    return crossings / 2.0f / (static_cast<float>(left.size()) / kRate);
}

inline std::vector<float> Listen(float seconds) {
    return Audio::RenderLoopback(static_cast<int>(seconds * kRate));
}

class AudioScene : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("ALSOFT_DRIVERS", "null", 0); // before OpenAL first reads its settings
        ASSERT_TRUE(Audio::InitializeLoopback(kRate));
        object_ = &World::Get().Create("sound");
        source = &object_->AddComponent<AudioSource>();
    }
    void TearDown() override {
        Destroy(*object_);
        World::Get().RunDestruction();
        AudioListener::SetPaused(false);
        AudioListener::SetLowPass(false);
        AudioListener::SetVolume(1);
        Audio::Shutdown();
    }

    SceneObject& Object() { return *object_; }

    AudioSource* source = nullptr;

private:
    SceneObject* object_ = nullptr;
};

} // namespace curbstorm::test
