// The glide off a hill or a mega ramp: its length from the glider's upgrade, the glider opening
// and closing clear of broken bridges, and the flight tiles spawned after it.
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "menus/NMenuManager.h"
#include "player/GamePlayer.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/RunTimer.h"
#include "progression/Mission.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

constexpr float kGliderOpensAfter = 0.1f;
constexpr float kGliderSoundAfter = 0.2f;
constexpr float kFlightTilesAfter = 3;
constexpr float kSecondFlightSeconds = 15;

} // namespace

// The saved level is clamped before it becomes an index, so a level of -1 reads entry 0 instead of
// turning into a huge size_t.
float GamePlayer::GlideLength() {
    const auto level = static_cast<size_t>(
        std::clamp<int32_t>(GameData::GliderLevel, 0, PlayerData::MaxUpgradeLevel));
    return GameData::BaseGlider + GameData::GliderPower * PlayerData::GliderLengths[level];
}

// Looks at the current cell and the one after it. A missing current cell counts as clear, and a
// missing next cell leaves the answer to the current one.
bool GamePlayer::BrokenBridgeNear() const {
    const stCell* cell = CurrentCell();
    if (!cell) {
        return false;
    }
    const std::shared_ptr<stCell> next = cell->GetNextCell();
    return cell->CellType == enCellType::Broken_Bridge ||
           (next && next->CellType == enCellType::Broken_Bridge);
}

// Ends once the time is up and no broken bridge is near, or early when the run is over. It doesn't
// report which, so callers test RunTimer::Over() after awaiting it.
engine::Routine GamePlayer::WaitPastBrokenBridge(float seconds) {
    float elapsed = 0;
    while (elapsed < seconds || BrokenBridgeNear()) {
        co_await engine::EndOfFrame();
        if (RunTimer::Over()) {
            co_return;
        }
        elapsed += RunTimer::Step();
    }
}

engine::Routine GamePlayer::OpenGlider() {
    gliderTimeRemaining = GlideLength();
    co_await WaitPastBrokenBridge(kGliderOpensAfter);
    if (RunTimer::Over()) {
        co_return;
    }
    playerAnim->OpenGlider();
    co_await WaitPastBrokenBridge(kGliderSoundAfter);
    if (!RunTimer::Over()) {
        GameAudioController::PlayGliderOpen();
    }
}

// Keeps the glide going for its length, and longer while a broken bridge is near, so the rider
// doesn't come down on the gap. The length is read once, which keeps the loop, the meter and the
// mission progress on one value.
engine::Routine GamePlayer::StopFlying() {
    const float length = GlideLength();
    gliderTimeRemaining = length;
    float elapsed = 0;
    while (elapsed < length || BrokenBridgeNear()) {
        co_await engine::EndOfFrame();
        if (RunTimer::Over()) {
            co_return;
        }
        elapsed += RunTimer::Step();
        // Falls below zero when a bridge stretches the glide: with a length of 10 and 10.5 seconds
        // elapsed it is -0.5.
        gliderTimeRemaining = length - elapsed;
    }
    CompleteGlide(length);
    co_await RunTimer::Wait(kFlightTilesAfter);
    if (RunTimer::Over()) {
        co_return;
    }
    // Both flags change before the controller is called, so ClearUninitilized runs with the new
    // phase already set.
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = true;
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ClearUninitilized();
    }
    co_await RunTimer::Wait(kSecondFlightSeconds);
    if (RunTimer::Over()) {
        co_return;
    }
    GameData::SpawnFlightTiles2 = false;
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ClearUninitilized();
    }
}

void GamePlayer::CompleteGlide(float length) {
    // Credits the planned length, not the extra time a bridge may have added.
    Mission::AddProgressToMissions(MissionType::SecondsInClouds, length);
    // A dead rider keeps the Dead state and its animation, while the meter, the saved flags and
    // the closing sound are still dealt with below.
    if (currentPlayerState != PlayerState::Dead) {
        currentPlayerState = PlayerState::Running;
        playerAnim->StopGlide();
        playerMovement->m_TargetTilt = 0; // the glide lands in the middle lane
    }
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->HideGliderMeter();
        menus->HideTapGlider();
        menus->HiderTiltGlider();
    }
    PlayerData::SetBeenOnHill(true);
    PlayerData::SetGlided(true);
    GameAudioController::PlayGliderClose();
}
