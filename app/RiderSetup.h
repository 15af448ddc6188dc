#pragma once
// The rider's part of the game scene: the rider with its scene-set values, its shadow and effects,
// the boost helicopter, the touch input (the world-space swipe method, the only one that gives the
// glider its taps) and the daily word task with its letter pickup. The game scene calls Add while
// it builds, after the run controller and the coin pool exist.
//
//     GamePlayer& rider = RiderSetup::Add(controller);
class csTottergo;
class GamePlayer;

namespace curbstorm {

class RiderSetup {
public:
    static constexpr const char* kHelmet = "Powerups/Helmet";
    static constexpr const char* kMagnetHelmet = "Powerups/MagnetHelmet";
    static constexpr const char* kDeathRocket = "Powerups/DeathRocket";
    static constexpr const char* kHelicopter = "Powerups/Helicopter";

    // Also makes the rider the controller's.
    static GamePlayer& Add(csTottergo& controller);
    static void AddDailyTask();
};

} // namespace curbstorm
