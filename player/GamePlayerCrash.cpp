// The rider's crashes: a helmet absorbs one, a bought death rocket turns one into a ride, any
// other plays the death clip; then the revive with its short protection, or the end of the run.
#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "core/QLUtility.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Log.h"
#include "menus/NMenuManager.h"
#include "player/GameCamera.h"
#include "player/GamePlayer.h"
#include "player/HelmetController.h"
#include "player/JetpackController.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/RunTimer.h"
#include "progression/AchievementType.h"
#include "progression/Achievements.h"
#include "progression/DailyTaskManager.h"
#include "progression/Mission.h"
#include "run/GameCoinManager.h"
#include "run/csTottergo.h"
#include "run/stCell.h"
#include "services/QLFirebaseManager.h"
#include "services/QLRateMe.h"

#include <algorithm>
#include <string>

namespace {

// Used twice: after an ordinary crash, and after the rocket has come down.
constexpr float kDeathClipSeconds = 1.6f;
constexpr float kRocketLaunchSeconds = 1.25f;
constexpr float kRocketRideSeconds = 10;
constexpr float kRocketEndSeconds = 0.05f;
constexpr float kRocketDescentSeconds = 2;
constexpr float kRocketRideSpeed = 4;
constexpr float kRocketEndSpeed = 0.1f;
constexpr float kRocketLift = 10;
// A share of the score at the end of the ride: 5000 points earn another 500.
constexpr float kRocketBonus = 0.1f;
constexpr float kReviveFlashSeconds = 0.5f;
// Compared with PlayerTimer, not with seconds since the revive.
constexpr float kProtectionFrom = 0.3f;
constexpr int32_t kRunsPerReport = 5;

void Report(MissionType type) {
    Mission::AddProgressToMissions(type, 1);
}

// The count as "N0" writes it: thousands separated by commas.
std::string Grouped(int32_t value) {
    // Widened before the sign is turned, because the lowest 32-bit value has no positive
    // counterpart in 32 bits.
    std::string digits = std::to_string(value < 0 ? -static_cast<int64_t>(value) : value);
    // Works from the right: 1234567 takes a comma at 4, then at 1, giving 1,234,567. The index is
    // signed so that numbers of one or two digits start below zero and skip the loop instead of
    // wrapping round.
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - 3; i > 0; i -= 3) {
        digits.insert(static_cast<size_t>(i), ",");
    }
    return value < 0 ? "-" + digits : digits;
}

void SaveDailyTask() {
    if (DailyTaskManager* task = DailyTaskManager::Manager.Get()) {
        task->Save();
    }
}

// Prefers the rider's own reference and falls back on the shared instance. Either may be empty, so
// callers test the result.
csTottergo* Controller(const engine::Ref<csTottergo>& own) {
    return own ? own.Get() : csTottergo::Instance.Get();
}

} // namespace

void GamePlayer::CheckWhichCharacterUsed() {
    // Indexed by the character number, so the order matters: 0 counts for Max and 3 for Amy.
    // Numbers outside the table count for nothing.
    static constexpr MissionType kRideAs[] = {MissionType::RideAsMax, MissionType::RideAsLeon,
                                              MissionType::RideAsJosh, MissionType::RideAsAmy};
    const int32_t character = GameData::CharacterUsedOnRun;
    if (character >= 0 && character < static_cast<int32_t>(std::size(kRideAs))) {
        Report(kRideAs[character]);
    }
}

// Decides what a crash leads to. The helmet or a rocket ride under way is asked first, then come a
// forced end, an instant kill, a waiting death rocket and last the plain death. Only a forced end
// gets through when the rider is already dead.
void GamePlayer::KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill) {
    if (!forceDeath && currentPlayerState == PlayerState::Dead) {
        return; // this crash is resolved: later samples and sub-steps of the frame leave it be
    }
    if (!playerMovement) {
        return;
    }
    CheckWhichCharacterUsed();
    if (eventParticle) {
        eventParticle->transform().SetParent(&transform(), true);
    }
    // Has to precede AbsorbHit: a wall becomes an instant kill, which takes away both the helmet's
    // help and the rocket's.
    if (hitObject && hitObject->object().CompareTag("Wall")) {
        instantKill = true;
    }
    // Counted before the helmet is asked, so a hit that it absorbs is a crash here too.
    Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
    if (AbsorbHit(forceDeath, instantKill)) {
        return;
    }
    // Adds the part of a tile that PlayerTimer stands at, with the fraction dropped: at 0.5 it is
    // half of DistancePerTile. An absorbed hit has returned by now, so the stretch is not added
    // while the run goes on.
    GameData::AddDistanceToRun(static_cast<int32_t>(
        GameData::PlayerTimer * static_cast<float>(GameConstants::DistancePerTile)));
    if (forceDeath) {
        ForcedDeath();
    } else if (instantKill) {
        RefundDeathRocket();
        StartRoutine(PlayDeathAnimation());
    } else if (playerMovement->CheckDeathRocket(currentPlayerState, *playerAnim)) {
        StartRoutine(StartRocketUp());
        EmptyCellAndRebuild();
    } else {
        StartRoutine(PlayDeathAnimation());
    }
}

// Returns true when the crash is over and the run continues. Forced ends and instant kills are
// turned away first, even during a rocket ride.
bool GamePlayer::AbsorbHit(bool forceDeath, bool instantKill) {
    if (forceDeath || instantKill) {
        return false;
    }
    const bool helmetOn = helmetController && helmetController->isActive;
    if (!helmetOn && currentPlayerState != PlayerState::DeathRocket) {
        return false;
    }
    playerMovement->m_PlayerSlide = 0;
    if (currentPlayerState != PlayerState::DeathRocket) {
        AbsorbWithHelmet(); // the rocket ignores obstacles
    }
    return true;
}

// Needs helmetController to be set. AbsorbHit guarantees it: outside the rocket state it gets here
// only with an active helmet.
void GamePlayer::AbsorbWithHelmet() {
    if (stCell* cell = CurrentCell()) {
        // The obstacle has to go along with the helmet, or the next contact with it would be a
        // crash with nothing left to absorb it.
        cell->RemoveObstacles();
    }
    if (smokeParticles && playerTransform) {
        smokeParticles->transform().SetPosition(playerTransform->Position());
        smokeParticles->Play();
    }
    csTottergo* controller = Controller(runController);
    // During the tutorial the track is not rebuilt, which leaves its tiles in their set order.
    if (PlayerData::CompletedTutorial() && controller) {
        controller->DestroyAndCreate();
    }
    HideHoverboard();
    helmetController->HideHelmet();
    StartAbsorbStumble();
    GameAudioController::PlayHelmetLost();
}

// The same shake as Stumble gives, without the stumble animation.
void GamePlayer::StartAbsorbStumble() {
    if (currentPlayerState != PlayerState::Dead) {
        stumbleRot = 0;
        stumble = 1;
    }
}

// Clears the way for the rocket's launch. Unlike the helmet's version it rebuilds the track during
// the tutorial too.
void GamePlayer::EmptyCellAndRebuild() {
    if (stCell* cell = CurrentCell()) {
        cell->RemoveObstacles();
    }
    if (smokeParticles && playerTransform) {
        smokeParticles->transform().SetPosition(playerTransform->Position());
        smokeParticles->Play();
    }
    if (csTottergo* controller = Controller(runController)) {
        controller->DestroyAndCreate();
    }
}

// Leaving the run from the pause screen: the stocks and the daily task are kept, nothing counts.
void GamePlayer::ForcedDeath() {
    // One-run progress is dropped before anything is saved. SavePlayerData is not called, so
    // coins, distance and best score stay as they were.
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
    ResetPlayerData();
    SaveToPrefs();
    SaveDailyTask();
    CleanupPlayerObjects();
}

// An instant kill leaves no chance to use the waiting rocket, so it goes back into stock: 2 become
// 3, and the new count is stored at once. Clearing the flag first keeps a second call from adding
// another.
void GamePlayer::RefundDeathRocket() {
    if (!GameData::ShouldDeathRocket) {
        return;
    }
    GameData::ShouldDeathRocket = false;
    GameData::SetDeathRocketQuantity(GameData::DeathRocketQuantity() + 1);
    PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
}

engine::Routine GamePlayer::PlayDeathAnimation() {
    if (playerShadow) {
        playerShadow->SetActive(false);
    }
    // From here on swipes are ignored and further hits return early from KillPlayer, so the clip
    // plays once.
    currentPlayerState = PlayerState::Dead;
    playerAnim->PlayDeathAnim(deathAnim);
    if (csTottergo* controller = Controller(runController)) {
        controller->StopObstacleMovement();
    }
    co_await RunTimer::Wait(kDeathClipSeconds);
    // The run may have been left during the clip; opening the prompt then would put it over
    // another screen.
    if (!RunTimer::Over()) {
        ReviveOrPrompt(true);
    }
}

// A crash under the revive's protection costs nothing: the rider is revived at once.
void GamePlayer::ReviveOrPrompt(bool hideCoins) {
    if (GameData::IsResurrectionActive) {
        if (stCell* cell = CurrentCell()) {
            // Marks the cell where the protection was used, as UpdateResurrectionTimers does while
            // it lasts.
            cell->RezUsedOnCell = true;
        }
        StartRoutine(WaitForResurrection());
        return;
    }
    OpenResurrectionPrompt();
    // Coins are hidden behind the prompt after an ordinary crash only; the end of a rocket ride
    // passes false.
    if (GameCoinManager* pool = coinManager ? coinManager.Get() : GameCoinManager::GetInstance();
        pool && hideCoins) {
        pool->HideAllCoins();
    }
}

// The death rocket.

engine::Routine GamePlayer::StartRocketUp() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->ShowDeathRocketTilt();
    }
    rocketSpeed = kRocketRideSpeed;
    GameAudioController::PlayDeathRocketStart();
    co_await RunTimer::Wait(kRocketLaunchSeconds);
    if (RunTimer::Over()) {
        co_return;
    }
    // The ride's clock starts here, after the launch, so the 10 seconds do not include the 1.25 of
    // the take-off.
    StartRoutine(EndRocket());
    if (boardObject) {
        boardObject->transform().SetParent(nullptr, true); // the board stays behind
    }
    playerMovement->m_PlayerJumpVelocity = kRocketLift;
}

// Waits until the ride's own clock reaches a mark counted from the start of the ride. It also
// returns early when the run ends, so each caller has to check RunTimer::Over again before going
// on.
engine::Routine GamePlayer::WaitOnRocketClock(float until) {
    while (timeInDeathRocket < until) {
        co_await engine::EndOfFrame();
        if (RunTimer::Over()) {
            co_return;
        }
        timeInDeathRocket += RunTimer::Step();
    }
}

// The marks are 10 for the ride, 10.05 for the slow-down, 12.05 for the descent and 13.65 for the
// clip. Because they are totals, a late frame is not added to the later waits: if the clock
// already reads 10.06, the second wait returns without losing a frame.
engine::Routine GamePlayer::EndRocket() {
    timeInDeathRocket = 0;
    float mark = kRocketRideSeconds;
    co_await WaitOnRocketClock(mark);
    if (RunTimer::Over()) {
        co_return;
    }
    rocketSpeed = kRocketEndSpeed;
    playerMovement->EndDeathRocket(currentPlayerState, *playerAnim);
    co_await WaitOnRocketClock(mark += kRocketEndSeconds);
    if (RunTimer::Over()) {
        co_return;
    }
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->HideDeathRocketTilt();
    }
    // Replaces what is left of the upward lift with a fall, so the rider starts to come down.
    playerMovement->m_PlayerJumpVelocity = GameConstants::PlayerFallGravity;
    co_await WaitOnRocketClock(mark += kRocketDescentSeconds);
    if (RunTimer::Over()) {
        co_return;
    }
    // Set directly, not through KillPlayer, so the end of the ride counts as no crash and cannot
    // be absorbed.
    currentPlayerState = PlayerState::Dead;
    GameData::AddScoreToRun(GameData::ScoreThisRun * kRocketBonus);
    GameAudioController::PlayDeathRocketLand();
    co_await WaitOnRocketClock(mark + kDeathClipSeconds);
    if (!RunTimer::Over()) {
        ReviveOrPrompt(false);
    }
}

void GamePlayer::MuteRocket(bool mute) {
    if (engine::AudioSource* sound = playerDeathRocketAudio.Get()) {
        sound->SetEnabled(!mute);
    }
}

// The revive.

// The revive prompt answers with OnMenuResurrect or SendToDeathMenu.
void GamePlayer::OpenResurrectionPrompt() {
    isInResurrectionMenu = true;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->OpenResurrectionMenu();
    }
}

void GamePlayer::OnMenuResurrect() {
    StartRoutine(WaitForResurrection());
}

// Serves both the paid revive and the one made under protection. The white flash covers the
// change; the state goes back to running before the fresh cells are made.
engine::Routine GamePlayer::WaitForResurrection() {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->OpenResurrectionWhiteBack();
    }
    co_await RunTimer::Wait(kReviveFlashSeconds);
    if (RunTimer::Over()) {
        co_return;
    }
    // Cleared before CreateResurrectionCells, so the new stretch is built with the boost and
    // flight tiles switched off.
    GameData::SpawnBoostTiles = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    if (playerShadow) {
        playerShadow->SetActive(true);
    }
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->CloseResurrectionWhiteBack();
    }
    isInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
    ActivatePaidResurrection();
    if (csTottergo* controller = Controller(runController)) {
        controller->CreateResurrectionCells();
    }
    // The fresh cells start at the origin: the path from the crash to there was never ridden.
    previousPlayerPos = engine::Vec3(0);
    restartSampling_ = true;
}

// Puts the rider back on the board and starts the protection. It runs before the new cells are
// created, so the direction comes from the cell that is current at that moment.
void GamePlayer::ActivatePaidResurrection() {
    GameData::IsResurrectionActive = true;
    if (const stCell* cell = CurrentCell()) {
        playerDirection = cell->CellDirection;
    }
    if (boardObject) {
        // Undoes the rocket's launch, which left the board without a parent. The holder is
        // preferred; without one the board hangs on the rider himself.
        engine::Transform* parent = boardHolder ? &boardHolder->transform() : playerTransform.Get();
        boardObject->transform().SetParent(parent, false);
        boardObject->transform().SetLocalPositionAndRotation(engine::Vec3(0), engine::Identity());
    }
    ResetPlayerHeight();
    playerAnim->playerAnimationState = PlayerAnimation::AnimationState::RUNNING;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->OnResurrectionUsed();
    }
    if (playerDeathRocket) {
        playerDeathRocket->SetActive(false);
    }
}

// Protection lasts until PlayerTimer reads below 0.3. After a revive at 0.6 it holds and marks
// each cell the rider is on; a later reading of 0.1 ends it.
void GamePlayer::UpdateResurrectionTimers() {
    if (!GameData::IsResurrectionActive) {
        return;
    }
    if (GameData::PlayerTimer < kProtectionFrom) {
        GameData::IsResurrectionActive = false;
    } else if (stCell* cell = CurrentCell()) {
        cell->RezUsedOnCell = true;
    }
}

void GamePlayer::OnUsedResurrection() {
    GameData::IsResurrectionActive = false;
}

// One revive at a time: none can be used while the protection of the last still runs.
bool GamePlayer::CanUseResurrect() const {
    return GameData::GameState == GameState::Playing && !GameData::IsResurrectionActive;
}

// The run's end.

void GamePlayer::SendToDeathMenu() {
    // The count stops at its upper limit instead of wrapping to a negative number.
    GameData::SavedNumberOfRuns = QLUtility::SaturatingAdd(GameData::SavedNumberOfRuns, 1);
    PlayerData::SetSavedNumberOfRuns(GameData::SavedNumberOfRuns);
    // Reports the 5th, 10th and 15th run and so on, to keep the events few.
    if (GameData::SavedNumberOfRuns % kRunsPerReport == 0) {
        QLFirebaseManager::Analytics().LogEvent("Run", "Complete",
                                                Grouped(GameData::SavedNumberOfRuns));
    }
    Achievements::AddExactProgressToAchievements(AchievementType::CollectExactCoins,
                                                 static_cast<float>(GameData::CoinsCollectedOnRun));
    if (csTottergo* controller = Controller(runController)) {
        controller->StopObstacleSounds();
    }
    Mission::ResetOneRunMissions();
    Achievements::ResetOneRunAchievements();
    ResetPlayerData();
    // Must follow ResetPlayerData, which leaves the state at running.
    currentPlayerState = PlayerState::Dead;
    GameData::GameState = GameState::Death;
    CleanupPlayerObjects();
    // Can come after ResetPlayerData because that leaves the run's coins, distance and score
    // untouched.
    SavePlayerData();
    PlayerData::SaveAll();
    // Counted after the reset of the one-run missions, which would otherwise wipe it for a mission
    // of that kind.
    Report(MissionType::PlayGame);
    ChooseResultsScreen();
}

// The results screen is stacked without showing when a card follows it.
void GamePlayer::ChooseResultsScreen() {
    NMenuManager* menus = NMenuManager::Manager.Get();
    const bool covered = GameData::GotMysteryBoxThisRun || GameData::UnlockedSanta;
    if (Mission::CompletedAMission) {
        Mission::CompletedAMission = false;
        if (menus) {
            menus->DisplayMissionCompleteMenu(covered);
        }
    } else if (menus && GameData::HitHighscore) {
        menus->DisplayMenuHighScore(covered);
    } else if (menus) {
        menus->OnDeathMenuShow(covered);
    }
    if (GameData::GotMysteryBoxThisRun) {
        GameData::GotMysteryBoxThisRun = false;
        if (menus) {
            menus->DisplayMenuMysteryCard(GameData::UnlockedSanta);
        }
    } else if (PlayerData::AskedToRate() != 1 && PlayerData::RunsDone() > 2) {
        QLRateMe::ShowRateMePopup();
    }
    if (menus && GameData::UnlockedSanta) {
        menus->DisplayMenuCardCharacterUnlock(Tokens::TokenType::SANTA);
    }
}

void GamePlayer::SavePlayerData() {
    PlayerData::SetTotalDistance(
        QLUtility::SaturatingAdd(PlayerData::TotalDistance(), GameData::DistanceThisRun));
    PlayerData::SetTotalCoins(
        QLUtility::SaturatingAdd(PlayerData::TotalCoins(), GameData::CoinsCollectedOnRun));
    // Records take the larger value, so a weaker run leaves them alone, while the totals around
    // them grow with each run.
    PlayerData::SetMostCoins(std::max(PlayerData::MostCoins(), GameData::CoinsCollectedOnRun));
    PlayerData::SetFurthestDistance(
        std::max(PlayerData::FurthestDistance(), GameData::DistanceThisRun));
    PlayerData::SetCoins(
        QLUtility::SaturatingAdd(PlayerData::Coins(), GameData::CoinsCollectedOnRun));
    const int32_t eventCoins =
        QLUtility::SaturatingAdd(PlayerData::EventCoins(), GameData::EventCoinsCollected());
    PlayerData::SetEventCoins(eventCoins);
    engine::Log::Info("Total Event Coins = {0}, with you collecting {1} this run", eventCoins,
                      GameData::EventCoinsCollected());
    // Read back after the sum was stored, so the amount to spend includes this run's coins.
    GameData::SetCoinsToSpend(PlayerData::Coins());
    SaveDailyTask();
    SaveToPrefs();
    Mission::SaveAll();
    Achievements::SaveAll();
    // Equalling the best score is not a record. The stored score is the exact one; the copy in
    // GameData is cut to a whole number.
    if (GameData::ScoreThisRun > PlayerData::BestScore()) {
        PlayerData::SetBestScore(GameData::ScoreThisRun);
        GameData::BestScore = QLUtility::SaturatingTruncate(GameData::ScoreThisRun);
        GameData::HitHighscore = true;
    }
}

// Writes the consumable stocks alone, which is why leaving from the pause screen can use it too.
void GamePlayer::SaveToPrefs() {
    PlayerData::SetSuperBoost(GameData::SuperBoostQuantity());
    PlayerData::SetHelmet(GameData::HelmetQuantity());
    PlayerData::SetDeathRocket(GameData::DeathRocketQuantity());
}

// Clears boosts, timers and movement for the next run. It must not touch the run's coins, distance
// or score, which SendToDeathMenu saves afterwards.
void GamePlayer::ResetPlayerData() {
    timeRunning = 0;
    GameData::IsResurrectionActive = false;
    GameData::CoinMultiplierTimeRemaining = 0;
    GameData::ScoreMultiplierTimeRemaining = 0;
    GameData::MagnetTimeRemaining = 0;
    GameData::ShouldDeathRocket = false;
    GameData::PlayerRunSpeed = GameConstants::MinSpeed;
    GameData::MysteryBoxChance = 0;
    GameData::PlayerSpawnSpeed = GameConstants::MinSpeed;
    GameData::HelicopterMod = 1;
    GameData::IsSuperBoosting = false;
    GameData::BoughtResurrectionsThisRun = 0;
    isInResurrectionMenu = false;
    currentPlayerState = PlayerState::Running;
    if (playerMovement) {
        playerMovement->m_PlayerJumpHeight = 0;
        playerMovement->m_PlayerJumpVelocity = 0;
        playerMovement->m_PlayerSlide = 0;
        playerMovement->m_tilt = 0;
    }
    // Stops a shake under way: UpdateStumble returns at once when the strength is 0.
    stumble = 0;
}

void GamePlayer::CleanupPlayerObjects() {
    // Holds pointers to the members themselves, so Reset empties the rider's own references and
    // not copies. Each object is handed to the pool before its reference is dropped.
    for (engine::Ref<engine::SceneObject>* part :
         {&playerShadow, &playerObject, &boardObject, &playerGliderObject}) {
        PoolingManager::Recycle(part->Get());
        part->Reset();
    }
    // Emptied with the objects, so code that tests playerTransform, such as the jump-zone check,
    // skips its work until a new rider is set up.
    playerTransform.Reset();
    playerShadowTransform.Reset();
    if (gameCamera) {
        gameCamera->Cleanup();
    }
    if (JetpackController* jetpack = jetpackController.Get()) {
        jetpack->Cleanup();
    }
}
