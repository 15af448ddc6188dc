#pragma once
// The coarse state of the game; a run's per-frame work runs only while it is Playing.
#include <cstdint>

enum class GameState : int32_t {
    MainMenu = 0,
    MenuStatistics = 1,
    MenuOptions = 2,
    MenuStore = 3,
    MenuCharacterSelect = 4,
    MenuMoreCoins = 5,
    Playing = 6,
    Pause = 7,
    Death = 8,
};
