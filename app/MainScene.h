#pragma once
// The game scene: the run controller with its templates, the level loaders, the object and coin
// pools, the main camera with its follow behaviour, the city's light and sky, the clouds and the
// rider. The start of the course stands behind the menus until a run starts.
namespace curbstorm {

class MainScene {
public:
    static constexpr const char* kName = "main";
    static void Build();
};

} // namespace curbstorm
