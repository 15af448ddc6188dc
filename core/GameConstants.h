/*
 * Fixes the numbers behind pace, steering, spawning, camera and economy. Apart from one store flag
 * the values are constexpr, so a changed number reaches a source file when that file is
 * recompiled, and nothing can adjust it while the game runs. Many values work in sets, such as a
 * minimum with its maximum or a series of distance thresholds, and should be changed as a set. A
 * few are repeated as plain literals in GameData and have to be kept equal by hand.
 */
#pragma once
// Compile-time tuning of the game, used by name wherever the game needs them, and the version.
#include <cstdint>
#include <string>

class GameConstants {
public:
    // A plain variable, unlike the constants below, so VersionNumber reads it at each call. While
    // it is false the result is "1.0.0"; setting it to true makes later calls return "1.0.0.amzn".
    static inline bool CompileForAmazonAppStore = false;
    static std::string VersionNumber() { return CompileForAmazonAppStore ? "1.0.0.amzn" : "1.0.0"; }
    static bool UsingGems() { return true; }
    // No social network application is registered for this build.
    static constexpr const char* FacebookAppID = "";

    // Power-ups and chances.
    static constexpr float MinTimeBetweenPowerups = 9;
    static constexpr float TimeBetweenHelmets = 5;
    // GameData::HelmetTimeRemaining starts from its own literal 30, so a change here does not
    // carry over to it.
    static constexpr float HelmetLength = 30;
    static constexpr float TimeBeforePowerupSpawn = 25;
    // Chances in this class do not share one scale. This 15 cannot be a fraction between 0 and 1,
    // while others, such as CoinSpawnChance at 0.25, fit that range. Check how a chance is rolled
    // before changing or comparing it.
    static constexpr float GlobalPowerupChance = 15;
    static constexpr float GlobalPowerupChanceHighSpeed = 35;
    static constexpr float GlobalLetterChance = 100;
    static constexpr float GlobalMysteryBoxChance = 40;
    // GameData::ResetData sets the running chance to a literal 0, equal to this minimum. Raising
    // the minimum alone would leave a new run starting below it.
    static constexpr float MinMysteryBoxChance = 0;
    static constexpr float MaxMysteryBoxChance = 30;
    // Spread evenly over this time, the climb from 0 to 30 gains 0.05 per unit of time, so
    // halfway, at 300, the chance would be 15.
    static constexpr float TimeTillMaxMysteryBox = 600;
    static constexpr float PowerupMinSpeed = 0.4f;
    // The larger rate belongs to Slow and the smaller to Fast, so do not pick between them by
    // size.
    static constexpr float PowerupSpeedAdjustRateSlow = 0.8f;
    static constexpr float PowerupSpeedAdjustRateFast = 0.3f;
    static constexpr float PowerupMaxSpeed = 2;
    static constexpr float PowerupHeight = 0.3f;
    static constexpr float PowerupPickupDistance = 1;
    static constexpr float MagnetDistance = 10;

    // Glider.
    static constexpr int32_t MaxGliderTap = 16;
    static constexpr int32_t MaxGliderLevel = 1;
    static constexpr float GliderTapDropSpeed = 0.1f;

    // Speed and steering.
    static constexpr float StartPosZ = -5.8f;
    // Lies far outside the MinSpeed to MaxSpeed range: clamping it to that range would cut 4 to
    // 0.8.
    static constexpr float SprintSpeed = 4;
    // GameData repeats this 0.4 as kStartSpeed and as the initial run and spawn speeds. Change
    // them together, or a run starts at a speed other than the minimum.
    static constexpr float MinSpeed = 0.4f;
    static constexpr float MaxSpeed = 0.8f;
    // The type is float, so a ratio such as 30 / TimeTillMaxSpeed gives 0.5; with an integer 60 it
    // would give 0. An even climb from 0.4 to 0.8 would stand at 0.6 by then.
    static constexpr float TimeTillMaxSpeed = 60;
    static constexpr float SensitivityLowest = 0.1f;
    static constexpr float TiltRange = 1.5f;
    static constexpr float TiltSpeed = 6;
    static constexpr float TiltSpeedIncrease = 0.1f;
    static constexpr float TiltLerpSpeed = 1.5f;
    static constexpr float ActionMaxTimeAllowed = 0.4f;
    // A compile-time switch: turning it on needs a rebuild, and STUMBLE_DISTANCE matters just to
    // code that honours it.
    static constexpr bool CanStumble = false;
    static constexpr float STUMBLE_DISTANCE = 0.2f;

    // Jump and slide.
    static constexpr float JumpSpeedMod = 1.3f;
    // Rising uses a stronger pull than falling, so a jump built on both has a shorter rise than
    // fall.
    static constexpr float PlayerJumpGravity = -7.3799996f;
    static constexpr float PlayerFallGravity = -5.3999996f;
    // Taken as an upward launch speed against PlayerJumpGravity, this gives a peak of 3.84 * 3.84
    // / (2 * 7.38), about 1 unit, after about 0.52 seconds. Height grows with the square of the
    // speed, so a small increase here raises the jump noticeably and affects which obstacles and
    // coins it reaches.
    static constexpr float PlayerJumpForce = 3.8400002f;
    static constexpr float MinCeilingDistance = 0.01f;
    static constexpr float SlideMultiplier = 1.63f;
    static constexpr float PlayerBaseHeight = 0;
    static constexpr float PlayerFlyingHeight = 0.25f;
    static constexpr float Hill_Down_Offset = -10;

    // Camera.
    static constexpr float SMOOTH_START_HEIGHT = 0.89f;
    static constexpr float CameraStartDamping = 2;
    static constexpr float CameraEndDamping = 5;
    static constexpr float CameraNormalDistance = 4;
    // Equal to CameraNormalDistance, so moving between the two distances has no visible effect
    // until one of them changes.
    static constexpr float CameraChaseDistance = 4;
    static constexpr float CameraDistanceStartDamping = 100;
    static constexpr float CameraDistanceEndDamping = 6;
    static constexpr float CameraTargetOffsetForward = 0.4f;
    static constexpr float CameraTargetOffsetUp = 1;
    // The duck offsets are negative, so a value closer to zero is a smaller duck: the bridge at
    // -0.8 is the mildest and the pipe at -1.315 the deepest.
    static constexpr float CameraSlideDuck = -1;
    static constexpr float CameraPipeDuck = -1.315f;
    static constexpr float CameraBridgeDuck = -0.8f;
    static constexpr float CameraHeightLevelSeperator = 0.28f;
    static constexpr float CameraHeightLevelUpDamping = 4.4f;
    static constexpr float CameraHeightLevelDownDamping = 2.4f;
    static constexpr float CameraSlideDamping = 5;
    static constexpr float CameraPipeDamping = 8;
    static constexpr float CameraBridgeDamping = 3;
    static constexpr float CameraXLevelDamping = 8;

    // Track.
    static constexpr float CellSpacing = 39.99f;
    // At the spacing above, six cells span 6 * 39.99 = 239.94 units, which is more than
    // ObstacleSpawnDistance at 200. Keep that margin in mind when lowering either value.
    static constexpr int32_t MaxCells = 6;
    static constexpr float ScenerySpawnRate = 0.9f;
    static constexpr float TileBaseHeightRuin = -0.1f;
    static constexpr float TileBaseHeightBridge = 0.65f;
    // An integer, so dividing an integer distance by it drops the remainder: 260 / 25 gives 10.
    static constexpr int32_t DistancePerTile = 25;
    static constexpr int32_t DistanceToDisplayCounter = 250;
    // The thresholds from here to DistanceUntilHardLeftRightCells rise in steps of 250, or stay
    // level, so kinds of cell are introduced gradually. Each is a multiple of DistancePerTile: 250
    // is 10 tiles and 1500 is 60.
    static constexpr int32_t DistanceUntilSlideCells = 250;
    static constexpr int32_t DistanceUntilCornerCells = 500;
    static constexpr int32_t DistanceUntilSlideJumpCells = 750;
    static constexpr int32_t DistanceUntilJunctionCells = 1000;
    static constexpr int32_t DistanceUntilLeftRightCells = 1000;
    static constexpr int32_t DistanceUntilDinosaurCells = 1250;
    static constexpr int32_t DistanceUntilHardLeftRightCells = 1500;
    static constexpr float ChanceOfHardLeftRightCell = 0.2f;
    static constexpr float MountTimeBetweenSpawns = 1;
    static constexpr float MountSpawnChance = 100;
    static constexpr float ManholePopupSpeed = 2;

    // Obstacles.
    static constexpr float ObstacleBrokenTileMinTimer = 0.425f;
    static constexpr float ObstacleBrokenTileMaxTimer = 0.575f;
    static constexpr float ObstacleJumpMinTimer = 0.49f;
    static constexpr float ObstacleJumpMaxTimer = 0.51f;
    static constexpr float ObstacleSpawnDistance = 200;
    static constexpr float ObstacleRemoveAfterDropDistance = 60;
    static constexpr int32_t ChaserAmount = 3;
    static constexpr bool RenderChasers = false;
    static constexpr float ChaserTime = 7.5f;
    static constexpr int32_t ParticleSmokeAmount = 20;

    // Pedestrians.
    static constexpr float ChavTileChance = 0.2f;
    static constexpr int32_t ChavNumTilesToSpawn = 5;
    static constexpr float ChavMaxWidth = 0.27f;
    static constexpr float ChavBashFlightWidth = 0.5f;
    static constexpr float ChavAttackDistance = 0.75f;

    // Coins.
    static constexpr float CoinHeight = 0.5f;
    static constexpr float CoinLength = 0.44f;
    static constexpr float CoinWidth = 0.24f;
    static constexpr float CoinPickupDistance = 1;
    static constexpr float CoinPickupDistanceY = 1;
    static constexpr float RingCheckDistance = 0.45f;
    static constexpr float RingCheckDistanceZ = 1.8f;
    static constexpr float RingCheckDistanceY = 0.65f;
    static constexpr float CoinHeightRange = 0.075f;
    static constexpr float CoinHeightCurve = 10;
    static constexpr float CoinHeightOffset = 0;
    static constexpr float CoinHeightMultiplier = 0.4f;
    static constexpr float CoinSinMultiplier = 2.53f;
    static constexpr int32_t CoinNumberPerSpawn = 4;
    static constexpr float CoinSpawnChance = 0.25f;
    static constexpr float DoubleCoinChance = 15;
    static constexpr float TripleCoinChance = 15;
    static constexpr float CoinDualLaneChance = 0.35f;
    static constexpr int32_t CoinNumberPerLaneSpawn = 10;
    static constexpr int32_t CoinsSpawnedUntilDualLanes = 500;
    static constexpr float CoinDiagonalChance = 0.8f;
    static constexpr int32_t CoinNumberPerDiagonalSpawn = 10;
    // Lower than CoinsSpawnedUntilDualLanes, so by spawned coins the diagonals come into reach at
    // 300 and the dual lanes at 500.
    static constexpr int32_t CoinsSpawnedUntilDiagonal = 300;

    // Coin arcs.
    static constexpr float CoinCurveHeightJump = 1.25f;
    static constexpr float CoinCurveLengthJump = 1;
    static constexpr float CoinCurveHeightRamp = 1.95f;
    static constexpr float CoinCurveOffsetStartRamp = 0.1f;
    static constexpr float CoinCurveOffsetEndRamp = 0.1f;
    static constexpr float CoinCurveLengthRamp = 1.6f;
    static constexpr float CoinCurveHeightSpring = 5.3f;
    static constexpr float CoinCurveOffsetStartSpring = 0.2f;
    static constexpr float CoinCurveOffsetEndSpring = 0.2f;
    static constexpr float CoinCurveLengthSpring = 2.5f;

    // Animation speeds.
    static constexpr float AnimationSpeedJump = 1;
    static constexpr float AnimationSpeedRun = 3.5f;
    static constexpr float AnimationSpeedSlide = 0.7f;
    static constexpr float AnimationSpeedAttack = 1.5f;

    // Revive.
    static constexpr float ResurrectionTime = 29;
    static constexpr float ResurrectionTimeout = 4;
    // This text is data rather than a label: editing its spelling changes the value that users of
    // the constant receive.
    static constexpr const char* VideoStringRessurection = "ressurection";

    // Economy.
    static constexpr int32_t PricePerMissionStar = 2500;
    static constexpr int32_t CoinsForFriendsRun = 250;
    static constexpr int32_t GemPack1Amount = 25;
    static constexpr int32_t GemPack2Amount = 110;
    static constexpr int32_t GemPack3Amount = 300;
    static constexpr int32_t GemPack4Amount = 700;
    // Added to an empty wallet, this pack stays under the 9000 mark that GameData::SetCoinsToSpend
    // watches, while each larger pack passes it and reports achievement progress. It covers two
    // mission stars at 2500 each, with 2000 coins left.
    static constexpr int32_t CoinPack1Amount = 7000;
    static constexpr int32_t CoinPack2Amount = 40000;
    static constexpr int32_t CoinPack3Amount = 180000;
    static constexpr int32_t CoinPack4Amount = 495000;
    static constexpr int32_t CoinPack5Amount = 1100000;
};
