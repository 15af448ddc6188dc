/*
 * Copies the game's global state into plain values, and makes the few changes that a driver may
 * ask for. Take gathers one GameSnapshot; its rider and run parts share the InRun check, so
 * outside a run both are none. The setters write to static settings and to the player's data,
 * while StartRun and RunAgain pass the call to the csTottergo instance and return false when there
 * is none.
 */
#include "app/DriveProbe.h"

#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLFile.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Transform.h"
#include "menus/IMenu.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "player/GamePlayer.h"
#include "player/PlayerState.h"
#include "run/QLTile.h"
#include "run/TestRunSettings.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <array>
#include <fmt/format.h>
#include <span>

namespace curbstorm {

namespace {

// The number of the game state is the index into this list, so the names must stand in the order
// of the enum: state 6 reads as "Playing".
constexpr std::array<std::string_view, 9> kGameStates{
    "MainMenu",      "MenuStatistics", "MenuOptions", "MenuStore", "MenuCharacterSelect",
    "MenuMoreCoins", "Playing",        "Pause",       "Death"};

// Indexed by the rider's state in the same way; a state inserted into the enum needs its name at
// the same place here, or the later ones read wrong.
constexpr std::array<std::string_view, 10> kPlayerStates{
    "Dead",        "Running",         "Flying",
    "Halfpipe",    "OnHill",          "MegaRamp",
    "DeathRocket", "BoostHelicopter", "BoostHelicopterStart",
    "Grinding"};

constexpr std::array<std::string_view, 4> kPlaces{"Default", "City", "Park", "Tutorial"};

// A negative number turns into a huge index in the callers' cast to size_t, so it reads as
// "Unknown" like one past the end.
std::string Named(size_t index, std::span<const std::string_view> names) {
    return index < names.size() ? std::string(names[index]) : "Unknown";
}

// The onboarding step after the first death screen: every hub button is offered.
constexpr int32_t kOnboardingFinished = 14;

// Only the main menu's state is ruled out, so a pause or a death still reports the run. The test
// for the player also guards the dereference in Rider.
bool InRun() {
    return GameData::GameState != GameState::MainMenu && GamePlayer::gamePlayer;
}

std::optional<RiderSnapshot> Rider() {
    if (!InRun()) {
        return std::nullopt;
    }
    const GamePlayer& rider = *GamePlayer::gamePlayer;
    // The transform's position wins; the rider's own field stands in while there is no transform.
    const engine::Vec3 at =
        rider.playerTransform ? rider.playerTransform->Position() : rider.position;
    RiderSnapshot snapshot;
    snapshot.state = Named(static_cast<size_t>(rider.currentPlayerState), kPlayerStates);
    snapshot.x = at.x;
    snapshot.y = at.y;
    snapshot.z = at.z;
    snapshot.speed = GameData::PlayerRunSpeed;
    // Without a cell or its definition the tile and segment stay empty, and the rest of the
    // snapshot is still filled in.
    const auto& cell = GameData::PlayerCurrentCell;
    if (cell && cell->TileDefinition) {
        snapshot.tile = cell->TileDefinition->Name;
        snapshot.segment = cell->TileDefinition->Segment;
    }
    snapshot.place = Named(static_cast<size_t>(GameData::CurrentSubTheme), kPlaces);
    return snapshot;
}

std::optional<RunSnapshot> Run() {
    if (!InRun()) {
        return std::nullopt;
    }
    // The values go in by position, in the order of RunSnapshot's fields. Distance and coins are
    // both ints there, so a swap could compile unnoticed.
    return RunSnapshot{static_cast<long long>(GameData::ScoreThisRun), GameData::DistanceThisRun,
                       GameData::CoinsCollectedOnRun};
}

} // namespace

GameSnapshot DriveProbe::Take() {
    GameSnapshot snapshot;
    snapshot.gameState = Named(static_cast<size_t>(GameData::GameState), kGameStates);
    if (const NMenuManager* manager = NMenuManager::Manager.Get()) {
        snapshot.screens = manager->StackNames();
    }
    snapshot.messageBox = QLMsgBox::ShowingTitle();
    snapshot.rider = Rider();
    snapshot.run = Run();
    snapshot.wallet = {PlayerData::Coins(), PlayerData::Gems()};
    return snapshot;
}

// False too when there is no manager or no menu on top, so it can be asked again and again while
// the game starts up.
bool DriveProbe::ScreenAtRest(std::string_view screenClass) {
    const NMenuManager* manager = NMenuManager::Manager.Get();
    const IMenu* top = manager ? manager->TopMenu() : nullptr;
    return top && IMenu::ClassName(*top) == screenClass && top->IsAtRest();
}

bool DriveProbe::UseLevel(const std::filesystem::path& base, std::optional<float> speed,
                          std::string& error) {
    const std::string prefix = TestRunSettings::TestBaseName;
    // The editor writes the segments first; the loaders read the pair under these names.
    for (const char* part : {"_segments.json", "_tiles.json"}) {
        std::filesystem::path file = base;
        // Appending with += adds no separator: the base "levels/park" becomes
        // "levels/park_segments.json", where / would look inside a folder "park".
        file += part;
        const auto text = engine::ReadFileText(file);
        if (!text) {
            error = fmt::format("--level: cannot read {}", file.string());
            return false;
        }
        QLFile::WriteAllText(prefix + part, *text);
    }
    // The test mode is set only after both files are copied; an unreadable file returns before
    // this point and leaves the mode as it was.
    TestRunSettings::IsInTestingMode = true;
    // A given speed is held; without one the ride starts at MinTestingSpeed with the speed-up
    // switched on.
    TestRunSettings::IsIncrementingSpeed = !speed.has_value();
    TestRunSettings::TestingSpeed = speed.value_or(TestRunSettings::MinTestingSpeed);
    return true;
}

void DriveProbe::HideDevelopmentNotice() {
    NMenuManager::DevelopmentNotice = false;
}

void DriveProbe::SkipTutorial() {
    PlayerData::SetCompletedTutorial(true);
    PlayerData::SetOnboardingCompleted(kOnboardingFinished);
    PlayerData::SetRevived(true);
}

bool DriveProbe::StartRun() {
    if (!csTottergo::Instance) {
        return false;
    }
    csTottergo::Instance->StartNewGame();
    return true;
}

bool DriveProbe::RunAgain() {
    if (!csTottergo::Instance) {
        return false;
    }
    csTottergo::Instance->RunAgain();
    return true;
}

// Either sign is enough, the game's state or the rider's own, so it holds as soon as the first of
// them changes.
bool DriveProbe::RiderDead() {
    return GameData::GameState == GameState::Death ||
           (GamePlayer::gamePlayer &&
            GamePlayer::gamePlayer->currentPlayerState == PlayerState::Dead);
}

// None leaves a wallet as it is, while 0 is an amount like any other and empties it.
void DriveProbe::SetWallets(std::optional<int> coins, std::optional<int> gems) {
    if (coins) {
        PlayerData::SetCoins(*coins);
    }
    if (gems) {
        PlayerData::SetGems(*gems);
    }
}

} // namespace curbstorm
