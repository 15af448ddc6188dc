#include "app/DriveProbe.h"

#include "core/GameData.h"
#include "core/PlayerData.h"

#include <array>

namespace curbstorm {

namespace {

constexpr std::array<std::string_view, 9> kGameStates{
    "MainMenu",      "MenuStatistics", "MenuOptions", "MenuStore", "MenuCharacterSelect",
    "MenuMoreCoins", "Playing",        "Pause",       "Death"};

std::string GameStateName(GameState state) {
    const auto index = static_cast<size_t>(state);
    return index < kGameStates.size() ? std::string(kGameStates[index]) : "Unknown";
}

} // namespace

GameSnapshot DriveProbe::Take() {
    GameSnapshot snapshot;
    snapshot.gameState = GameStateName(GameData::GameState);
    snapshot.wallet = {PlayerData::Coins(), PlayerData::Gems()};
    return snapshot;
}

bool DriveProbe::ScreenAtRest(std::string_view /*screenClass*/) {
    return false; // the screens do not report themselves yet
}

void DriveProbe::SetWallets(std::optional<int> coins, std::optional<int> gems) {
    if (coins) {
        PlayerData::SetCoins(*coins);
    }
    if (gems) {
        PlayerData::SetGems(*gems);
    }
}

} // namespace curbstorm
