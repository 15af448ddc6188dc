/*
 * Builds the whole game scene in one call: the environment, the camera, the shared services, the
 * controller, the rider and then the screens. The order follows what is handed on: the coin pool
 * goes to the controller, the controller to the rider, and the screen manager to the screens of a
 * run. Models and prefabs come from MainSceneTemplates, and each menu from a layout class of its
 * own. The last steps work across the finished screens.
 */
#include "app/MainScene.h"

#include "app/MainSceneAudio.h"
#include "app/MainSceneTemplates.h"
#include "app/RiderSetup.h"
#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/PoolingManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "engine/scene/World.h"
#include "engine/ui/UIRoot.h"
#include "engine/ui/Widget.h"
#include "menus/MenuNotEnoughGemsLayout.h"
#include "menus/MenuPauseLayout.h"
#include "menus/MenuPlayLayout.h"
#include "menus/MenuResurrectionLayout.h"
#include "menus/NMenuManagerLayout.h"
#include "player/GamePlayer.h"
#include "run/BMXEnvironmentManager.h"
#include "run/Clouds.h"
#include "run/GameCoinManager.h"
#include "run/QLSegmentLoader.h"
#include "run/QLTileLoader.h"
#include "run/csSmoothFollow.h"
#include "run/csTottergo.h"
#include "screens/EventHandlerLayout.h"
#include "screens/MenuCardCharacterUnlockLayout.h"
#include "screens/MenuCharacterSelectLayout.h"
#include "screens/MenuDeathLayout.h"
#include "screens/MenuHighScoreLayout.h"
#include "screens/MenuMain2Layout.h"
#include "screens/MenuMainLayout.h"
#include "screens/MenuMissionsCompleteLayout.h"
#include "screens/MenuMonthlyPopupLayout.h"
#include "screens/MenuOptionsLayout.h"
#include "screens/MenuShopLayout.h"
#include "screens/MissionBadgesLayout.h"
#include "screens/OfferPopupLayout.h"
#include "screens/ProgressScreensLayout.h"
#include "screens/ScreenKit.h"
#include "screens/SocialScreensLayout.h"

namespace curbstorm {

namespace {

using engine::Vec3;

// The run's camera: 1.89 above the road and 3.6 behind the rider, 45 degrees of view.
constexpr float kFieldOfView = 45;
constexpr float kNearClip = 0.1f;
constexpr float kFarClip = 300;
constexpr float kFollowDistance = 3.6f;
constexpr float kFollowHeight = 1.89f;
// The place of the back plane's copy when the scene is built; the rider holds its transform from
// then on.
constexpr Vec3 kBackPlaneStart{0, 0, 130};

engine::World& World() {
    return engine::World::Get();
}

void BuildCamera() {
    engine::SceneObject& object = World().Create("Main Camera");
    object.SetTag("MainCamera");
    // The camera starts in the main menu's pose, not behind the rider. SetMenuCameras gives the
    // controller the same constant, so a change to it moves both.
    const CutsceneCameraTransform& menu = CutsceneCameraTransform::TRKV_MAINMENU;
    object.transform().SetPositionAndRotation(menu.CamPosition, engine::Euler(menu.CamRotation));
    engine::Camera& camera = object.AddComponent<engine::Camera>();
    camera.fieldOfView = kFieldOfView;
    camera.nearClip = kNearClip;
    camera.farClip = kFarClip;
    // Every layer but the interface's, so that the main camera does not draw the UI as part of the
    // world.
    camera.cullingMask = engine::kAllLayers & ~engine::LayerBit(engine::UIRoot::kLayer);
    auto& music = object.AddComponent<engine::AudioSource>();
    // The source stays silent until something plays it, and then repeats.
    music.playOnAwake = false;
    music.loop = true;
    auto& follow = object.AddComponent<csSmoothFollow>();
    // The wanted and the present distance start out equal, so there is no gap to close between
    // them on the first frame.
    follow.TargetDistance = kFollowDistance;
    follow.m_Distance = kFollowDistance;
    follow.height = kFollowHeight;
}

void BuildServices() {
    World().Create("Pool").AddComponent<PoolingManager>();
    engine::SceneObject& audio = World().Create("Audio");
    audio.AddComponent<AudioManager>();
    // The component is added first and then handed on by reference, so Assign fills the one that
    // sits on the audio object.
    MainSceneAudio::Assign(audio.AddComponent<GameAudioController>());
    engine::SceneObject& loaders = World().Create("LevelLoaders");
    loaders.AddComponent<QLTileLoader>();
    loaders.AddComponent<QLSegmentLoader>();
    // The right side of an assignment runs first, so the clouds are loaded before their object is
    // created.
    World().Create("Clouds").AddComponent<Clouds>().CloudObjects = MainSceneTemplates::LoadClouds();
}

GameCoinManager& BuildCoinPool() {
    auto& pool = World().Create("CoinManager").AddComponent<GameCoinManager>();
    // Optional gives a pointer that can be null, as the test in BuildRider shows; here it is
    // stored as it comes.
    pool.CoinPrefab = MainSceneTemplates::Optional(MainSceneTemplates::kCoin);
    pool.EventCointPrefab = MainSceneTemplates::Optional(MainSceneTemplates::kEventCoin);
    return pool;
}

void SetMenuCameras(csTottergo::MenuCameraTransforms& cameras) {
    using C = CutsceneCameraTransform;
    cameras.MainMenu = C::TRKV_MAINMENU;
    cameras.Store = C::TRKV_STORE;
    cameras.MoreCoins = C::TRKV_MORECOINS;
    cameras.Options = C::TRKV_OPTIONS;
    cameras.Costumes = C::TRKV_COSTUMES;
    cameras.Missions = C::TRKV_MISSIONS;
    cameras.Achievements = C::TRKV_ACHIEVEMENTS;
}

csTottergo& BuildController(GameCoinManager& pool) {
    auto& controller = World().Create("Tottergo").AddComponent<csTottergo>();
    // The pool has to exist before the controller, which is why it comes in as an argument and is
    // not looked up here.
    controller.CoinManager = pool;
    // The engine's defaults are the city's light, sky and fog.
    controller.HollywoodPack.SkyboxMaterial = engine::RenderSettings{};
    // Both loaders fill the controller's own fields through a reference and return nothing to
    // assign.
    MainSceneTemplates::LoadObstacles(controller.Obstacles);
    MainSceneTemplates::LoadPowerups(controller.PowerupPrefabs);
    SetMenuCameras(controller.MenuCamTransforms);
    return controller;
}

// The controller must be complete by now, because RiderSetup::Add receives it.
void BuildRider(csTottergo& controller) {
    GamePlayer& rider = RiderSetup::Add(controller);
    RiderSetup::AddDailyTask();
    // A missing back plane is no failure: the rider is still built, and its backPlane keeps its
    // initial value.
    if (engine::SceneObject* plane = MainSceneTemplates::Optional(MainSceneTemplates::kBackPlane)) {
        engine::SceneObject& copy =
            engine::Instantiate(*plane, kBackPlaneStart, engine::Identity());
        // The copy is switched on explicitly, so it shows whether or not the template was active.
        // The template itself is left alone.
        copy.SetActive(true);
        rider.backPlane = copy.transform();
    }
}

// The screen manager with its overlays and message box, and the screens of a run.
void BuildRunScreens() {
    // The manager comes first because each of the four screens below is built with it.
    NMenuManager& manager = NMenuManagerLayout::Build();
    MenuPlayLayout::Build(manager);
    MenuPauseLayout::Build(manager);
    MenuResurrectionLayout::Build(manager);
    MenuNotEnoughGemsLayout::Build(manager);
}

} // namespace

void MainScene::Build() {
    // The menus build the environment sets once they exist; until then the scene does.
    BMXEnvironmentManager::Instance().Initialise();
    BuildCamera();
    BuildServices();
    // The inner call runs first, so the pool's object is made before the controller's.
    csTottergo& controller = BuildController(BuildCoinPool());
    BuildRider(controller);
    BuildRunScreens();
    // These builders take no manager, unlike the run's screens, though it exists by this point.
    MenuMainLayout::Build();
    MenuMain2Layout::Build();
    MenuDeathLayout::Build();
    MenuHighScoreLayout::Build();
    MenuMissionsCompleteLayout::Build();
    MenuShopLayout::Build();
    MenuCharacterSelectLayout::Build();
    MenuCardCharacterUnlockLayout::Build();
    MenuOptionsLayout::Build();
    MenuMonthlyPopupLayout::Build();
    OfferPopupLayout::BuildDaredevil();
    OfferPopupLayout::BuildSanta();
    SocialScreensLayout::BuildFacebookPopup();
    SocialScreensLayout::BuildFacebookPopupMainMenu();
    SocialScreensLayout::BuildFreeCoinGem();
    SocialScreensLayout::BuildFreeGemsInfoPanel();
    SocialScreensLayout::BuildGetJar();
    MissionBadgesLayout::Build();
    // The event handler is built before the progress screens, which get it as their argument.
    ProgressScreensLayout::Build(EventHandlerLayout::Build());
    // Called after the last layout, so that the models of every screen above already exist. A new
    // screen belongs before this line.
    ScreenKit::KeepModelsOffMainCamera();
    // The screens after a crash first show over a run; their looks are drawn ahead, in the hub.
    engine::Widget::RehearseEvery();
}

} // namespace curbstorm
