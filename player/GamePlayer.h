/*
 * Holds the state of one rider and declares the steps that carry it through a run. OnUpdate leads
 * to UpdatePlayer, which either steps a living rider, motion first and collision probes after, or
 * lowers a dead one to the ground. Only then is the model's place published, the animation checked
 * and the state for the next frame drawn from the current cell. The parts work together through
 * currentPlayerState, position and the cell kept in GameData, so a change to one of these reaches
 * nearly every probe and gesture. The companions must exist before OnUpdate does anything.
 */
#pragma once
// The rider of a run: one behaviour of the game scene, reached through gamePlayer. The run
// controller steps it once a frame (OnUpdate) while a run plays; it moves in fixed sub-steps of
// at most 1/60 s along the track cells, samples pickups and obstacles between its last and its
// current place, answers the touch gestures, and resolves crashes, revives and the run's end.
// Its plain companions (movement, power-ups, animation, camera rig) are made for every run.
//
//     GamePlayer::gamePlayer->CreatePlayer();   // a run starts
//     GamePlayer::gamePlayer->OnUpdate();       // the run controller, every playing frame
#include "engine/math/Math.h"
#include "engine/physics/Physics.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "player/InputManager.h"
#include "player/PlayerState.h"
#include "run/TRObstacleDefinition.h"
#include "run/enCellDir.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace engine {
// Declarations are enough for the pointers, references and Refs below. Code that creates or
// destroys the unique_ptr companions needs the full headers, which is why the constructor and
// destructor have their bodies in the source file.
class Animation;
class AudioSource;
class BoxCollider;
class MeshRenderer;
class ParticleSystem;
} // namespace engine
class BMXCharaceBikeManager;
class BoostHelicopter;
class Coin;
class csSmoothFollow;
class csTottergo;
class GameCamera;
class GameCoinManager;
class HelmetController;
class JetpackController;
class PlayerAnimation;
class PlayerMovement;
class PlayerPowerups;
class stCell;
class TRObstacle;
class TutorialTile;

class GamePlayer : public engine::Component {
public:
    // Probe offsets, added to a position in world axes.
    static constexpr engine::Vec3 playerRayOffset{0, 0.05f, 0.05f};
    // Right and left mirror each other, 0.25 to either side along world x. As the offsets do not
    // turn with the rider, they fit its sides directly only where the track runs along z.
    static constexpr engine::Vec3 playerRayOffsetRight{0.25f, 0.1f, 0.05f};
    static constexpr engine::Vec3 playerRayOffsetLeft{-0.25f, 0.1f, 0.05f};
    static constexpr engine::Vec3 playerRayOffsetSide{0, 0.1f, 0.85f};
    static constexpr engine::Vec3 playerRayOffsetSide2{0, 0.1f, -0.1f};
    // The two grind probes lie at the same depth, 0.2 below the position, with the second twice as
    // far out along negative x.
    static constexpr engine::Vec3 PLAYER_RAY_OFFSET_GRIND{-0.3f, -0.2f, 0};
    static constexpr engine::Vec3 PLAYER_RAY_OFFSET_GRIND2{-0.6f, -0.2f, 0};

    // The track's layers, as its models set them.
    static constexpr int uiLayer = 9;
    // These are bit numbers, not masks: layer n is bit 1 << n in the masks below. Renumbering a
    // layer means working out again each mask that names or leaves out its bit.
    static constexpr int breakableLayer = 13;
    static constexpr int walkableLayer = 14;
    static constexpr int slidableLayer = 15;
    static constexpr int springLayer = 16;
    static constexpr int rampLayer = 17;
    static constexpr int grindSlideLayer = 18;
    static constexpr int grindLayer = 19;
    // Every layer but the breakable one: 1 << 13 is 8192, and inverting that gives -8193.
    // FallWhenDead casts with it, so a dead rider sinks through breakables to the ground beneath.
    static constexpr int32_t breakableLayerMask = -8193;
    // Leaves out layers 9, 13, 14, 17 and 18: 512 + 8192 + 16384 + 131072 + 262144 = 418304, and
    // its inverse is -418305. Walkable ground and ramps thus do not count as something ahead,
    // while slidable, spring and grind layers do.
    static constexpr int32_t forwardCollisionMask = -418305;
    // The forward mask with slidable (32768) and spring (65536) left out as well: 418304 + 98304 =
    // 516608, inverted to -516609.
    static constexpr int32_t slidingCollisionMask = -516609;
    // Every layer except grindSlideLayer, since 1 << 18 is 262144. The shadow mask has the same
    // value but is a constant of its own, so either can change without the other.
    static constexpr int32_t sideCheckCollisionMask = -262145;
    static constexpr int32_t shadowCollisionMask = -262145;
    // Unlike the masks above, this one names the single layer it accepts: 1 << 19, the grind
    // layer.
    static constexpr int32_t grindCurveCheckCollisionMask = 524288;
    // The masks are written as the track's signed values; the ray casts take their bits.
    static constexpr uint32_t LayerBits(int32_t mask) { return static_cast<uint32_t>(mask); }
    static constexpr float rayHeight = 0.55f;

    static constexpr float kCellLength = 39.99f;
    // Half of kCellLength (39.99 / 2), written out as its own number, so the two have to be
    // changed together.
    static constexpr float kHalfCell = 19.995f;
    static constexpr float kStartZ = -5.8f;
    static constexpr float kStartProgress = 0.348f;
    // One sixtieth of a second, the longest step CalculateStep passes on. At 30 frames a second a
    // frame is split into about two steps, while a frame shorter than this passes through whole.
    static constexpr float kSubStep = 0.016666668f;
    static constexpr float kSampleStep = 0.016f;
    // The limit on the ground ray's distance, not on the rider's height. It lies only 0.01 above
    // rayHeight, so a change to either needs a look at the other.
    static constexpr float kOnGround = 0.56f;
    static constexpr float kOnGroundInstaDrop = 0.75f;
    static constexpr float kBackPlaneAhead = 130;
    static constexpr float kStumbleSlowdown = 1.3f;
    static constexpr float kSpringJump = 2;
    // Units per second: at 60 frames a second the body sinks 0.05 a frame.
    static constexpr float kFallSpeedWhenDead = 3;

    // Set by Awake, so the rider that woke last is the one reached here. It may be empty, for
    // instance in the menus before a rider exists, so test it or ask GamePlayerPlayerState, which
    // does.
    static inline engine::Ref<GamePlayer> gamePlayer;
    // The rider's state, or Running when there is no rider.
    static PlayerState GamePlayerPlayerState();
    static engine::Vec3 Vec3Forward(enCellDir direction);
    static engine::Vec3 Vec3Left(enCellDir direction);
    static engine::Vec3 Vec3Right(enCellDir direction);

    GamePlayer();
    ~GamePlayer() override;

    // Step and motion.
    void OnUpdate();
    void UpdatePlayer();
    // Uses up the whole frame time through IterativeUpdate, so calling it twice in a frame would
    // move the rider twice as far.
    void CalculateStep();
    void IterativeUpdate(float dT);
    void UpdateRunSpeed(float dTime);
    void UpdatePosition(float dTime);
    bool IsOnGround() const;
    // Despite its form as a plain question it may cast a ray: while grinding, CheckFutureGrind
    // runs unless the ground is already tagged as a hill. IsOnGround calls it each time, so
    // repeated ground tests have a cost.
    bool ShouldInstaDrop() const;
    bool CheckFutureGrind() const;
    void CheckState();
    void UpdateLeanCamera(float dTime);
    void UpdateBackPlanePosition();
    // Expects GameData::PlayerTimer to hold the progress through the current cell, with 1 meaning
    // its end.
    void UpdateDistance();
    void ResetPlayerHeight();
    engine::Vec3 ReOrient(const engine::Vec3& vector) const;
    void CheckAudio();
    void UpdateInput() {}

    // Set-up, gestures, jumps, glide and tutorial.
    void CreatePlayer();
    void ResetGameValues();
    void CreateCharacterModel(bool fromMenu);
    void SetupHoverboardHolder();
    void HideHoverboard();
    void OnSwipeReceived(InputManager& sender, Swipe::SwipeDirection swipe);
    void OnTapReceived(InputManager& sender, const engine::Touch& touch);
    void OnDoubleTap(InputManager& sender, const engine::Touch& touch);
    void Stumble(bool leftOrRight, bool playAnim);
    void UpdateStumble();
    void OnJump();
    void ApplyJumpForce(bool doubleJump, float jumpMod);
    void resetTime();
    void OnJumpLanded(engine::Transform* surface, const engine::RaycastHit& hit);
    // A routine, like the others returning engine::Routine, spreads over several frames. The state
    // may change between its steps, and OnDestroy stops those still running.
    engine::Routine OpenGlider();
    engine::Routine StopFlying();
    engine::Routine ResetSpring();
    void UpdateTutorial();
    HelmetController* GetHelmet() const;
    // Seconds of the glide: the base plus the tapped power times the glider's upgrade.
    static float GlideLength();

    // Pickups, crash, death rocket, revive and run end.
    void UpdateCoins(const engine::Vec3& point);
    void CheckCoins(const engine::Vec3& point, stCell* cell);
    void UpdateCoinRings(const engine::Vec3& point);
    void PlayEventParticleAnimation(const engine::Vec3& start);
    void CreateCoinRings(bool fromDeathRocket);
    void KillPlayer(bool forceDeath, engine::Transform* hitObject, bool instantKill);
    void OpenResurrectionPrompt();
    void OnMenuResurrect();
    void SendToDeathMenu();
    void ActivatePaidResurrection();
    void UpdateResurrectionTimers();
    void OnUsedResurrection();
    void MuteRocket(bool mute);
    void ResetPlayerData();
    void SavePlayerData();
    void SaveToPrefs();
    void CleanupPlayerObjects();
    void CheckWhichCharacterUsed();
    bool CanUseResurrect() const;

    // Collision probes.
    void UpdateCollisions();
    void CalculateForwardCollisionForPosition(const engine::Vec3& position);
    // An obstacle or surface met ahead; the obstacle object is the collider's parent.
    void CheckFrontRayTran(engine::Transform& t, bool canHarm, bool hitBoth);
    // An obstacle found by the point test: its own model root carries what the crash reads.
    void CheckFrontRayTran(TRObstacle& obstacle, bool canHarm, bool hitBoth);
    void CheckLeft(const engine::Vec3& position);
    void CheckRight(const engine::Vec3& position);
    // Called with the sub-step's length while the rider moves, and once more per frame from
    // CheckState with 0, so it must cope with no time having passed.
    void CheckGrindCurve(float deltaTime);
    // Tests the point it is given, not the member of the same name; StepAlive calls it for the
    // previous place and for the model's.
    void CheckInPipe(const engine::Vec3& position);

    // Step and motion.
    PlayerState currentPlayerState = PlayerState::Running;
    // The rider's place on the path, from which CheckFutureGrind casts. The model's place is
    // separate, in playerTransform, and that is the one published as GameData::PlayerPosition.
    engine::Vec3 position{0};
    engine::Vec3 previousPlayerPos{0};
    engine::Vec3 previousPositionForCoinCalc{0};
    // Goes back to North when UpdateDistance has to start over from the first cell. The choice of
    // the next cell does not read it; that follows the cell's own direction.
    enCellDir playerDirection = enCellDir::North;
    enCellDir newDirection = enCellDir::None;
    float yRotation = 0;
    float boostMult = 1;
    float hillMult = 1;
    float rocketSpeed = 10;
    float helicopterSpeed = 8;
    float tutorialMult = 1;
    float timeRunning = 0;
    float stumble = 0;
    float stumbleRot = 0;
    bool movingLeft = false;
    bool checkSides = false;
    // While set, each living frame runs CheckInPipe at two points.
    bool inPipe = false;
    engine::Ref<engine::BoxCollider> pipeCollider;
    // UpdatePlayer passes the opposite of this as the first argument for the riding sound, where
    // CheckAudio passes the ground test. The two can differ for a moment around take-off and
    // landing.
    bool canJumpLand = false;
    bool canSpring = true;
    bool canDoubleTap = true;
    bool canDoubleJump = true;
    float jumpStartTime = 0;
    float timeInAir = 0;
    // Stops the step and the dead rider's fall, but not the rest of OnUpdate: the model is still
    // followed and CheckState still runs.
    bool isInResurrectionMenu = false;
    float lerpCameraX = 0;
    engine::Vec3 shadowScale{1};
    int currentFrame = 0;
    TRObstacleDefinition::AnimationType deathAnim = TRObstacleDefinition::AnimationType::DEFAULT;
    TRObstacleDefinition::HitSound obsHitSound = TRObstacleDefinition::HitSound::DEFAULT;
    float gliderTimeRemaining = 0;
    // Room for 16 entries is reserved at construction. Adding more moves the storage, so do not
    // keep pointers or iterators into it across an insertion.
    std::vector<QueueableAction> actionQueue;
    engine::RaycastHit frontRayCast;
    engine::Ref<engine::Transform> playerTransform;
    engine::Ref<engine::SceneObject> playerObject;
    engine::Ref<engine::Transform> playerShadowTransform;
    engine::Ref<engine::Transform> coinParticlesTransform;
    engine::Ref<HelmetController> helmetController;
    engine::Ref<JetpackController> jetpackController;
    // Doubles as the sign that a run is set up: while it is null, OnUpdate returns at once and
    // IsOnGround answers true.
    std::unique_ptr<PlayerMovement> playerMovement;
    std::unique_ptr<PlayerPowerups> playerPowerups;
    std::unique_ptr<PlayerAnimation> playerAnim;
    // Unlike playerMovement and playerAnim, this is tested before each use in the frame step, and
    // so is its target, which can be empty while the rig exists.
    std::unique_ptr<GameCamera> gameCamera;
    engine::Ref<csSmoothFollow> cameraSmoothFollow;
    engine::Ref<engine::SceneObject> m_HillSpeedParticlesObject;

    // Set-up.
    bool createdMenuPlayer = false;
    engine::Ref<engine::SceneObject> boardObject;
    engine::Ref<engine::SceneObject> playerGliderObject;
    engine::Ref<engine::SceneObject> boardHolder;
    engine::Ref<engine::SceneObject> playerDeathRocket;
    engine::Ref<engine::AudioSource> playerDeathRocketAudio;
    engine::Ref<engine::SceneObject> playerShadow;

    // Crash and pickups.
    engine::Ref<engine::ParticleSystem> eventParticle;
    // Seconds on the rocket; CheckState asks for coin rings only from 2 upwards.
    float timeInDeathRocket = 0;
    float timeSinceLastCoin = 0;

    // Scene-set.
    engine::Ref<engine::Transform> backPlane;
    engine::Ref<BoostHelicopter> boostHelicopter;
    // Preferred by FirstLiveCell when set; otherwise it turns to csTottergo::Instance.
    engine::Ref<csTottergo> runController;
    engine::Ref<BMXCharaceBikeManager> characterBikeManager;
    std::vector<engine::Ref<engine::SceneObject>> playerHelmetPrefabs;
    engine::Ref<engine::SceneObject> magnetHelmetPrefab;
    engine::Ref<engine::SceneObject> playerDeathRocketPrefab;
    engine::Ref<engine::SceneObject> shadowPrefab;
    // Set with the scene, and distinct from m_HillSpeedParticlesObject above in spite of the
    // near-identical name.
    engine::Ref<engine::SceneObject> hillSpeedParticlesObject;
    engine::Ref<engine::ParticleSystem> grindSparkParticles;
    engine::Ref<engine::ParticleSystem> multiplierParticles;
    engine::Ref<engine::ParticleSystem> eventParticleExpensive;
    engine::Ref<engine::ParticleSystem> eventParticleCheap;
    engine::Ref<engine::ParticleSystem> coinParticles;
    engine::Ref<engine::ParticleSystem> smokeParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> splashParticles;
    engine::Ref<engine::Transform> particleStartPos;
    engine::Ref<engine::Transform> particleEndPos;
    engine::Ref<InputManager> inputManager;
    engine::Ref<GameCoinManager> coinManager;

protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

private:
    // Step.
    void SteadyAfterStart(csSmoothFollow* follow);
    void FollowRiderModel();
    void CountAirTime();
    void StepAlive();
    void FallWhenDead();
    float BaseSpeed() const;
    float MysteryBoxChance() const;
    void Advance(float dTime);
    void ApplySpeedMultipliers(float dTime, float baseSpeed);
    void ExpireQueuedActions();
    void PlacePathPosition();
    void PlaceShadow();
    void CheckRidingState();
    void PendingLaneClip();
    void ShowHillParticles(bool shown);
    stCell* CurrentCell() const;
    // Returns shared ownership, unlike CurrentCell, because the result is handed to EnterCell to
    // become the current cell. It is null without a controller or while no cells are laid.
    std::shared_ptr<stCell> FirstLiveCell() const;
    void EnterCell(std::shared_ptr<stCell> cell);

    // Set-up.
    void SubscribeToInput();
    void UnsubscribeFromInput();
    void CreateCompanions();
    void CreateDeathRocket();
    void PlaceRunModels();
    void CreateShadow();
    void SetupAttachments();
    void CreateHillParticles();
    void StartCameraMove();
    bool NeedsNewModel(bool fromMenu) const;
    void DestroyModels();
    void BuildCharacter(bool fromMenu);
    engine::Routine ModelRoutine();

    // Gestures and tutorial.
    bool SwipeAllowed(Swipe::SwipeDirection swipe) const;
    void LogSwipeOnboarding() const;
    void ChangeLane(bool left);
    void SlideSwipe();
    void JumpSwipe();
    void ClearTutorialName(std::string_view suffix1, std::string_view suffix2);
    bool DoubleTapAllowed();
    bool JumpQueued();
    void LandOnSurface(engine::Transform* surface, const engine::RaycastHit& hit);
    void LandInWater(engine::Transform* surface, const engine::RaycastHit& hit);
    void FireSpring();
    void CompleteGlide(float length);
    float TutorialFactor(const TutorialTile& tile, float t) const;
    bool BrokenBridgeNear() const;
    engine::Routine WaitPastBrokenBridge(float seconds);
    std::string_view CurrentTileName() const;

    // Crash.
    bool AbsorbHit(bool forceDeath, bool instantKill);
    void AbsorbWithHelmet();
    void ForcedDeath();
    void RefundDeathRocket();
    void EmptyCellAndRebuild();
    void StartAbsorbStumble();
    void ChooseResultsScreen();
    engine::Routine PlayDeathAnimation();
    engine::Routine StartRocketUp();
    engine::Routine EndRocket();
    engine::Routine WaitOnRocketClock(float until);
    engine::Routine WaitForResurrection();
    engine::Routine Collected(float startTime, float length);
    void ReviveOrPrompt(bool hideCoins);
    void PickUpCoin(Coin& coin, stCell& cell, bool& plain, bool& event, bool& fromCurve);
    void PullWithMagnet(Coin& coin, const engine::Vec3& point);

    // Probes.
    void SampleAt(const engine::Vec3& point);
    bool LaneChangeBlocked(const engine::Vec3& p, const engine::Vec3& lift);
    bool AheadWithinStep(const engine::Vec3& from, const engine::Vec3& p, uint32_t mask,
                         const engine::Vec3& lift);
    void CheckPipeEntry(const engine::Vec3& p);
    bool SpringOrPipe(engine::Transform& t, bool canHarm);
    void HitObstacle(engine::Transform* obstacle, bool canHarm);
    void SideProbe(const engine::Vec3& p, bool left);

    int swipeSubscription_ = 0;
    int tapSubscription_ = 0;
    int doubleTapSubscription_ = 0;
    // Subscription numbers mean something only to the manager that gave them, so that manager is
    // held apart from inputManager, a public field that can be pointed elsewhere.
    engine::Ref<InputManager> subscribedInput_;
    engine::Ref<engine::MeshRenderer> shadowRenderer_;
    // After a revive the next sampling starts where the rider is, not at the crash.
    bool restartSampling_ = false;
};
