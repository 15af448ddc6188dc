// The rider's frame step: sub-steps along the cells, speed, score, the advance from cell to cell,
// the ground tests, the state from the cell, the camera lean and the shadow.
#include "player/GamePlayer.h"

#include "core/GameAudioController.h"
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/physics/Physics.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "menus/NMenuManager.h"
#include "player/BoostHelicopter.h"
#include "player/GameCamera.h"
#include "player/HelmetController.h"
#include "player/JetpackController.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "progression/AchievementType.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"
#include "run/TestRunSettings.h"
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
constexpr float kMysteryBoxAfter = 25;
constexpr float kMaxMysteryBoxChance = 30;
constexpr float kMysteryBoxRampSeconds = 600;
constexpr float kHillSpeedEasing = 0.3f;
constexpr float kHillTopSpeed = 2;
constexpr float kHillBaseSpeed = 0.5f;
constexpr float kRocketBaseSpeed = 0.4f;
constexpr float kScorePerUnit = 100;
constexpr float kLeanShare = 0.9f;
constexpr float kLeanEasing = 8;
constexpr float kShadowLift = 0.01f;
constexpr float kShadowReach = 100;
constexpr float kDeadGroundReach = 1000;
constexpr Vec3 kDeadGroundProbe{0, 0.55f, -1};
constexpr Vec3 kDown{0, -1, 0};
constexpr size_t kQueueCapacity = 16;

uint32_t Mask(int32_t mask) {
    return static_cast<uint32_t>(mask);
}

float YawOf(enCellDir direction, float current) {
    switch (direction) {
    case enCellDir::North:
        return 0;
    case enCellDir::East:
        return 90;
    case enCellDir::West:
        return 270;
    case enCellDir::South:
        return 180;
    default:
        return current;
    }
}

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

GamePlayer::~GamePlayer() = default;

PlayerState GamePlayer::GamePlayerPlayerState() {
    const GamePlayer* rider = gamePlayer.Get();
    return rider ? rider->currentPlayerState : PlayerState::Running;
}

void GamePlayer::Awake() {
    gamePlayer = this;
}

void GamePlayer::OnDestroy() {
    UnsubscribeFromInput();
    StopAllRoutines();
}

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
    // Past the first few units the start-of-run consumable buttons go, and the camera steadies.
    if (GameData::DistanceThisRun >= kConsumablesShownUntil) {
        if (NMenuManager* menus = NMenuManager::Manager.Get()) {
            menus->OnHideStartingConsumables();
        }
        if (follow) {
            follow->rotationDamping = kRunRotationDamping;
        }
    }
    if (follow) {
        follow->distanceDamping = kRunDistanceDamping;
    }
    UpdatePlayer();
    if (playerTransform) {
        GameData::PlayerPosition = playerTransform->Position();
        // The rider's own object stands at its model, so that the effects under it go along.
        transform().SetPosition(GameData::PlayerPosition);
        if (coinParticlesTransform) {
            coinParticlesTransform->SetEulerAngles(
                engine::EulerAngles(playerTransform->Rotation()) + kCoinParticleTurn);
        }
    }
    if (follow) {
        follow->TargetDistance = kFollowDistance;
    }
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

void GamePlayer::UpdateBackPlanePosition() {
    const engine::Transform* camera = gameCamera ? gameCamera->Target() : nullptr;
    if (backPlane && camera) {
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
    float ground = 0;
    if (engine::Physics::Raycast(model + kDeadGroundProbe, kDown, kDeadGroundReach,
                                 Mask(breakableLayerMask), hit)) {
        ground = hit.point.y;
    }
    if (model.y > ground) {
        model.y -= kFallSpeedWhenDead * engine::Time::DeltaTime();
    } else if (model.y < ground) {
        model.y = ground;
    }
    playerTransform->SetPositionAndRotation(model, engine::Identity());
}

void GamePlayer::CalculateStep() {
    float remaining = engine::Time::DeltaTime();
    while (remaining > 0) {
        const float dT = std::min(remaining, kSubStep);
        IterativeUpdate(dT);
        remaining -= dT;
    }
}

void GamePlayer::IterativeUpdate(float dT) {
    UpdateRunSpeed(dT);
    UpdatePosition(dT);
    if (currentPlayerState == PlayerState::Grinding) {
        CheckGrindCurve(dT);
    }
}

// Speed and score.

void GamePlayer::UpdateRunSpeed(float dTime) {
    if (GameData::GameState != GameState::Pause && !GameData::InCutscene) {
        if (PlayerData::CompletedTutorial()) {
            timeRunning += dTime;
        }
        const float base = BaseSpeed();
        GameData::PlayerRunSpeed = base;
        GameData::MysteryBoxChance = MysteryBoxChance();
        GameData::PlayerSpawnSpeed = base;
        ApplySpeedMultipliers(dTime, base);
        GameData::PlayerRunSpeed *= tutorialMult;
        if (currentPlayerState != PlayerState::Dead) {
            Advance(dTime);
        }
    }
    ExpireQueuedActions();
}

// The speed grows over the first minute of running and then holds; a test run may fix it.
float GamePlayer::BaseSpeed() const {
    if (TestRunSettings::IsInTestingMode && !TestRunSettings::IsIncrementingSpeed) {
        return TestRunSettings::TestingSpeed;
    }
    return std::clamp(GameConstants::MinSpeed +
                          timeRunning * GameConstants::MinSpeed / GameConstants::TimeTillMaxSpeed,
                      GameConstants::MinSpeed, GameConstants::MaxSpeed);
}

float GamePlayer::MysteryBoxChance() const {
    if (timeRunning <= kMysteryBoxAfter) {
        return 0;
    }
    return std::clamp((timeRunning - kMysteryBoxAfter) * kMaxMysteryBoxChance /
                          kMysteryBoxRampSeconds,
                      0.0f, kMaxMysteryBoxChance);
}

// Through the cell, slowed by a stumble; the score is not.
void GamePlayer::Advance(float dTime) {
    const float speed = GameData::PlayerRunSpeed;
    GameData::PlayerTimer += dTime * (stumble > 0 ? speed / kStumbleSlowdown : speed);
    GameData::AddScoreToRun(dTime * kScorePerUnit * speed *
                            static_cast<float>(GameData::ScoreMultiplier()));
}

void GamePlayer::ApplySpeedMultipliers(float dTime, float baseSpeed) {
    const float a = std::clamp(dTime * kHillSpeedEasing, 0.0f, 1.0f);
    const float b = std::clamp(dTime, 0.0f, 1.0f);
    const stCell* cell = CurrentCell();
    const bool rampStart = cell && cell->CellType == enCellType::Mega_Ramp_Start;
    const bool downhill =
        currentPlayerState == PlayerState::OnHill || currentPlayerState == PlayerState::MegaRamp;
    if (downhill && !rampStart) {
        hillMult += (kHillTopSpeed - hillMult) * a;
        boostMult += (1 - boostMult) * b;
        GameData::PlayerRunSpeed = hillMult * kHillBaseSpeed;
        ShowHillParticles(currentPlayerState == PlayerState::OnHill);
        return;
    }
    if (currentPlayerState == PlayerState::BoostHelicopter) {
        boostMult += (helicopterSpeed - boostMult) * a;
        timeRunning += (GameConstants::TimeTillMaxSpeed - timeRunning) * a;
        GameData::PlayerRunSpeed = baseSpeed * boostMult;
    } else if (currentPlayerState == PlayerState::DeathRocket) {
        boostMult += (rocketSpeed - boostMult) * a;
        GameData::PlayerRunSpeed = boostMult * kRocketBaseSpeed;
    } else {
        hillMult = 1;
        boostMult += (1 - boostMult) * b;
        GameData::PlayerRunSpeed = baseSpeed * boostMult;
    }
    ShowHillParticles(false);
}

void GamePlayer::ShowHillParticles(bool shown) {
    engine::SceneObject* particles = m_HillSpeedParticlesObject.Get();
    if (particles && particles->ActiveSelf() != shown) {
        particles->SetActive(shown);
    }
}

void GamePlayer::ExpireQueuedActions() {
    const float now = engine::Time::TimeSinceStart();
    for (size_t i = actionQueue.size(); i-- > 0;) {
        if (now - actionQueue[i].TimeOfArrival > GameConstants::ActionMaxTimeAllowed) {
            actionQueue.erase(actionQueue.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// Placement.

void GamePlayer::UpdatePosition(float dTime) {
    if (playerDirection != newDirection) {
        yRotation = YawOf(playerDirection, yRotation);
        newDirection = playerDirection;
    }
    PlacePathPosition();
    engine::Quat rotation = engine::Euler(playerMovement->xRot, yRotation, 0);
    position.y = 0;
    playerMovement->UpdatePlayerMovement(dTime, *this, *playerAnim,
                                         playerAnim->CharacterAnimation());
    if (playerTransform) {
        playerTransform->SetPositionAndRotation(position, rotation);
    }
    position.x = 0;
    gameCamera->UpdatePosition(position, rotation, IsOnGround(), playerMovement->m_PlayerSlide,
                               dTime, currentPlayerState, cameraSmoothFollow.Get(), inPipe);
    UpdateLeanCamera(dTime);
    if (playerTransform && currentPlayerState == PlayerState::Flying) {
        playerTransform->SetRotation(
            engine::Euler(playerMovement->xRot, yRotation, playerMovement->gliderRot));
    } else if (playerTransform && currentPlayerState == PlayerState::Halfpipe) {
        playerTransform->SetRotation(
            engine::Euler(playerMovement->xRot, yRotation, playerMovement->bikeRot));
    }
    if (GameData::IsSuperBoosting && boostHelicopter && playerTransform) {
        boostHelicopter->OnUpdate(playerTransform->Position(), dTime, currentPlayerState,
                                  *playerAnim);
    }
}

void GamePlayer::PlacePathPosition() {
    const stCell* cell = CurrentCell();
    position = cell ? cell->CellPosition : Vec3(0);
    const float d = GameData::PlayerTimer * kCellLength - kHalfCell;
    switch (playerDirection) {
    case enCellDir::North:
        position.z += d;
        break;
    case enCellDir::East:
        position.x += d;
        break;
    case enCellDir::West:
        position.x -= d;
        break;
    case enCellDir::South:
        position.z -= d;
        break;
    default:
        break;
    }
    position.z = std::max(position.z, kStartZ);
}

void GamePlayer::UpdateLeanCamera(float dTime) {
    lerpCameraX +=
        (playerMovement->m_tilt * kLeanShare - lerpCameraX) * engine::Clamp01(dTime * kLeanEasing);
    if (engine::Transform* camera = gameCamera->Target()) {
        camera->Translate(engine::axis::kRight * (lerpCameraX * kLeanShare), engine::Space::Self);
    }
    if (checkSides && playerTransform) {
        if (movingLeft) {
            CheckLeft(playerTransform->Position());
        } else {
            CheckRight(playerTransform->Position());
        }
    }
    PlaceShadow();
}

void GamePlayer::PlaceShadow() {
    engine::Transform* shadow = playerShadowTransform.Get();
    if (!shadow || !playerTransform) {
        return;
    }
    const Vec3 rider = playerTransform->Position();
    engine::RaycastHit hit;
    if (engine::Physics::Raycast(rider + Vec3(0, rayHeight, 0), kDown, kShadowReach,
                                 Mask(shadowCollisionMask), hit)) {
        const float spread = hit.distance - rayHeight + 1;
        shadow->SetPosition(hit.point + Vec3(0, kShadowLift, 0));
        shadow->SetLocalScale(shadowScale * spread);
        if (engine::MeshRenderer* blob = shadowRenderer_.Get()) {
            blob->tint.a = 1 / std::max(spread, 1.0f); // a wider shadow is a fainter one
        }
        shadow->SetRotation(engine::FromToRotation(engine::axis::kUp, hit.normal));
    } else {
        shadow->SetPosition(Vec3(rider.x, 0, rider.z));
    }
}

// Ground tests.

bool GamePlayer::IsOnGround() const {
    if (!playerMovement) {
        return true;
    }
    const float limit = ShouldInstaDrop() ? kOnGroundInstaDrop : kOnGround;
    return playerMovement->m_GroundRayCast.distance <= limit;
}

bool GamePlayer::ShouldInstaDrop() const {
    const stCell* cell = CurrentCell();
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
        if (playerMovement->m_PlayerJumpVelocity <= 0) {
            CreateCoinRings(false);
        }
        break;
    case PlayerState::DeathRocket:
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
    playerMovement->m_TargetTilt = 0;
}

// The advance from cell to cell.

void GamePlayer::UpdateDistance() {
    if (GameData::PlayerTimer >= 1) {
        GameData::AddDistanceToRun(GameConstants::DistancePerTile);
        GameData::PlayerTimer = 0;
        if (stCell* cell = CurrentCell()) {
            if (cell->RezUsedOnCell) {
                OnUsedResurrection();
            }
            GameData::PlayerCurrentCell = NeighbourAhead(*cell);
        }
    }
    if (stCell* cell = CurrentCell()) {
        cell->Visited = true;
    } else {
        EnterCell(FirstLiveCell());
        playerDirection = enCellDir::North;
    }
}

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

Vec3 GamePlayer::ReOrient(const Vec3& v) const {
    const stCell* cell = CurrentCell();
    switch (cell ? cell->CellDirection : enCellDir::North) {
    case enCellDir::South:
        return {-v.x, v.y, -v.z};
    case enCellDir::West:
        return {-v.z, 0, v.x};
    case enCellDir::East:
        return {v.z, 0, -v.x};
    default:
        return v;
    }
}

void GamePlayer::CheckAudio() {
    GameAudioController::PlayRiding(IsOnGround(), currentPlayerState);
}

Vec3 GamePlayer::Vec3Forward(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return {1, 0, 0};
    case enCellDir::West:
        return {-1, 0, 0};
    case enCellDir::South:
        return {0, 0, -1};
    default:
        return {0, 0, 1};
    }
}

Vec3 GamePlayer::Vec3Left(enCellDir direction) {
    switch (direction) {
    case enCellDir::East:
        return {0, 0, 1};
    case enCellDir::West:
        return {0, 0, -1};
    case enCellDir::South:
        return {1, 0, 0};
    default:
        return {-1, 0, 0};
    }
}

Vec3 GamePlayer::Vec3Right(enCellDir direction) {
    return -Vec3Left(direction);
}
