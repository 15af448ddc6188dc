#pragma once
// What every sound passes through on its way out: a master volume, a pause for all sound (a
// full-screen advert silences the game and gives it back) and a low-pass filter that muffles
// everything, as under water.
namespace engine {

class AudioListener {
public:
    static constexpr float kDefaultCutoff = 1200.0f;

    static void SetVolume(float volume); // 0 to 1
    static float Volume();
    // Holds every sound where it is; sounds started meanwhile wait. A source's own pause stays.
    static void SetPaused(bool paused);
    static bool Paused();
    static void SetLowPass(bool enabled, float cutoffHz = kDefaultCutoff);
    static bool LowPassEnabled();
    static float LowPassCutoff();
    // The filter's gain at high frequencies for a cutoff.
    static float HighGainFor(float cutoffHz);
};

} // namespace engine
