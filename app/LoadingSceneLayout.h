#pragma once
// The loading screen: the street under a sunburst, the logo, and the loading bar in its groove.
// The artwork covers any window from 4:3 to 21:9; the logo and the bar keep the design's size.
#include "run/LoadGame.h"

namespace curbstorm {

class LoadingSceneLayout {
public:
    static constexpr const char* kAtlas = "UI/Loading";
    static constexpr const char* kLogoAtlas = "UI/Menu";
    static constexpr const char* kLoadingText = "LOADING";

    // Makes the screen's objects and hands them to the behaviour.
    static void Build(LoadGame& loader);

private:
    static void BuildCamera();
    static void BuildBackdrop(LoadGame& loader, engine::Transform& ui);
    static void BuildLogo(engine::Transform& ui);
    static void BuildBar(LoadGame& loader, engine::Transform& ui);
};

} // namespace curbstorm
