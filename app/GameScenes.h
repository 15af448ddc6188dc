#pragma once
// The game's scenes by name, and the one that the program opens with.
namespace curbstorm {

class GameScenes {
public:
    static const char* First();
    static void Register();
};

} // namespace curbstorm
