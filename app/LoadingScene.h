#pragma once
// The first scene: the loading screen, whose behaviour brings the services up and then the game
// scene "main".
namespace curbstorm {

class LoadingScene {
public:
    static constexpr const char* kName = "Loading";
    static void Build();
};

} // namespace curbstorm
