// The rider's frame step: sub-steps along the cells, the ground tests, the state from the cell and
// the advance from cell to cell. Speed and score, and the placement, have files of their own.
#include "player/GamePlayer.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "player/GameCamera.h"
#include "player/HelmetController.h"
#include "player/JetpackController.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "progression/AchievementType.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/csSmoothFollow.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

using engine::Vec3;

constexpr int32_t kConsumablesShownUntil = 30;
constexpr float kRunRotationDamping = 5;
constexpr float kRunDistanceDamping = 6;
constexpr float kFollowDistance = 4;
constexpr Vec3 kCoinParticleTurn{320, 290, 180};
constexpr int32_t kAirTimeAchievement = 5;
constexpr float kDeadGroundReach = 1000;
// Starts the dead rider's ground ray 0.55 above the model's origin, so ground lying up to that
// much higher is still met, and one unit back along world z, whichever way the track runs.
constexpr Vec3 kDeadGroundProbe{0, 0.55f, -1};
constexpr Vec3 kDown{0, -1, 0};
constexpr size_t kQueueCapacity = 16;

// Goes by the cell's own direction, not the rider's. Neighbours are held weakly, so the result is
// null once that neighbour has been released; UpdateDistance catches this and starts over from the
// first cell. A direction outside the four leaves the rider in the current cell.
std::shared_ptr<stCell> NeighbourAhead(stCell& cell) {
    switch (cell.CellDirection) {
    case enCellDir::North:
        return cell.NeighbourN.lock();
    case enCellDir::East:
        return cell.NeighbourE.lock();
    case enCellDir::West:
        return cell.NeighbourW.lock();
    case enCellDir::South:
        return cell.NeighbourS.lock();
    default:
        return GameData::PlayerCurrentCell;
    }
}

} // namespace

GamePlayer::GamePlayer() {
    actionQueue.reserve(kQueueCapacity);
}

// Defined here, where the companions' headers are included: the unique_ptr members need complete
// types to delete what they own, and the class header only declares those types.
GamePlayer::~GamePlayer() = default;

PlayerState GamePlayer::GamePlayerPlayerState() {
    const GamePlayer* rider = gamePlayer.Get();
    return rider ? rider->currentPlayerState : PlayerState::Running;
}

void GamePlayer::Awake() {
    gamePlayer = this;
}

// Input handlers and routines both reach back into this rider, so both have to end before it goes.
void GamePlayer::OnDestroy() {
    UnsubscribeFromInput();
    StopAllRoutines();
}

// A borrowed pointer, good only until PlayerCurrentCell changes, since that may release the cell.
// Fetch it again after EnterCell or UpdateDistance.
stCell* GamePlayer::CurrentCell() const {
    return GameData::PlayerCurrentCell.get();
}

std::shared_ptr<stCell> GamePlayer::FirstLiveCell() const {
    const csTottergo* controller = runController ? runController.Get() : csTottergo::Instance.Get();
    if (!controller || controller->cells.empty()) {
        return nullptr;
    }
    return controller->cells.front();
}

void GamePlayer::EnterCell(std::shared_ptr<stCell> cell) {
    GameData::PlayerCurrentCell = std::move(cell);
}

// The frame step.

void GamePlayer::OnUpdate() {
    if (!playerMovement) {
        return; // no run has been set up
    }
    csSmoothFollow* follow = cameraSmoothFollow.Get();
    SteadyAfterStart(follow);
    // The step comes before FollowRiderModel, so the position published there is this frame's and
    // the effects under the rider do not trail a frame behind.
    UpdatePlayer();
    FollowRiderModel();
    if (follow) {
        follow->TargetDistance = kFollowDistance;
    }
    // playerAnim is used without a test, so it has to exist whenever playerMovement does.
    playerAnim->CheckRightAnimationPlaying(IsOnGround(), currentPlayerState);
    CheckState();
    if (currentFrame == 1) {
        UpdateBackPlanePosition();
        currentFrame = 0;
    }
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus && GameData::GameState == GameState::Playing) {
        menus->UpdateGliderDisplay(currentPlayerState, gliderTimeRemaining);
    }
    ++currentFrame;
}

// Past the first few units the start-of-run consumable buttons go, and the camera steadies.
void GamePlayer::SteadyAfterStart(csSmoothFollow* follow) {
    if (GameData::DistanceThisRun >= kConsumablesShownUntil) {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            // Called in every frame past the limit, not just once on crossing it, so hiding has to
            // bear repetition.
            menus->OnHideStartingConsumables();
        }
        if (follow) {
            follow->rotationDamping = kRunRotationDamping;
        }
    }
    if (follow) {
        follow->distanceDamping = kRunDistanceDamping;
    }
}

// The rider's own object stands at its model, so that the effects under it go along.
void GamePlayer::FollowRiderModel() {
    if (!playerTransform) {
        return;
    }
    // What is published is the model's place, not the path position in the position member.
    GameData::PlayerPosition = playerTransform->Position();
    transform().SetPosition(GameData::PlayerPosition);
    if (coinParticlesTransform) {
        coinParticlesTransform->SetEulerAngles(engine::EulerAngles(playerTransform->Rotation()) +
                                               kCoinParticleTurn);
    }
}

void GamePlayer::UpdateBackPlanePosition() {
    const engine::Transform* camera = gameCamera ? gameCamera->Target() : nullptr;
    if (backPlane && camera) {
        // The anchor is the rig's look-at target, not the camera itself, and the distance is added
        // along world z.
        backPlane->SetPosition(camera->Position() + Vec3(0, 0, kBackPlaneAhead));
    }
}

void GamePlayer::UpdatePlayer() {
    CountAirTime();
    if (isInResurrectionMenu) {
        return;
    }
    if (!GameData::InCutscene) {
        GameAudioController::PlayRiding(!canJumpLand, currentPlayerState);
    }
    // The state is read once, before the step. If the rider dies during StepAlive, the rest of
    // that path still runs, and the fall begins in the next frame.
    if (currentPlayerState != PlayerState::Dead) {
        StepAlive();
    } else {
        FallWhenDead();
    }
}

void GamePlayer::CountAirTime() {
    if (IsOnGround()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    timeInAir += dt;
    Achievements::AddProgressToSpecificAchievements(kAirTimeAchievement, dt);
}

void GamePlayer::StepAlive() {
    if (stCell* cell = CurrentCell()) {
        Mission::UpdateCurrentTile(cell->CellType, cell->CheckedForMission);
    }
    CalculateStep();
    // Both the previous place and the model's present one are tested, since a frame's move can
    // carry the rider across the edge of the pipe between them.
    if (inPipe) {
        CheckInPipe(previousPlayerPos);
        if (playerTransform) {
            CheckInPipe(playerTransform->Position());
        }
    }
    UpdateCollisions();
    playerAnim->UpdateAnimationSpeeds(1);
    UpdateTutorial();
    UpdateStumble();
    UpdateResurrectionTimers();
}

void GamePlayer::FallWhenDead() {
    if (!playerTransform) {
        return;
    }
    Vec3 model = playerTransform->Position();
    engine::RaycastHit hit;
    // Height 0 stands in for the ground when the ray meets nothing, so a rider over a gap sinks to
    // 0 and stops there.
    float ground = 0;
    if (engine::Physics::Raycast(model + kDeadGroundProbe, kDown, kDeadGroundReach,
                                 LayerBits(breakableLayerMask), hit)) {
        ground = hit.point.y;
    }
    if (model.y > ground) {
        model.y -= kFallSpeedWhenDead * engine::Time::DeltaTime();
    } else if (model.y < ground) {
        // A fall step may end below the ground, and the next frame lifts the model back. With
        // ground at 0 and a step of 0.05, a height of 0.03 becomes -0.02, then 0, and stays there.
        model.y = ground;
    }
    playerTransform->SetPositionAndRotation(model, engine::Identity());
}

void GamePlayer::CalculateStep() {
    float remaining = engine::Time::DeltaTime();
    // Long frames are cut up so that speed and position advance in small moves. A frame of 0.04 s
    // gives two steps of about 0.0167 and one of 0.0067; a frame of zero length gives none.
    while (remaining > 0) {
        const float dT = std::min(remaining, kSubStep);
        IterativeUpdate(dT);
        remaining -= dT;
    }
}

void GamePlayer::IterativeUpdate(float dT) {
    // Speed is settled first, so the move in the same sub-step already uses it.
    UpdateRunSpeed(dT);
    UpdatePosition(dT);
    if (currentPlayerState == PlayerState::Grinding) {
        CheckGrindCurve(dT);
    }
}

// Ground tests.

bool GamePlayer::IsOnGround() const {
    if (!playerMovement) {
        return true;
    }
    // The wider limit keeps the rider grounded where the surface falls away beneath it. A ray
    // distance of 0.6 counts as airborne on the flat (limit 0.56) but as grounded on a hill (limit
    // 0.75).
    const float limit = ShouldInstaDrop() ? kOnGroundInstaDrop : kOnGround;
    return playerMovement->m_GroundRayCast.distance <= limit;
}

bool GamePlayer::ShouldInstaDrop() const {
    const stCell* cell = CurrentCell();
    // CheckRidingState sets OnHill for this cell type too, so without this early exit the state
    // test below would grant the wider limit on a mega-ramp start.
    if (cell && cell->CellType == enCellType::Mega_Ramp_Start) {
        return false;
    }
    const engine::Transform* ground =
        playerMovement ? playerMovement->m_GroundRayCast.transform.Get() : nullptr;
    return (ground && ground->object().CompareTag("Hill")) ||
           currentPlayerState == PlayerState::Halfpipe ||
           currentPlayerState == PlayerState::OnHill ||
           (currentPlayerState == PlayerState::Grinding && CheckFutureGrind());
}

bool GamePlayer::CheckFutureGrind() const {
    // The ray starts one unit up and one ahead along world z, so with a reach of 4 it finds rails
    // down to 3 below the rider's path position.
    constexpr Vec3 kAhead{0, 1, 1};
    constexpr float kReach = 4;
    engine::RaycastHit hit;
    return engine::Physics::Raycast(position + kAhead, kDown, kReach, engine::Physics::kAllLayers,
                                    hit) &&
           hit.transform && hit.transform->object().CompareTag("Grind");
}

// State from the cell.

void GamePlayer::CheckState() {
    switch (currentPlayerState) {
    case PlayerState::Dead:
        break;
    case PlayerState::Flying:
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            menus->ShowTiltGlider();
            menus->HideTapGlider();
            menus->ShowGliderDisplay();
        }
        // Rings wait until the climb is over, that is until the upward velocity is spent. The call
        // then repeats in each flying frame.
        if (playerMovement->m_PlayerJumpVelocity <= 0) {
            CreateCoinRings(false);
        }
        break;
    case PlayerState::DeathRocket:
        // Rings need the riding state, the closing clip not running, and at least two seconds on
        // the rocket, so neither the first moments nor the end of the ride lays any.
        if (playerAnim->playerAnimationState ==
                PlayerAnimation::AnimationState::RIDE_DEATH_ROCKET &&
            !playerAnim->IsPlaying(PlayerAnimation::endDeathRocket) && timeInDeathRocket >= 2) {
            CreateCoinRings(true);
        }
        break;
    case PlayerState::BoostHelicopter:
    case PlayerState::BoostHelicopterStart:
        PendingLaneClip();
        break;
    case PlayerState::Grinding:
        CheckGrindCurve(0);
        break;
    case PlayerState::Running:
    case PlayerState::Halfpipe:
    case PlayerState::OnHill:
    case PlayerState::MegaRamp:
        CheckRidingState();
        break;
    }
}

void GamePlayer::CheckRidingState() {
    // Running is the starting point each frame, so a hill, ramp or pipe state lapses as soon as
    // the rider is in another kind of cell. CheckState leaves flying, grinding, boosts and death
    // out of this path, or they would be overwritten here.
    currentPlayerState = PlayerState::Running;
    const stCell* cell = CurrentCell();
    if (!cell) {
        return;
    }
    switch (cell->CellType) {
    case enCellType::Hill_Down:
    case enCellType::Mega_Ramp_Start:
        GameData::CanUpdateGlider = true;
        if (NMenuManager* menus = NMenuManager::Manager.Get();
            menus && cell->CellType == enCellType::Hill_Down) {
            // A mega-ramp start shares the glider permission and the hill state, but these two
            // prompts belong to downhill cells alone.
            menus->ShowGliderDisplay();
            menus->ShowTapGlider();
        }
        currentPlayerState = PlayerState::OnHill;
        PendingLaneClip();
        break;
    case enCellType::Mega_Ramp:
        currentPlayerState = PlayerState::MegaRamp;
        break;
    case enCellType::Half_Pipe:
    case enCellType::Half_Pipe_End:
        currentPlayerState = PlayerState::Halfpipe;
        break;
    default:
        break;
    }
}

void GamePlayer::PendingLaneClip() {
    if (playerMovement->m_TargetTilt > 0) {
        playerAnim->ChangeLane(true, IsOnGround());
    } else if (playerMovement->m_TargetTilt < 0) {
        playerAnim->ChangeLane(false, IsOnGround());
    }
    // Clearing the tilt uses up the request; otherwise the same lane clip would be asked for again
    // in the next frame.
    playerMovement->m_TargetTilt = 0;
}

// The advance from cell to cell.

void GamePlayer::UpdateDistance() {
    if (GameData::PlayerTimer >= 1) {
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        // The excess is dropped, not carried over: 1.02 becomes 0, not 0.02. One call therefore
        // advances by one cell at most.
        GameData::PlayerTimer = 0;
        if (stCell* cell = CurrentCell()) {
            // Tested before the current cell is replaced, because the mark belongs to the cell
            // being left.
            if (cell->RezUsedOnCell) {
                OnUsedResurrection();
            }
            // The assignment may release the old cell, so its pointer must not be used afterwards;
            // the code below fetches the current one anew.
            GameData::PlayerCurrentCell = NeighbourAhead(*cell);
        }
    }
    if (stCell* cell = CurrentCell()) {
        cell->Visited = true;
    } else {
        // Reached at the start, or when the neighbour was gone. With no cells laid the current
        // cell stays null, and the next call tries again.
        EnterCell(FirstLiveCell());
        playerDirection = enCellDir::North;
    }
}

// Clears the jump along with the height, as leftover velocity could lift the rider again. The
// rig's eased height and the follow height go to 0 too, so that the camera does not have to ease
// down from the old level.
void GamePlayer::ResetPlayerHeight() {
    position.y = 0;
    if (playerMovement) {
        playerMovement->m_PlayerJumpHeight = 0;
        playerMovement->m_PlayerJumpVelocity = 0;
        playerMovement->playerPosAtJump = Vec3(0);
    }
    if (gameCamera) {
        gameCamera->m_CurrentCameraHeight = 0;
    }
    if (csSmoothFollow* follow = cameraSmoothFollow.Get()) {
        follow->height = 0;
    }
}

void GamePlayer::CheckAudio() {
    GameAudioController::PlayRiding(IsOnGround(), currentPlayerState);
}
