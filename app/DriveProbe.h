#pragma once
// What the development driver reads of the game and may set before it starts: the game's state,
// the screen stack, the message box on show, the rider, the run and the wallets. What the game
// has not reached yet reads as none.
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace curbstorm {

struct RiderSnapshot {
    std::string state;
    float x = 0;
    float y = 0;
    float z = 0;
    float speed = 0;
    std::string tile;
    std::string segment; // the segment the tile came from
    std::string place;   // the sub-theme of the stretch being ridden
};

struct RunSnapshot {
    long long score = 0;
    int distance = 0;
    int coins = 0;
};

struct WalletSnapshot {
    int coins = 0;
    int gems = 0;
};

struct GameSnapshot {
    std::string gameState;
    std::vector<std::string> screens; // bottom first
    std::optional<std::string> messageBox;
    std::optional<RiderSnapshot> rider;
    std::optional<RunSnapshot> run;
    WalletSnapshot wallet;
};

class DriveProbe {
public:
    static GameSnapshot Take();
    // True once the screen of that class is on top and no longer moving in.
    static bool ScreenAtRest(std::string_view screenClass);
    // Sets the wallets, as a player who has earned that much, before the first scene starts.
    static void SetWallets(std::optional<int> coins, std::optional<int> gems);
    // Marks the tutorial, the onboarding and the free revive done, before the first scene starts.
    static void SkipTutorial();
    // Leaves out the development build's notice at launch, which a release build never shows.
    static void HideDevelopmentNotice();
    // Rides BASE_tiles.json and BASE_segments.json as the editor's test run does, at a fixed
    // speed when one is given; false, with the reason, when a file cannot be read.
    static bool UseLevel(const std::filesystem::path& base, std::optional<float> speed,
                         std::string& error);
    // Starts a run as the main menu's play button does; false outside the game scene.
    static bool StartRun();
    // Starts the next run after a crash, as the results screens' play does.
    static bool RunAgain();
    static bool RiderDead();
};

} // namespace curbstorm
