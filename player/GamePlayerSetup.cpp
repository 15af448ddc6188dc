// The rider's set-up for a run: companions, models, shadow, attachments and the opening camera
// move; the per-run reset; the character model for the menus.
#include "core/AudioManager.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/PoolingManager.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/resources/Resources.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "player/BoostHelicopter.h"
#include "player/GameCamera.h"
#include "player/GamePlayer.h"
#include "player/HelmetControllerFootballer.h"
#include "player/JetpackController.h"
#include "player/ModelAttachments.h"
#include "player/PlayerAnimation.h"
#include "player/PlayerMovement.h"
#include "player/PlayerPowerups.h"
#include "progression/BMXCharaceBikeManager.h"
#include "run/CutsceneCameraTransform.h"
#include "run/csSmoothFollow.h"
#include "run/csTottergo.h"

namespace {

using engine::Vec3;

constexpr Vec3 kModelStart{0, 0.02f, -5.8f};
constexpr Vec3 kShadowParking{-10000, -10000, -10000};
constexpr float kMenuModelYaw = 60;
// The run view that the one-second opening move ends in.
constexpr Vec3 kRunCameraPosition{0, 1.89f, -9.67848f};
constexpr Vec3 kRunCameraRotation{12.54398f, 0, 0};

// Accepts null and returns null, so an unassigned prefab just leaves its part out. The copy is
// switched on explicitly, whatever state the original was in.
engine::SceneObject* Copy(engine::SceneObject* original, const Vec3& at) {
    if (!original) {
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*original, at, engine::Identity());
    copy.SetActive(true);
    return &copy;
}

void PutUnder(engine::SceneObject* part, engine::Transform* parent, bool shown) {
    if (!part || !parent) {
        return;
    }
    part->transform().SetParent(parent, false);
    // Set after the parenting, so the part sits exactly on its parent wherever it was created.
    part->transform().SetLocalPositionAndRotation(Vec3(0), engine::Identity());
    part->SetActive(shown);
}

} // namespace

void GamePlayer::Start() {
    if (engine::Camera* main = engine::Camera::Main()) {
        cameraSmoothFollow = main->object().GetComponent<csSmoothFollow>();
    }
    if (coinParticles) {
        coinParticlesTransform = coinParticles->transform();
    }
    SubscribeToInput();
    lerpCameraX = position.x;
    // Picks the effect by the same device test that ResetGameValues uses to switch one of the two
    // objects on and the other off.
    eventParticle = PlayerData::IsDeviceAPotato() ? eventParticleCheap : eventParticleExpensive;
}

void GamePlayer::SubscribeToInput() {
    InputManager* input = inputManager ? inputManager.Get() : InputManager::Instance.Get();
    if (!input) {
        engine::Log::Warning("GamePlayer: Start() - no input manager, the rider takes no gestures");
        return;
    }
    // The handlers hold a reference they can test instead of a bare this, so a gesture arriving
    // after the rider is destroyed does nothing.
    engine::Ref<GamePlayer> self(this);
    swipeSubscription_ =
        input->TouchSwipe.Subscribe([self](InputManager& sender, Swipe::SwipeDirection swipe) {
            if (self) {
                self->OnSwipeReceived(sender, swipe);
            }
        });
    tapSubscription_ =
        input->TouchTap.Subscribe([self](InputManager& sender, const engine::Touch& touch) {
            if (self) {
                self->OnTapReceived(sender, touch);
            }
        });
    doubleTapSubscription_ =
        input->TouchDoubleTap.Subscribe([self](InputManager& sender, const engine::Touch& touch) {
            if (self) {
                self->OnDoubleTap(sender, touch);
            }
        });
    // Remembers which manager took the subscriptions, because the ids must go back to that one
    // even if the shared instance has changed since.
    subscribedInput_ = input;
}

// Does nothing more once the reference is cleared, so a second call is harmless. If the manager is
// already gone, there is nothing to hand back.
void GamePlayer::UnsubscribeFromInput() {
    if (InputManager* input = subscribedInput_.Get()) {
        input->TouchSwipe.Unsubscribe(swipeSubscription_);
        input->TouchTap.Unsubscribe(tapSubscription_);
        input->TouchDoubleTap.Unsubscribe(doubleTapSubscription_);
    }
    subscribedInput_.Reset();
}

// A run.

void GamePlayer::CreatePlayer() {
    boostMult = 1;
    if (boostHelicopter) {
        boostHelicopter->OnStart();
    }
    CreateCompanions();
    ResetGameValues();
    CreateCharacterModel(false);
    // Recorded after ResetGameValues has reset the run data. NeedsNewModel later compares the
    // player's choice with these four values.
    GameData::CharacterUsedOnRun = PlayerData::CharacterSelected();
    GameData::BikeUsedOnRun = PlayerData::BikeSelected();
    GameData::BikeCostumeUsedOnRun = GameData::CurrentBikeCostume;
    GameData::CharacterCostumeUsedOnRun = PlayerData::CharacterCostumeSelected();
    CreateDeathRocket();
    // Built anew each run, since it is given pointers to models that have just been replaced. Some
    // may be null when a prefab or the catalogue is missing.
    playerAnim = std::make_unique<PlayerAnimation>(
        playerObject.Get(), boardObject.Get(), playerGliderObject.Get(), playerDeathRocket.Get(),
        grindSparkParticles.Get());
    PlaceRunModels();
    // playerTransform can be used unchecked here because BuildCharacter makes a plain object when
    // no character loads.
    gameCamera->CreateNewCameraTarget(*playerTransform);
    EnterCell(FirstLiveCell());
    playerDirection = enCellDir::North;
    // Set after ResetGameValues, so the run data reset there doesn't come after the starting
    // progress.
    GameData::PlayerTimer = kStartProgress;
    CreateShadow();
    SetupAttachments();
    CreateHillParticles();
    StartCameraMove();
}

void GamePlayer::CreateCompanions() {
    if (gameCamera) {
        gameCamera->Cleanup(); // a run that did not end through the results leaves its target
    }
    gameCamera = std::make_unique<GameCamera>();
    playerMovement = std::make_unique<PlayerMovement>();
    playerPowerups = std::make_unique<PlayerPowerups>();
}

// Needs playerMovement to exist, so CreateCompanions has to run first.
void GamePlayer::ResetGameValues() {
    boostMult = 1;
    boardHolder.Reset();
    if (AudioManager* sound = AudioManager::Manager.Get()) {
        sound->StopAll();
    }
    inPipe = false;
    canSpring = true;
    ResetPlayerHeight();
    position = Vec3(0);
    playerMovement->m_tilt = 0;
    playerMovement->m_TargetTilt = 0;
    previousPositionForCoinCalc = Vec3(0);
    // The last run's probe point is far behind the start.
    previousPlayerPos = Vec3(0);
    playerMovement->m_PlayerSlide = 0;
    currentPlayerState = PlayerState::Running;
    if (InputManager* input = InputManager::Instance.Get()) {
        input->ClearSwipeData();
    }
    GameData::ResetData();
    const bool potato = PlayerData::IsDeviceAPotato();
    if (eventParticleExpensive) {
        eventParticleExpensive->object().SetActive(!potato);
    }
    if (eventParticleCheap) {
        eventParticleCheap->object().SetActive(potato);
    }
}

// Replaces the last run's rocket. The audio reference is cleared first, so without a prefab it
// doesn't point at the old rocket, and the current mute setting is then applied to the new one.
void GamePlayer::CreateDeathRocket() {
    if (playerDeathRocket) {
        engine::Destroy(*playerDeathRocket);
    }
    playerDeathRocket = Copy(playerDeathRocketPrefab.Get(), Vec3(0));
    playerDeathRocketAudio.Reset();
    if (playerDeathRocket) {
        playerDeathRocketAudio =
            playerDeathRocket->GetComponentInChildren<engine::AudioSource>(true);
        ModelAttachments::PauseWithGame(playerDeathRocket.Get());
    }
    MuteRocket(AudioManager::SFXMuted);
}

void GamePlayer::PlaceRunModels() {
    if (boardObject) {
        boardObject->transform().SetLocalPosition(Vec3(0));
    }
    // Our models face forward, so the glider and the rocket need no half turn.
    PutUnder(playerGliderObject.Get(), playerTransform.Get(), false);
    PutUnder(playerDeathRocket.Get(), playerTransform.Get(), false);
}

// The new shadow waits far outside the scene until PlaceShadow first moves it. The references are
// cleared first, so with no prefab PlaceShadow simply returns.
void GamePlayer::CreateShadow() {
    PoolingManager::Recycle(playerShadow.Get());
    playerShadow = Copy(shadowPrefab.Get(), kShadowParking);
    playerShadowTransform.Reset();
    shadowRenderer_.Reset();
    if (playerShadow) {
        shadowRenderer_ = playerShadow->GetComponentInChildren<engine::MeshRenderer>();
        playerShadowTransform = playerShadow->transform();
        // Kept as the base size: PlaceShadow multiplies it each frame, and working from the
        // shadow's current scale would make it grow without end.
        shadowScale = playerShadow->transform().LocalScale();
    }
}

// The controllers belong to the character model, so they are looked up again after each rebuild.
// Either may be missing.
void GamePlayer::SetupAttachments() {
    helmetController =
        playerObject ? playerObject->GetComponentInChildren<HelmetController>(true) : nullptr;
    jetpackController =
        playerObject ? playerObject->GetComponentInChildren<JetpackController>(true) : nullptr;
    if (HelmetController* helmet = helmetController.Get()) {
        // An empty list gives a null plain helmet, and Setup still runs with the magnet helmet.
        engine::SceneObject* plain = playerHelmetPrefabs.empty()
                                         ? nullptr
                                         : Copy(playerHelmetPrefabs.front().Get(), Vec3(0));
        helmet->Setup(plain, Copy(magnetHelmetPrefab.Get(), Vec3(0)), playerTransform.Get());
    }
    if (JetpackController* jetpack = jetpackController.Get()) {
        jetpack->Setup(playerTransform.Get());
    }
    // Comes last so the power-ups get controllers that are already set up, or null for those the
    // model doesn't have.
    playerPowerups->Start(helmetController.Get(), jetpackController.Get(),
                          multiplierParticles.Get());
}

void GamePlayer::CreateHillParticles() {
    m_HillSpeedParticlesObject = Copy(hillSpeedParticlesObject.Get(), Vec3(0));
    PutUnder(m_HillSpeedParticlesObject.Get(), playerTransform.Get(), false);
}

// The camera is first put at the menu view and then told to move to the run view; the other way
// round, the instant placement would come after the move had been set.
void GamePlayer::StartCameraMove() {
    if (csTottergo* controller = runController ? runController.Get() : csTottergo::Instance.Get()) {
        controller->ApplyInstantCameraTransform(CutsceneCameraTransform::TRKV_MAINMENU, false);
    }
    if (csSmoothFollow* follow = cameraSmoothFollow.Get()) {
        follow->SetLerp(kRunCameraPosition, kRunCameraRotation);
        follow->SetNewTarget(gameCamera->Target());
    }
}

// Models.

void GamePlayer::CreateCharacterModel(bool fromMenu) {
    if (!NeedsNewModel(fromMenu)) {
        return;
    }
    DestroyModels();
    createdMenuPlayer = fromMenu;
    BuildCharacter(fromMenu);
    StartRoutine(ModelRoutine());
}

// A run always gets a new model. The menus keep theirs only if it was built for them and the
// character, bike and both costumes match those of the last run.
bool GamePlayer::NeedsNewModel(bool fromMenu) const {
    return !playerObject || !fromMenu || !createdMenuPlayer ||
           PlayerData::CharacterSelected() != GameData::CharacterUsedOnRun ||
           PlayerData::CharacterCostumeSelected() != GameData::CharacterCostumeUsedOnRun ||
           PlayerData::BikeSelected() != GameData::BikeUsedOnRun ||
           GameData::CurrentBikeCostume != GameData::BikeCostumeUsedOnRun;
}

void GamePlayer::DestroyModels() {
    // Goes through pointers to the members, so Reset clears the rider's own references and not
    // copies of them.
    for (engine::Ref<engine::SceneObject>* part :
         {&playerObject, &boardObject, &playerGliderObject, &boardHolder}) {
        if (engine::SceneObject* object = part->Get()) {
            engine::Destroy(*object);
        }
        part->Reset();
    }
    playerTransform.Reset();
}

// Leaves playerObject and playerTransform set whatever fails to load; the bike and glider stay
// empty without a catalogue.
void GamePlayer::BuildCharacter(bool fromMenu) {
    BMXCharaceBikeManager* catalogue =
        characterBikeManager ? characterBikeManager.Get() : BMXCharaceBikeManager::Instance.Get();
    engine::SceneObject* character = ModelAttachments::LoadCharacter(catalogue);
    playerObject = character ? Copy(character, kModelStart) : nullptr;
    // Later steps use playerTransform without a test, so an object has to exist even when no
    // character could be loaded.
    if (!playerObject) {
        // Ride on without a body rather than not at all.
        playerObject = &engine::World::Get().Create("Rider");
        playerObject->transform().SetPosition(kModelStart);
    }
    playerTransform = playerObject->transform();
    // Comes before the search for a footballer's controller just below and the one in
    // SetupAttachments, so both see the finished model.
    ModelAttachments::GiveControllers(*playerObject);
    if (auto* footballer = playerObject->GetComponentInChildren<HelmetControllerFootballer>(true);
        footballer && footballer->OptionalItemToDisable) {
        footballer->OptionalItemToDisable->SetActive(false);
    }
    if (catalogue) {
        boardObject =
            Copy(catalogue->LoadBike(PlayerData::BikeSelected(), GameData::CurrentBikeCostume),
                 kModelStart);
        // Only a run needs the glider; in the menus the reference stays empty after DestroyModels.
        if (!fromMenu) {
            playerGliderObject = Copy(ModelAttachments::LoadGlider(*catalogue), kModelStart);
        }
    }
    for (engine::SceneObject* model :
         {playerObject.Get(), boardObject.Get(), playerGliderObject.Get()}) {
        ModelAttachments::PauseWithGame(model);
    }
    if (boardObject) {
        // The bike becomes a child of the rider and loses the start offset it was created with, so
        // it follows the rider's turns, including the menu turn below.
        boardObject->transform().SetParent(playerTransform.Get(), false);
        boardObject->transform().SetLocalPositionAndRotation(Vec3(0), engine::Identity());
    }
    if (fromMenu) {
        playerTransform->Rotate(Vec3(0, kMenuModelYaw, 0), engine::Space::World);
    }
}

// Waits for the end of the frame so that CreatePlayer can first attach the rocket, glider and hill
// particles; the holder then gathers them all at once.
engine::Routine GamePlayer::ModelRoutine() {
    co_await engine::EndOfFrame();
    SetupHoverboardHolder();
}

void GamePlayer::SetupHoverboardHolder() {
    engine::Transform* rider = playerTransform.Get();
    if (!rider) {
        return;
    }
    // An existing holder is used again, so calling this twice makes no second one.
    if (!boardHolder) {
        boardHolder = &engine::World::Get().Create("BoardHolder");
    }
    engine::Transform& holder = boardHolder->transform();
    holder.SetParent(rider, false);
    holder.SetLocalPositionAndRotation(Vec3(0), engine::Identity());
    // The model's own parts stay where its clips find them; what the rider added goes under the
    // holder. Our models face forward, so the holder needs no half turn.
    for (engine::Ref<engine::SceneObject>* part :
         {&boardObject, &playerGliderObject, &playerDeathRocket, &m_HillSpeedParticlesObject}) {
        // Moves only parts that hang directly under the rider. A part already under the holder, or
        // attached elsewhere, stays where it is.
        if (engine::SceneObject* object = part->Get();
            object && object->transform().Parent() == rider) {
            object->transform().SetParent(&holder, false);
        }
    }
}

// Called when the helmet's update reports true. It puts the holder back at the rider's origin and
// asks the animation for its end state; the bike itself isn't switched off here.
void GamePlayer::HideHoverboard() {
    if (boardHolder) {
        boardHolder->transform().SetLocalPosition(Vec3(0));
    }
    if (playerAnim) {
        playerAnim->playerAnimationState = PlayerAnimation::AnimationState::END_HOVERBOARD;
    }
}
