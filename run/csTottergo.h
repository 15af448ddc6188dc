#pragma once
// The run's main controller, reached through Instance. On its first frame it reads the level data,
// fills the coin and object pools and builds the start of the course; every frame it drives one
// pass of the run's work in a fixed order; it starts, restarts and ends runs for the menus; it
// answers the rider's obstacle hit tests and places the main camera for the menus. It owns the
// live cells, and streams them (queueing tiles, making, dressing and releasing cells).
//
//     csTottergo::Instance->StartNewGame();
//     if (auto obstacle = csTottergo::Instance->CheckIfCollides(point)) { ... }
#include "core/PoolingManager.h"
#include "engine/math/Bounds.h"
#include "engine/math/Math.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/Tracked.h"
#include "player/PlayerState.h"
#include "run/AppUpdateClient.h"
#include "run/CutsceneCameraTransform.h"
#include "run/PowerUpType.h"
#include "run/TRObstacleType.h"
#include "run/enCellDir.h"
#include "run/enCellType.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class GamePlayer;
class GameCoinManager;
class QLPowerupDefinition;
class stCell;
class TRObstacle;

class csTottergo : public engine::Component {
public:
    using Template = engine::Ref<engine::SceneObject>;

    class TottergoThemePack {
    public:
        // The light and sky of the theme; none leaves the scene's as they are.
        std::optional<engine::RenderSettings> SkyboxMaterial;
    };

    class Powerups {
    public:
        Template MagnetPrefab, ScoreMultiplierPrefab, MonthlyCollectable, MysteryBox, DoubleJump,
            ChristmasPresent;
    };

    class TottergoObstacles {
    public:
        Template SceneryBus, SceneryBusMini, SceneryBusBendy, SceneryBusBendyDouble,
            SceneryBusBendyTriple, SceneryBusBendyQuad, SceneryBusBendyFive, SceneryBusBlue,
            SceneryBusBendyBlue, SceneryBusBendyDoubleBlue, SceneryBusBendyTripleBlue,
            SceneryBusBendyQuadBlue, SceneryBusBendyFiveBlue, SceneryBusRed, SceneryBusBendyRed,
            SceneryBusBendyDoubleRed, SceneryBusBendyTripleRed, SceneryBusBendyQuadRed,
            SceneryBusBendyFiveRed, SceneryBusYellow, SceneryBusBendyYellow,
            SceneryBusBendyDoubleYellow, SceneryBusBendyTripleYellow, SceneryBusBendyQuadYellow,
            SceneryBusBendyFiveYellow, ScenerySafeBus, ScenerySafeBusBlue, ScenerySafeBusRed,
            ScenerySafeBusYellow, SceneryBollard, SceneryPipe, SceneryPipeLong, SceneryPipeChock,
            SceneryRamp, SceneryRamp2, SceneryRoadSign, SceneryTaxi, SceneryTrafficCalmingMid,
            SceneryTrafficCalmingSide, SceneryTrafficCalmingSideMirror, SceneryFence,
            SceneryFenceDuck, SceneryFenceJump, SpringPlatform, GrindSection, GrindSectionUp,
            GrindSectionDown, GrindSectionHigh, GrindSectionLeftToRight, GrindSectionRightToLeft,
            GrindSectionLeftToRightHigh, GrindSectionRightToLeftHigh, ArrowDuck,
            GrindSectionLeftToRightKerb, GrindSectionRightToLeftKerb, GrindSectionDownKerb,
            GrindSectionHighKerb, GrindSectionKerb, GrindSectionUpKerb, SceneryAmericanFootballer,
            SceneryBanana, SceneryBurger, SceneryCoffeDead, SceneryCoffeeWaving, SceneryRoadWorks,
            SceneryTrex, SceneryFatMan;

        struct Field {
            std::string_view name;
            Template TottergoObstacles::* member;
        };
        static constexpr size_t FieldCount = 67;
        // Every template field by its name, in declared order.
        static const std::array<Field, FieldCount>& Fields();
    };

    class MenuCameraTransforms {
    public:
        CutsceneCameraTransform MainMenu, Store, MoreCoins, Options, Costumes, Missions,
            Achievements;
    };

    static constexpr int32_t PreCellMovePos = 1;
    static constexpr float FrameRateFloor = 30;
    static constexpr int LowTargetFrameRate = 30;
    static constexpr int TargetFrameRate = 60;
    static constexpr int32_t CoinPoolSize = 200;
    static constexpr int32_t MaxTopUps = 100;
    static constexpr float HitProbeRadius = 0.01f;
    static constexpr float CameraMoveSeconds = 0.5f;
    static constexpr float TestSpeedRate = 0.2f;
    static constexpr int32_t MaxReplanDepth = 8;
    static constexpr const char* ShippedTiles = "ServerData_tiles";
    static constexpr const char* ShippedSegments = "ServerData_segments";
    static constexpr const char* LastKnownVersionKey = "QLPref_LastKnowAppVersionCheck";

    std::array<PowerUpType, 3> randomPowerupsForSpawn{
        PowerUpType::Magnet, PowerUpType::ScoreMultiplier, PowerUpType::DoubleJump};
    float timeSincePowerupSpawned = 0;
    float timeCounter = 0;
    float lastFramerate = 0;
    float refreshTime = 10;
    float preCheckWait = 5;
    float preCheckTime = 0;
    static inline engine::Ref<csTottergo> Instance;
    Template StartTile;
    TottergoThemePack HollywoodPack;
    Powerups PowerupPrefabs;
    int32_t frameCounter = 0;
    TottergoObstacles Obstacles;
    std::vector<std::shared_ptr<stCell>> cells;
    engine::Ref<::GamePlayer> GamePlayer;
    engine::Ref<GameCoinManager> CoinManager;
    Template CameraTrail;
    Template CutsceneTileAnimationObject;
    MenuCameraTransforms MenuCamTransforms;
    engine::EndOfFrame waitForEndFrame;
    std::unique_ptr<AppUpdateClient> appUpdateManager;
    AppUpdateClient::Info appUpdateInfoResult;
    bool appUpdateOptions = false; // a flexible update, asset packs kept
    bool shouldCheckFPS = false;
    static constexpr std::array<const char*, 7> notifs{
        "Time to jump back on the board!",
        "You're missing out on the ride of your life!",
        "Come back to Curbstorm, we wheely miss you!",
        "Let's go for a ride!",
        "Get geared up for Curbstorm!",
        "Make like a wheel and roll on over to Curbstorm!",
        "Grind on over to Curbstorm!",
    };

    // Runs for the menus.
    void StartNewGame();
    void RunAgain();
    void EndGame();
    void ResetData();
    void CreateCharacter(bool fromCoroutine, bool fromMenu);
    void CreatePlayer();

    // Reads the level pair: the editor's in a test run, falling back to the shipped one; a shipped
    // pair that does not read ends the program. False when no pair could be read.
    bool LoadLevelData();

    // The obstacle whose collider holds the point, or none when nothing stands there.
    std::shared_ptr<TRObstacle> CheckIfCollides(const engine::Vec3& position);
    // The obstacle of a live cell whose model holds that transform (what a ray has hit), or none.
    std::shared_ptr<TRObstacle> FindObstacle(const engine::Transform& part) const;
    void StopObstacleSounds();
    void StopObstacleMovement();
    void MuteObstacles(bool mute);
    void PauseObstacleAudio(bool paused);

    void ApplyCameraTransform(const CutsceneCameraTransform& preset);
    void ApplyCameraTransform(const CutsceneCameraTransform& preset, float time);
    void ApplyInstantCameraTransform(const CutsceneCameraTransform& preset, bool useCoroutine);

    // The cell stream.
    void CreateNewCellsIfNeeded(bool forceCreate);
    void CreateCells();
    void CreateResurrectionCells();
    void ClearUninitilized();
    void DestroyAndCreate();
    void DestroyAllCells();
    void RemoveEventCoinsFromActiveTiles();
    bool CreateNextCell(std::shared_ptr<stCell> previous, int cellCount);
    void InitializeTile(stCell& cell);
    void InitializeTileObstacles(stCell& cell);
    void InitializeTilePowerups(stCell& cell);
    void CreateCellModel(stCell& cell);
    void CreateCoins(stCell& cell);
    void CreateObstacles(const std::shared_ptr<stCell>& cell);
    void CreatePowerups(stCell& cell);
    void CreateCoinsFromObstacle(stCell& cell, engine::SceneObject* parent,
                                 const engine::Vec3& position);
    PoolingManager::Handle CreateMeshForObstacleType(TRObstacleType kind);
    engine::SceneObject* GetRandomBus(TRObstacleType kind);
    engine::SceneObject* PowerupTemplate(PowerUpType kind) const;
    PowerUpType GetRandomPowerupIndexFromArray();
    void RemoveEventCoins(stCell& cell);
    void RecreateCells();
    void RecycleCell(stCell& cell);
    void RemoveNearbyObstacles();
    void LinkCells(const std::vector<std::shared_ptr<stCell>>& list,
                   std::shared_ptr<stCell> previous, enCellDir direction);
    bool IsStraightCell(const stCell& cell) const;
    float GetCornerCellRotation(const stCell& cell, bool& left) const;
    float GetApproxXScale(const QLManagedGameObject& object) const;
    // The template of an obstacle kind before the colour draw of the buses; none outside the kinds.
    engine::SceneObject* ObstacleTemplate(TRObstacleType kind) const;

    // The chance in percent of a power-up slot that takes the game's chance, at a run speed.
    static float GlobalPowerupChance(float runSpeed);

    // Pool pre-warm.
    void CreateBuses();
    void CreateInitialObstacles();
    void CreatePowerups();

    void CheckFPS();
    void SetUpNotifications();
    // The reminder planners: they choose when and what to remind, and post nothing.
    void ScheduleWeekendNotifications();
    void SchedulePeriodicNotifications();
    // The text of a reminder due in `seconds`, handed to SetUpNotif.
    std::string ScheduleGenericNotificationWithTime(int64_t seconds);
    void SetUpNotif(std::string_view /*text*/, int64_t /*seconds*/) {}
    engine::Rect screenRect(float tx, float ty, float tw, float th) const;
    static float ConvertRange(float a, float b, float c, float d, float value);
    static double GetTime();
    static int64_t SecondsFromNow(engine::Clock::TimePoint date);

    // The in-app update.
    engine::Routine CheckForUpdate();
    engine::Routine StartFlexibleUpdate();
    engine::Routine StartImmediateUpdate();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationFocus(bool focused) override;
    void OnDestroy() override;

private:
    engine::Routine CreateChar(bool fromMenu);
    engine::Routine LateCameraMove(CutsceneCameraTransform preset);
    void BuildStartOfCourse();
    void PrewarmPools();
    void StepPlaying();
    void WatchEditorKeys();
    void WatchTestSpeedKeys();
    void TopUpQueue();
    bool RiderPastMiddle() const;
    void ReleaseBehindRider();
    void ReleaseCellAt(size_t index);
    void ReplanAfter(stCell& cell, enCellType type);
    // Switches the sub-theme or the flight for a tile that changes the course; true to re-plan.
    static bool SwitchFor(enCellType type);
    void PlacePowerupSlot(stCell& cell, const QLPowerupDefinition& slot);
    void PlaceLetterSlot(stCell& cell, const QLPowerupDefinition& slot, const engine::Vec3& at);
    void PlaceMysteryBox(stCell& cell, const engine::Vec3& at);
    void PlacePowerup(stCell& cell, engine::SceneObject* original, PowerUpType kind,
                      const engine::Vec3& at);
    bool PowerupSlotFires(const QLPowerupDefinition& slot);
    void PrewarmTemplate(engine::SceneObject* original);
    void SendRunAttribution();
    void LogTutorialStart();
    void ApplyLowFrameRateQuality();
    bool TryLoadPair(bool fromTest);
    int32_t m_ReplanDepth = 0;
    // The rider's state, Running without a rider.
    PlayerState RiderState() const;
};
