#pragma once
// Quality levels, by index and name. The renderer reads the current level's settings; the game
// can step down to "Poor" on a slow device.
#include <functional>
#include <string>
#include <vector>

namespace engine {

struct QualitySettings {
    std::string name;
    bool shadows = false;     // the sun's shadow map
    int msaaSamples = 0;      // multisampling of the 3-D picture
    float renderScale = 1.0f; // size of the 3-D picture against the window's
    float particleDensity = 1.0f;
    bool rimLight = true;
    // How far ahead a perspective camera draws the fogged world, as a share of the distance at
    // which the scene's fog ends: the fog then ends there, and what lies wholly beyond is not
    // drawn. 0 keeps the scene's fog as far as it goes.
    float fogReach = 0;
    bool plainLight = false; // lit surfaces without the sun's glint: a cheaper program
    bool outlines = true;    // the dark hull drawn behind outlined models, a second pass
};

class Quality {
public:
    // The levels' indices, slowest device first.
    static constexpr int kPoor = 0;
    static constexpr int kGood = 1;
    static constexpr int kBeautiful = 2;

    static const std::vector<QualitySettings>& Levels();
    static std::vector<std::string> Names();
    static int Level();
    static const QualitySettings& Current();
    // `applyExpensiveChanges` lets the renderer rebuild its targets now rather than lazily.
    static void SetLevel(int index, bool applyExpensiveChanges = true);
    static void OnChanged(std::function<void(int level, bool applyExpensive)> listener);
    static int TargetFrameRate();
    static void SetTargetFrameRate(int fps);
};

} // namespace engine
