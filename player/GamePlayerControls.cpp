// The rider's answers to the gestures: lane changes, slides, jumps with their queue and the
// double jump, landings, springs, the stumble and the tutorial's gating and slow-down. The glide
// has a file of its own.
#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/scene/Time.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "player/GameCamera.h"
#include "player/GamePlayer.h"
#include "player/HelmetController.h"
#include "player/JetpackController.h"
#include "player/NoJumpZone.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "player/RunTimer.h"
#include "player/TutorialTile.h"
#include "progression/Mission.h"
#include "run/QLTile.h"
#include "run/stCell.h"
#include "services/QLFirebaseManager.h"
#include "services/QLTenjinManager.h"

#include <algorithm>

namespace {

using engine::Vec3;
using Direction = Swipe::SwipeDirection;

// Lost per second from a strength that starts at 1, so a stumble lasts half a second.
constexpr float kStumbleFade = 2;
constexpr float kStumbleShake = 3;
constexpr float kStumbleEasing = 15;
// While this runs, a rider still touching the spring lands on it as on plain ground instead of
// being thrown up again.
constexpr float kSpringCoolDown = 0.5f;

void Report(MissionType type, float amount = 1) {
    Mission::AddProgressToMissions(type, amount);
}

} // namespace

// Swipes.

std::string_view GamePlayer::CurrentTileName() const {
    const stCell* cell = CurrentCell();
    return cell && cell->TileDefinition ? std::string_view(cell->TileDefinition->Name)
                                        : std::string_view();
}

// Gestures are dropped outside play, while dead or paused. The rider then has to be running, in
// the halfpipe or grinding, so a swipe in the air counts only while one of these states still
// holds.
void GamePlayer::OnSwipeReceived(InputManager& /*sender*/, Swipe::SwipeDirection swipe) {
    if (GameData::GameState != GameState::Playing || currentPlayerState == PlayerState::Dead ||
        GameData::IsPaused || !playerMovement) {
        return;
    }
    // Asked before the state check below because the call also records the onboarding step; moving
    // it down would lose the record for swipes made in other states.
    const bool allowed = SwipeAllowed(swipe);
    if (currentPlayerState != PlayerState::Running && currentPlayerState != PlayerState::Halfpipe &&
        currentPlayerState != PlayerState::Grinding) {
        return;
    }
    const bool sideways = swipe == Direction::Left || swipe == Direction::Right;
    if (allowed && sideways && currentPlayerState != PlayerState::Halfpipe && !inPipe) {
        ChangeLane(swipe == Direction::Left);
    }
    // The outer lanes lie one lane width either side of the centre. A left swipe from the left
    // lane takes the target to minus two widths, which exceeds the limit and makes the rider
    // stumble. The test has to follow ChangeLane, as that is what moves the target and sets
    // movingLeft.
    if (std::abs(playerMovement->m_TargetTilt) > PlayerMovement::kLaneWidth) {
        Stumble(movingLeft, true);
    }
    if (allowed && swipe == Direction::Down) {
        SlideSwipe();
    }
    if (allowed && swipe == Direction::Up && !inPipe) {
        JumpSwipe();
    }
}

// Once the tutorial is done every gesture passes. Before that, a tile that is no tutorial tile
// refuses them all, and a tutorial tile lets through just the gesture it teaches.
bool GamePlayer::SwipeAllowed(Swipe::SwipeDirection swipe) const {
    if (PlayerData::CompletedTutorial()) {
        return true;
    }
    const TutorialTile tile(CurrentTileName());
    if (!tile.IsTutorial()) {
        return false;
    }
    LogSwipeOnboarding();
    // Slides and jumps count only after the prompt. An earlier one falls through to the last line,
    // where a name ending in "Sliding" or "Jumping" is not "FreeMove", so it is refused.
    const bool pastPrompt = GameData::PlayerTimer > TutorialTile::kPromptProgress;
    if (tile.EndsWith("Swipe Left") || tile.EndsWith("Swipe Left 2")) {
        return swipe == Direction::Left;
    }
    if (tile.EndsWith("Swipe Right")) {
        return swipe == Direction::Right;
    }
    if (pastPrompt && (tile.EndsWith("Sliding") || tile.EndsWith("Sliding 2"))) {
        return swipe == Direction::Down;
    }
    if (pastPrompt && (tile.EndsWith("Jumping") || tile.EndsWith("Jumping 2"))) {
        return swipe == Direction::Up;
    }
    return tile.EndsWith("FreeMove");
}

void GamePlayer::LogSwipeOnboarding() const {
    const TutorialTile tile(CurrentTileName());
    const int32_t step = PlayerData::OnboardingCompleted();
    const bool pastPrompt = GameData::PlayerTimer > TutorialTile::kPromptProgress;
    if (tile.EndsWith("Swipe Left")) {
        // The later step is tried first; the earlier one is tried only when LogStep returns false
        // for it. Swapping the two would change which step a second pass reports.
        if (!TutorialTile::LogStep(step, 8, "SwipeLeft2")) {
            TutorialTile::LogStep(step, 7, "SwipeLeft1");
        }
    } else if (tile.EndsWith("Swipe Right")) {
        // From step 7 on, the event goes straight to analytics instead of through LogStep.
        if (step >= 7) {
            QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "SwipeRight2");
        } else {
            TutorialTile::LogStep(step, 6, "SwipeRight1");
        }
    } else if (pastPrompt && tile.EndsWith("Sliding")) {
        TutorialTile::LogStep(step, 5, "SwipeDown");
    } else if (pastPrompt && tile.EndsWith("Jumping")) {
        TutorialTile::LogStep(step, 4, "SwipeUp1");
    } else if (pastPrompt && tile.EndsWith("Jumping 2")) {
        TutorialTile::LogStep(step, 9, "SwipeUp2");
    }
}

// Moves only the target, by one lane width: left from the centre gives minus one width, and right
// from there gives 0 again. It sets no limit itself; OnSwipeReceived checks the result right
// afterwards.
void GamePlayer::ChangeLane(bool left) {
    checkSides = true;
    movingLeft = left;
    playerMovement->m_TargetTilt += left ? -PlayerMovement::kLaneWidth : PlayerMovement::kLaneWidth;
    playerAnim->ChangeLane(left, IsOnGround());
    Report(MissionType::ChangeLanes);
    if (left) {
        ClearTutorialName("Swipe Left", "Swipe Left 2");
    } else {
        // Both suffixes are the same because the right swipe has a single tile name, where the
        // left one has two.
        ClearTutorialName("Swipe Right", "Swipe Right");
    }
}

void GamePlayer::SlideSwipe() {
    // On a rail the slide is refused, and the tutorial name is left alone with it. A grinding
    // rider who has left the ground may slide.
    if (currentPlayerState == PlayerState::Grinding && IsOnGround()) {
        return;
    }
    playerMovement->OnSlide(*playerAnim);
    ClearTutorialName("Sliding", "Sliding 2");
}

void GamePlayer::JumpSwipe() {
    OnJump();
    ClearTutorialName("Jumping", "Jumping 2");
}

// Emptying the shared tile's name ends its gating and slow-down until the next launch.
void GamePlayer::ClearTutorialName(std::string_view suffix1, std::string_view suffix2) {
    stCell* cell = CurrentCell();
    if (!cell || !cell->TileDefinition) {
        return;
    }
    const TutorialTile tile(cell->TileDefinition->Name);
    // Both the prefix and one of the suffixes must match, so a gesture made on another lesson's
    // tile leaves that tile's name in place.
    if (tile.StartsWith("Tutorial") && (tile.EndsWith(suffix1) || tile.EndsWith(suffix2))) {
        cell->TileDefinition->Name.clear();
    }
}

// Taps.

// A tap feeds the glider meter of the heads-up display, which turns it into glide power.
void GamePlayer::OnTapReceived(InputManager& /*sender*/, const engine::Touch& /*touch*/) {
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->TapGlider(currentPlayerState);
    }
}

void GamePlayer::OnDoubleTap(InputManager& /*sender*/, const engine::Touch& /*touch*/) {
    if (!playerMovement || !DoubleTapAllowed()) {
        return;
    }
    const stCell* cell = CurrentCell();
    // With no current cell the rider counts as being on an ordinary one, so only the player state
    // can refuse the tap.
    const enCellType type = cell ? cell->CellType : enCellType::Run;
    if (type == enCellType::Hill_Down || type == enCellType::Mega_Ramp_Start ||
        type == enCellType::Mega_Ramp || currentPlayerState == PlayerState::Flying ||
        currentPlayerState == PlayerState::MegaRamp ||
        currentPlayerState == PlayerState::DeathRocket) {
        return;
    }
    const TutorialTile tile(CurrentTileName());
    if (tile.StartsWith("Tutorial") && tile.EndsWith("DoubleTap")) {
        // Has to come before the stock is tested below, or a new rider with no helmets could not
        // finish this lesson. A rider who owns some is given none.
        if (GameData::HelmetQuantity() <= 0) {
            GameData::SetHelmetQuantity(1); // the tutorial gives the helmet it asks for
        }
        ClearTutorialName("DoubleTap", "DoubleTap");
    }
    if (GameData::HelmetQuantity() > 0 && helmetController) {
        helmetController->ShowHelmet();
    }
}

// Leaves its answer in canDoubleTap as well as returning it, so every path has to write the field.
bool GamePlayer::DoubleTapAllowed() {
    const bool playing = GameData::GameState == GameState::Playing;
    if (PlayerData::CompletedTutorial() && playing && currentPlayerState != PlayerState::Dead) {
        const bool riding = currentPlayerState != PlayerState::DeathRocket &&
                            currentPlayerState != PlayerState::BoostHelicopter &&
                            currentPlayerState != PlayerState::BoostHelicopterStart;
        // While the start-of-run consumable buttons show, the heads-up display takes double taps.
        const NMenuManager* menus = NMenuManager::Manager.Get();
        const MenuPlay* display = menus ? menus->MenuPlay.Get() : nullptr;
        canDoubleTap = riding && !(display && display->PowerupsActive());
        return canDoubleTap;
    }
    // Cleared first, so that a refusal further down cannot leave the answer of an earlier tap
    // behind.
    canDoubleTap = false;
    const TutorialTile tile(CurrentTileName());
    if (playing && tile.IsTutorial() && (tile.EndsWith("DoubleTap") || tile.EndsWith("FreeMove"))) {
        if (tile.EndsWith("DoubleTap")) {
            TutorialTile::LogStep(PlayerData::OnboardingCompleted(), 10, "DoubleTap");
        }
        canDoubleTap = true;
    }
    return canDoubleTap;
}

HelmetController* GamePlayer::GetHelmet() const {
    return helmetController.Get();
}

// Stumble.

void GamePlayer::Stumble(bool leftOrRight, bool playAnim) {
    if (currentPlayerState == PlayerState::Dead) {
        return;
    }
    stumbleRot = 0;
    if (playAnim && playerAnim) {
        playerAnim->Stumble(leftOrRight);
    }
    stumble = 1;
}

void GamePlayer::UpdateStumble() {
    if (stumble <= 0) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    stumble = std::max(0.0f, stumble - kStumbleFade * dt);
    const float shake = kStumbleShake * stumble;
    const float r = engine::Random::Range(-shake, shake);
    // The clamp holds the factor at 1 for frames longer than a fifteenth of a second, so a slow
    // frame cannot overshoot the drawn value.
    stumbleRot = (r - stumbleRot) * engine::Clamp01(kStumbleEasing * dt);
    if (engine::Camera* camera = engine::Camera::Main()) {
        camera->transform().Rotate(Vec3(0, stumbleRot, 0), engine::Space::World);
    }
}

// Jumps and landings.

void GamePlayer::OnJump() {
    const bool onGround = IsOnGround();
    if (onGround || (playerPowerups->CanDoubleJump && canDoubleJump)) {
        GameAudioController::PlayJump();
        // A refusal here returns before the double jump is spent, so it can still be used once the
        // rider is out of the zone.
        if (playerTransform && NoJumpZone::IsInNoJumpZone(playerTransform->Position())) {
            engine::Log::Info("Was in no jump zone!");
            return;
        }
        ApplyJumpForce(!onGround, 1);
        if (!onGround) {
            canDoubleJump = false;
        }
        gameCamera->jumpUp = true;
        return;
    }
    // Falling means a landing is coming, and OnJumpLanded will turn the entry into a jump at that
    // moment.
    if (playerMovement->m_PlayerJumpVelocity < 0) {
        actionQueue.push_back(
            {QueueableAction::QueueableActionType::JUMP, engine::Time::TimeSinceStart()});
    }
}

// Shared by swipes, queued jumps and springs. jumpMod scales the upward speed; doubleJump picks
// the animation, the mission that is credited and whether the jetpack fires.
void GamePlayer::ApplyJumpForce(bool doubleJump, float jumpMod) {
    jumpStartTime = engine::Time::TimeSinceStart();
    timeInAir = 0;
    const float velocity = GameConstants::PlayerJumpForce * jumpMod;
    // The larger speed wins, so an ordinary jump made while a spring is still throwing the rider
    // up does not cut that rise short.
    playerMovement->m_PlayerJumpVelocity = std::max(playerMovement->m_PlayerJumpVelocity, velocity);
    playerMovement->m_PlayerSlide = 0;
    playerAnim->Jump(doubleJump);
    playerMovement->OnJump();
    GameAudioController::PlayJump();
    if (doubleJump) {
        Report(MissionType::DoubleJump);
        if (jetpackController) {
            jetpackController->Jump();
        }
    } else {
        Report(MissionType::Jumps);
    }
}

void GamePlayer::resetTime() {
    timeInAir = 0;
    jumpStartTime = engine::Time::TimeSinceStart();
}

// Gives back the double jump, then either jumps again from the queue or lets the surface act. The
// helicopter states ignore landings altogether.
void GamePlayer::OnJumpLanded(engine::Transform* surface, const engine::RaycastHit& hit) {
    if (currentPlayerState == PlayerState::BoostHelicopter ||
        currentPlayerState == PlayerState::BoostHelicopterStart) {
        return;
    }
    // Restored before the queue is looked at, so a queued jump can be followed by a double jump of
    // its own.
    canDoubleJump = true;
    if (currentPlayerState != PlayerState::Dead) {
        playerAnim->JumpLand();
    }
    // The rocket ride neither uses up queued jumps nor reacts to springs, rails or water.
    if (currentPlayerState != PlayerState::DeathRocket) {
        if (JumpQueued()) {
            ApplyJumpForce(false, 1);
            // The surface gets no say when a jump was queued. ApplyJumpForce has already put
            // timeInAir back to 0.
            return;
        }
        LandOnSurface(surface, hit);
    }
    // Cleared last because the landing sound in LandOnSurface is given the time spent in the air.
    timeInAir = 0;
}

// Searches from the newest entry back and removes one jump; older ones stay in the queue. Only the
// type is compared. An empty queue ends the loop at its first test.
bool GamePlayer::JumpQueued() {
    for (size_t i = actionQueue.size(); i-- > 0;) {
        if (actionQueue[i].Type == QueueableAction::QueueableActionType::JUMP) {
            actionQueue.erase(actionQueue.begin() + static_cast<std::ptrdiff_t>(i));
            return true;
        }
    }
    return false;
}

// The tag of the surface decides. A missing surface, or a spring that is still cooling down, falls
// through to the plain landing sound.
void GamePlayer::LandOnSurface(engine::Transform* surface, const engine::RaycastHit& hit) {
    const engine::SceneObject* object = surface ? &surface->object() : nullptr;
    if (object && object->CompareTag("Spring") && canSpring) {
        FireSpring();
    } else if (object && object->CompareTag("Grind")) {
        currentPlayerState = PlayerState::Grinding;
    } else if (object && object->CompareTag("Water")) {
        LandInWater(surface, hit);
    } else if (currentPlayerState != PlayerState::Dead && canJumpLand) {
        GameAudioController::PlayLand(timeInAir);
    }
    // Cleared after every kind of landing, so the sound is not repeated on later contacts until
    // the flag is set again.
    canJumpLand = false;
}

void GamePlayer::LandInWater(engine::Transform* surface, const engine::RaycastHit& hit) {
    if (currentPlayerState == PlayerState::Dead) {
        return; // the splash of this crash has been made
    }
    // Must be set before KillPlayer, whose death routine reads it to choose the clip.
    deathAnim = TRObstacleDefinition::AnimationType::SWIM;
    if (playerShadow) {
        playerShadow->SetActive(false);
    }
    if (!GameData::IsInvincible) {
        // An instant kill, so neither the helmet nor the death rocket can save the rider from
        // water. When he is invincible he only makes the splash.
        KillPlayer(false, surface, true);
    }
    for (const engine::Ref<engine::ParticleSystem>& splash : splashParticles) {
        if (engine::ParticleSystem* particles = splash.Get()) {
            particles->transform().SetPosition(hit.point);
            particles->Play();
        }
    }
}

void GamePlayer::FireSpring() {
    Report(MissionType::Spring);
    GameAudioController::PlaySpring();
    // Passed as an ordinary jump, so one spring advances the jump mission as well as the spring
    // mission and leaves the double jump unspent.
    ApplyJumpForce(false, kSpringJump);
    canSpring = false;
    StartRoutine(ResetSpring());
}

engine::Routine GamePlayer::ResetSpring() {
    co_await RunTimer::Wait(kSpringCoolDown);
    // A run that ended during the wait is left alone.
    if (!RunTimer::Over()) {
        canSpring = true;
    }
}

// The tutorial's slow-down.

void GamePlayer::UpdateTutorial() {
    const TutorialTile tile(CurrentTileName());
    if (tile.StartsWith("Tutorial Slow")) {
        tutorialMult = TutorialFactor(tile, GameData::PlayerTimer);
    } else if (tutorialMult < 1) {
        tutorialMult = 1;
    }
    const stCell* cell = CurrentCell();
    // The completed flag is set inside its own test, so the two events are sent once even though
    // the rider spends many frames on this cell.
    if (cell && cell->CellType == enCellType::TutorialEnd && !PlayerData::CompletedTutorial()) {
        PlayerData::SetCompletedTutorial(true);
        QLFirebaseManager::Analytics().LogEvent("Tutorial", "Completed", "Completed");
        QLTenjinManager::SendEvent("TutorialComplete");
    }
    GameData::TutorialSpeed = tutorialMult;
}

// The rider slows down to a stop at the tile's prompt until the asked-for gesture.
float GamePlayer::TutorialFactor(const TutorialTile& tile, float t) const {
    if (tile.EndsWith("Jumping") || tile.EndsWith("Jumping 2")) {
        return TutorialTile::SlowDown(tutorialMult, t, 0.35f, 0.42f, 14);
    }
    if (tile.EndsWith("Sliding") || tile.EndsWith("Sliding 2")) {
        return TutorialTile::SlowDown(tutorialMult, t, 0.3f, 0.4f, 10);
    }
    const bool helmetOn = helmetController && helmetController->isActive;
    if (tile.EndsWith("DoubleTap") && helmetOn) {
        // With the helmet on, the factor is handed back unchanged, so waiting here slows the rider
        // no further.
        return tutorialMult;
    }
    // Shared by the lane-change tiles and by the double-tap tile while no helmet is worn.
    return TutorialTile::SlowDown(tutorialMult, t, 0.2f, 0.4f, 5);
}
