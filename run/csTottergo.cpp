/*
 * Start prepares the data, pools and course, and Update then runs each frame: the segment manager,
 * the editor keys, the playing step and the test speed keys. While GameState is Playing,
 * StepPlaying updates the rider, then the cells, then extends the course. RunAgain and EndGame
 * both tear down the cells, reset the run's state and build new cells, in that order, and RunAgain
 * goes on into StartNewGame. Reminders and timed events hang on the application's pause and focus
 * callbacks.
 */
#include "run/csTottergo.h"

#include "core/DrawingSettings.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/input/Input.h"
#include "engine/scene/Log.h"
#include "engine/scene/Quality.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "menus/MenuPlay.h"
#include "menus/NMenuManager.h"
#include "player/GamePlayer.h"
#include "progression/EventHandler.h"
#include "progression/Mission.h"
#include "run/BMXEnvironmentManager.h"
#include "run/GameCoinManager.h"
#include "run/SystemLanguage.h"
#include "run/TRSegmentManager.h"
#include "run/TestRunSettings.h"
#include "run/enCellSubTheme.h"
#include "run/legacy/TRTrashDumperManager.h"
#include "run/stCell.h"
#include "screens/MenuMissionsComplete.h"
#include "services/QLFirebaseManager.h"
#include "services/QLTenjinManager.h"

#include <algorithm>
#include <array>

namespace {

constexpr int kBusPrewarms = 10;
constexpr int kObstaclePrewarms = 3;
// Run counts that are reported, compared after the increment: the fifth run sends RunStarted5, the
// sixth sends nothing, and nothing is sent past 50.
constexpr std::array<int32_t, 7> kAttributedRuns{5, 10, 15, 20, 30, 40, 50};

} // namespace

void csTottergo::Awake() {
    Instance = this;
}

void csTottergo::OnDestroy() {
    // Routines such as CreateChar resume later and use this object's members, so they must not
    // outlive it.
    StopAllRoutines();
}

void csTottergo::Start() {
    // The low-quality flag can come from an earlier frame rate measurement:
    // ApplyLowFrameRateQuality sets it, and a later Start then begins at 30 instead of 60.
    engine::Quality::SetTargetFrameRate(PlayerData::IsLowQualityDevice() ? LowTargetFrameRate
                                                                         : TargetFrameRate);
    // A desktop has no screen sleep to switch off.
    shouldCheckFPS = true;
    GameData::GemsToSpend = PlayerData::Gems();
    LoadLevelData();
    DrawingSettings::DetectDimensions();
    Mission::LoadAll();
    Mission::UpdateCurrentMissionSet();
    if (GameCoinManager* pool = CoinManager.Get()) {
        pool->CreateCoins(CoinPoolSize);
    }
    BuildStartOfCourse();
    // Counted once per Start, whereas RunsDone goes up with each StartNewGame.
    PlayerData::SetNumTimesPlayed(PlayerData::NumTimesPlayed() + 1);
    PrewarmPools();
    QLFirebaseManager::Crashlytics().SetCustomKey("Lang", SystemLanguage::Name());
    appUpdateManager = AppUpdateClient::Create();
    StartRoutine(CheckForUpdate());
}

// The sub-theme and the spawn flags are set before CreateCells, because the choice of segments for
// the first cells depends on the run's situation.
void csTottergo::BuildStartOfCourse() {
    if (!PlayerData::CompletedTutorial()) {
        GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    }
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    GameData::SpawnBoostTiles = false;
    CreateCells();
    GameData::tileOffsetY = 0;
}

void csTottergo::PrewarmPools() {
    for (int i = 0; i < kBusPrewarms; ++i) {
        CreateBuses();
    }
    for (int i = 0; i < kObstaclePrewarms; ++i) {
        CreateInitialObstacles();
    }
    CreatePowerups();
}

void csTottergo::Update() {
    TRSegmentManager::Update();
    WatchEditorKeys();
    if (GameData::GameState == GameState::Playing) {
        StepPlaying();
    }
    WatchTestSpeedKeys();
}

// The frame rate check and the coin pool come before the pause test, so they go on while the game
// is paused; the power-up timer, rider, cells and course extension stop.
void csTottergo::StepPlaying() {
    CheckFPS();
    if (GameCoinManager* pool = CoinManager.Get()) {
        pool->OnUpdate();
    }
    if (GameData::IsPaused) {
        return;
    }
    timeSincePowerupSpawned += engine::Time::DeltaTime();
    // The leading :: names the class, which the member of the same name hides inside csTottergo.
    if (::GamePlayer* player = GamePlayer.Get()) {
        player->OnUpdate();
    }
    // By index: a cell's step may reach the stream (a crash, a revive) and change the list.
    // NOLINTNEXTLINE(modernize-loop-convert): a range loop would not survive that.
    for (size_t i = 0; i < cells.size(); ++i) {
        // A failing cell ends its own step only; the rest of the frame goes on.
        try {
            cells[i]->OnUpdate();
        } catch (const std::exception& e) {
            engine::Log::Exception(e, "stCell.OnUpdate");
        }
    }
    TRTrashDumperManager::OnUpdate();
    CreateNewCellsIfNeeded(false);
}

// Works in any game state, since Update calls it outside the Playing check. Shift must already be
// held on the frame P goes down; holding P first and then pressing Shift does nothing.
void csTottergo::WatchEditorKeys() {
    if (TestRunSettings::ShiftHeld() && engine::Input::GetKeyDown(engine::Key::P)) {
        TestRunSettings::IsInTestingMode = false;
        engine::Scenes::Load(TestRunSettings::EditorScene);
    }
}

void csTottergo::WatchTestSpeedKeys() {
    // At 0.2 per second, holding Period takes the speed from 0.4 to 0.8 in two seconds, whatever
    // the frame rate.
    const float change = TestSpeedRate * engine::Time::DeltaTime();
    float& speed = TestRunSettings::TestingSpeed;
    if (engine::Input::GetKey(engine::Key::Comma)) {
        speed = std::max(speed - change, TestRunSettings::MinTestingSpeed);
    }
    if (engine::Input::GetKey(engine::Key::Period)) {
        speed = std::min(speed + change, TestRunSettings::MaxTestingSpeed);
    }
}

PlayerState csTottergo::RiderState() const {
    const ::GamePlayer* player = GamePlayer.Get();
    return player ? player->currentPlayerState : PlayerState::Running;
}

void csTottergo::LogTutorialStart() {
    QLFirebaseManager::Analytics().LogEvent("Tutorial", "Started",
                                            PlayerData::CharacterSelected() == 0 ? "MAX" : "AMY");
}

void csTottergo::SendRunAttribution() {
    const int32_t runs = PlayerData::RunsDone() + 1;
    PlayerData::SetRunsDone(runs);
    if (std::find(kAttributedRuns.begin(), kAttributedRuns.end(), runs) != kAttributedRuns.end()) {
        QLTenjinManager::SendEvent("RunStarted" + std::to_string(runs));
    }
}

// The rider is created before GameState becomes Playing, since StepPlaying updates it from then
// on. The menu manager may be absent: its steps are then skipped and the run still starts.
void csTottergo::StartNewGame() {
    GameData::JustRun = true;
    if (!PlayerData::CompletedTutorial()) {
        LogTutorialStart();
        GameData::CurrentSubTheme = enCellSubTheme::Tutorial;
    } else {
        GameData::CurrentSubTheme = enCellSubTheme::Park;
    }
    SendRunAttribution();
    MenuPlay::PowerupFill::Reset();
    NMenuManager* menus = NMenuManager::Manager.Get();
    if (menus) {
        menus->ResetPlay();
    }
    CreatePlayer();
    GameData::GameState = GameState::Playing;
    GameAudioController::PlayMainMusic();
    Mission::UpdateCurrentMissionSet();
    if (menus && menus->MissionComplete) {
        menus->MissionComplete->SetBarExternal();
    }
    if (menus) {
        menus->HideDeathRocketTilt();
    }
}

// The spawn flags are cleared before CreateCells, so that a request left over from the last run is
// not still set when the new course is built.
void csTottergo::RunAgain() {
    GameData::GotMysteryBoxThisRun = false;
    GameData::MysteryBoxChance = 0;
    GameData::SpawnBoostTiles = false;
    GameData::SpawnFlightTiles = false;
    GameData::SpawnFlightTiles2 = false;
    DestroyAllCells();
    ResetData();
    CreateCells();
    StartNewGame();
}

void csTottergo::EndGame() {
    DestroyAllCells();
    BMXEnvironmentManager::Instance().UnloadEnvironment(GameData::CurrentTheme);
    ResetData();
    CreateCells();
    GameAudioController::PlayAmbientStreet();
}

void csTottergo::ResetData() {
    TRSegmentManager::ResetData();
    GameData::CurrentSubTheme =
        PlayerData::CompletedTutorial() ? enCellSubTheme::Park : enCellSubTheme::Tutorial;
    GameData::DistanceThisRun = 0;
}

void csTottergo::CreatePlayer() {
    if (::GamePlayer* player = GamePlayer.Get()) {
        player->CreatePlayer();
    }
}

// With fromCoroutine the model is made at the end of the frame, and CreateChar looks the rider up
// again then, because it may have gone in the meantime. Without a rider nothing is made.
void csTottergo::CreateCharacter(bool fromCoroutine, bool fromMenu) {
    if (fromCoroutine) {
        StartRoutine(CreateChar(fromMenu));
    } else if (::GamePlayer* player = GamePlayer.Get()) {
        player->CreateCharacterModel(fromMenu);
    }
}

engine::Routine csTottergo::CreateChar(bool fromMenu) {
    co_await waitForEndFrame;
    if (::GamePlayer* player = GamePlayer.Get()) {
        player->CreateCharacterModel(fromMenu);
    }
}

// The reminder planners post nothing: no local notification is scheduled.
void csTottergo::SetUpNotifications() {
    ScheduleWeekendNotifications();
    SchedulePeriodicNotifications();
}

// The first timed event is set up here once the events exist; until then FirstOpen is kept.
void csTottergo::OnApplicationPause(bool paused) {
    if (!paused) {
        return;
    }
    ScheduleWeekendNotifications();
    SchedulePeriodicNotifications();
    if (PlayerData::FirstOpen() && PlayerData::CompletedTutorial()) {
        engine::Log::Info("Setting Up FIRST event");
        if (EventHandler* events = EventHandler::instance.Get()) {
            events->SetUpFirstEvent();
        }
        PlayerData::SetFirstOpen(false);
    } else if (EventHandler* events = EventHandler::instance.Get()) {
        // Reached on a pause where the first event is not due: while the tutorial is unfinished,
        // or after FirstOpen has been cleared.
        events->OnEventHandlerClose();
    }
}

void csTottergo::OnApplicationFocus(bool focused) {
    if (focused) {
        ScheduleWeekendNotifications();
        SchedulePeriodicNotifications();
    }
}
