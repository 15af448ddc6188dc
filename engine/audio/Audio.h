#pragma once
// The sound system's life. The frame loop calls Initialize() at launch, Update() once a frame and
// Shutdown() at the end. With no sound device the game plays on in silence: every call works and
// sounds still end when their time has run out.
//
// Tests hear the mix through a loopback device, which mixes only when asked:
//
//     Audio::InitializeLoopback(48000);
//     source.Play();
//     std::vector<float> stereo = Audio::RenderLoopback(4800);   // the next 0.1 s
#include <vector>

namespace engine {

class Audio {
public:
    // False, after one warning, when no device can be opened.
    static bool Initialize();
    static bool InitializeLoopback(int rate);
    // Interleaved left and right samples; empty unless the loopback device is open.
    static std::vector<float> RenderLoopback(int frames);
    // Ends finished sounds, applies the sources' settings and times the silent sounds by the
    // frame's unscaled time.
    static void Update();
    static void Shutdown();
    static bool HasDevice();
};

} // namespace engine
