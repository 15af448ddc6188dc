/*
 * Applies the first-run choices and passes control to the hub, and also holds a rider-picking menu
 * with its slides, models and loading bar. A pick stores the character and board at once, then a
 * routine at the end of the frame destroys the models, starts the game and slides the parts out.
 * Three flags keep actions from overlapping: selectedChar for picks, animating for the slide-out
 * and movingButtons for the settings slide. Slides and the waits that go with them share
 * TweenPosTime, so a follow-up action runs when the movement is due to end.
 */
#include "screens/MenuMain.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "engine/ui/Tween.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "menus/RefSetters.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/CharacterData.h"
#include "progression/HoverboardData.h"
#include "run/csTottergo.h"
#include "screens/MenuMain2.h"
#include "screens/PlaySting.h"
#include "screens/ScreenKit.h"
#include "services/QLFirebaseManager.h"

namespace {

using ref_setters::SetActive;

using engine::Vec3;

// Away is where parts wait before sliding in, Shown where they rest, Hidden where they go on
// leaving. The title and settings have a separate Hidden place that keeps their shown z of 0.2, so
// sliding out changes only x and y. The play part has the same z in both places and reuses its
// Away one.
constexpr Vec3 kTitleAway{0, 1, 0};
constexpr Vec3 kSettingsAway{3, -0.15f, 0};
constexpr Vec3 kPlayAway{0, -1, 0.6912702f};
constexpr Vec3 kTitleShown{0, -0.5f, 0.2f};
constexpr Vec3 kSettingsShown{-0.12f, -0.12f, 0.2f};
constexpr Vec3 kPlayShown{0, -0.64f, 0.6912702f};
constexpr Vec3 kTitleHidden{0, 1, 0.2f};
constexpr Vec3 kSettingsHidden{3, -0.15f, 0.2f};
// The two riders stand 0.48 apart along z and are turned by different angles.
constexpr Vec3 kGirlAt{0, 0.02f, -5.65f};
constexpr Vec3 kBoyAt{0, 0.02f, -6.13f};
constexpr float kGirlYaw = 90;
constexpr float kBoyYaw = 50;
constexpr float kWobbleScale = 1.1f;
constexpr float kWobbleSeconds = 0.15f;

NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

void Place(const engine::Ref<engine::SceneObject>& part, Vec3 at) {
    if (engine::SceneObject* o = part.Get()) {
        o->transform().SetLocalPosition(at);
    }
}

// Returns at once while the tween runs on; a caller that needs the end must wait TweenPosTime
// itself.
void Slide(const engine::Ref<engine::SceneObject>& part, Vec3 to) {
    if (engine::SceneObject* o = part.Get()) {
        engine::Tween::Position(*o, to, IMenu::TweenPosTime, engine::Ease::EaseInOut);
    }
}

// An empty reference is skipped, so a scene may leave out some of the buttons.
void Bind(const engine::Ref<engine::Button>& button, std::function<void()> handler) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe(std::move(handler));
    }
}

} // namespace

void MenuMain::Show() {
    // Steps 0 to 2 log the event and move to 3; a later showing then finds 3 and logs nothing, and
    // progress past 3 is never set back.
    if (PlayerData::OnboardingCompleted() <= 2) {
        QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "MainMenu");
        PlayerData::SetOnboardingCompleted(MenuMain2::OnboardingMainMenu);
    }
    IMenu::Show();
    // This runs before the hand-over below, so PlayedBefore is already true when the manager is
    // asked for the main menu.
    if (!PlayerData::PlayedBefore()) {
        ApplyFirstRunDefaults();
    }
    if (NMenuManager* manager = Manager()) {
        // This menu leaves the stack before the hub is requested, so the pop can't hit the hub.
        manager->PopMenu(false);
        manager->DisplayMainMenu();
    }
    // A new showing accepts a pick again.
    selectedChar = false;
}

// Writes the selection ids first and then unlocks the matching data entries. If an id has no data
// the unlock is skipped, but the selection stays stored. PlayedBefore is set last and keeps Show
// from running this again over the player's later choices.
void MenuMain::ApplyFirstRunDefaults() {
    PlayerData::SetCharacterSelected(FirstRunCharacter);
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(FirstRunBoard);
    GameData::CurrentBikeCostume = 0;
    if (const CharacterData* character = CharacterData::GetDataForID(FirstRunCharacter)) {
        character->UnlockAndSelect(0);
    }
    if (const HoverboardData* board = HoverboardData::GetDataForID(FirstRunBoard)) {
        board->UnlockAndSelect();
    }
    PlayerData::SetPlayedBefore(true);
}

void MenuMain::Hide() {
    createdCharacter = false;
    IMenu::Hide();
}

void MenuMain::StartCameraTransition() {
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY,
                                                true);
    }
}

void MenuMain::OnBackButtonPressed() {
    // Ignoring the key while a dialog is open keeps a second press from stacking another question.
    if (QLMsgBox::IsShowingDialog()) {
        return;
    }
    // Progress is saved before the question, so it doesn't depend on the answer.
    PlayerData::SaveAll();
    const CharacterData* rider = CharacterData::GetDataForID(PlayerData::CharacterSelected());
    const std::string name = rider ? rider->Name : std::string();
    QLMsgBox::Show("Are You Sure?",
                   name + " still needs your help!\nAre you sure you want to quit?",
                   QLMsgBoxType::YES_NO, [this](QLMsgBoxResponse response) {
                       // The answer arrives later, when a slide-out may have begun, so animating
                       // is checked here and not when the key is pressed.
                       if (response != QLMsgBoxResponse::YES || animating) {
                           return;
                       }
                       // MenuMain2::Show reads this flag; while it is false, the hub's showing
                       // starts with the loading bar.
                       ShownMenuBefore = false;
                       StartRoutine(AnimatedHide([] {
                           if (NMenuManager* manager = Manager()) {
                               manager->PopMenu();
                           }
                       }));
                   });
}

// What a menu that lets the player pick a rider would use; this one pops itself first.

void MenuMain::Awake() {
    // The first instance to wake takes the manager's slot; a later one leaves it alone.
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuMain) {
        manager->MenuMain = this;
    }
}

// Each side has two controls for one choice: the left pair picks the boy, the right pair the girl.
// The parts are moved to their waiting places last, ready for the first slide-in.
void MenuMain::Start() {
    Bind(tapToPlayLeft, [this] { TapToPlayLeftOnClick(); });
    Bind(boyButton, [this] { TapToPlayLeftOnClick(); });
    Bind(tapToPlayRight, [this] { TapToPlayRightOnClick(); });
    Bind(girlButton, [this] { TapToPlayRightOnClick(); });
    Bind(title, [this] { OnLogoClick(); });
    Bind(settings, [this] { SettingsButtonOnClick(); });
    ResetTransformsForAnimation();
}

void MenuMain::TapToPlayLeftOnClick() {
    // The game starts only at the end of the frame, so without this check a second tap before then
    // would pick and start again.
    if (!selectedChar) {
        TapToPlayOnClick(false);
    }
}

void MenuMain::TapToPlayRightOnClick() {
    if (!selectedChar) {
        TapToPlayOnClick(true);
    }
}

void MenuMain::TapToPlayOnClick(bool _isGirl) {
    if (PlayerData::OnboardingCompleted() == MenuMain2::OnboardingMainMenu) {
        QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "GameScene");
        // Moves step 3 to 4, so the event is logged only for a pick made right after the main-menu
        // step.
        PlayerData::SetOnboardingCompleted(PlayerData::OnboardingCompleted() + 1);
    }
    selectedChar = true;
    const int32_t character = _isGirl ? GirlCharacter : BoyCharacter;
    PlayerData::SetCharacterSelected(character);
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(0);
    // Only the girl comes with a glider; picking the boy leaves the stored glider as it was.
    if (_isGirl) {
        PlayerData::SetGliderSelected(GirlGlider);
    }
    GameData::CurrentBikeCostume = 0;
    if (const CharacterData* rider = CharacterData::GetDataForID(character)) {
        rider->UnlockAndSelect(0);
    }
    if (const HoverboardData* board = HoverboardData::GetDataForID(0)) {
        board->UnlockAndSelect();
    }
    StartRoutine(PlayTap());
    // PlayTap first waits for the end of the frame, so this is set before PlayGame is called.
    PlayerData::SetPlayedBefore(true);
}

engine::Routine MenuMain::PlayTap() {
    // Lets the click handler finish before the models go and the game starts.
    co_await engine::EndOfFrame();
    DestroyModels();
    if (NMenuManager* manager = Manager()) {
        manager->PlayGame();
    }
    // If a slide-out is already running, neither a second one nor another sting is started.
    if (!animating) {
        StartRoutine(AnimatedHide(nullptr));
        PlayRunSting();
    }
}

void MenuMain::DestroyModels() {
    // References are reset even where the object is already gone, so none is left pointing at an
    // old model.
    for (engine::Ref<engine::SceneObject>* model :
         {&girlObject, &boyObject, &girlBikeObject, &boyBikeObject}) {
        if (engine::SceneObject* o = model->Get()) {
            engine::Destroy(*o);
        }
        model->Reset();
    }
}

// Copies a rider and its board from the catalogue, so DestroyModels removes the copies and not the
// catalogue's own objects. Returns null without a catalogue or character, and then leaves the bike
// reference untouched. A missing board still gives a rider.
engine::SceneObject* MenuMain::MakeModel(int32_t character, int32_t board, Vec3 at, float yaw,
                                         engine::Ref<engine::SceneObject>& bike) {
    BMXCharaceBikeManager* catalogue =
        characterBikeManager ? characterBikeManager.Get() : BMXCharaceBikeManager::Instance.Get();
    engine::SceneObject* rider = catalogue ? catalogue->LoadCharacter(character, 0) : nullptr;
    if (!rider) {
        return nullptr;
    }
    engine::SceneObject& copy = engine::Instantiate(*rider, at, engine::Euler(Vec3(0, yaw, 0)));
    copy.SetActive(true);
    // A rider was found, so the catalogue can't be null here.
    if (engine::SceneObject* deck = catalogue->LoadBike(board, 0)) {
        engine::SceneObject& boardCopy = engine::Instantiate(*deck, &copy.transform());
        boardCopy.transform().SetLocalPositionAndRotation(Vec3(0), engine::Identity());
        // The board hangs on the rider at its origin and starts hidden.
        boardCopy.SetActive(false);
        bike = boardCopy;
    }
    return &copy;
}

void MenuMain::CreateCharacterModels() {
    girlObject = MakeModel(GirlCharacter, GirlBoard, kGirlAt, kGirlYaw, girlBikeObject);
    boyObject = MakeModel(BoyCharacter, 0, kBoyAt, kBoyYaw, boyBikeObject);
    // Both transforms follow their models: a model that failed to load clears its transform too.
    girlTransform = girlObject ? &girlObject->transform() : nullptr;
    boyTransform = boyObject ? &boyObject->transform() : nullptr;
}

void MenuMain::ResetTransformsForAnimation() {
    Place(titleObject, kTitleAway);
    Place(settingsObject, kSettingsAway);
    Place(tapToPlayObject, kPlayAway);
}

engine::Routine MenuMain::AnimatedShow() {
    ResetTransformsForAnimation();
    Slide(titleObject, kTitleShown);
    Slide(settingsObject, kSettingsShown);
    Slide(tapToPlayObject, kPlayShown);
    co_return;
}

// Slides the parts out, fades the play part, then runs the finish action, which may be empty. The
// action runs while animating is still true, so a settings click can't start a second slide-out
// until it is done.
engine::Routine MenuMain::AnimatedHide(std::function<void()> _finishAction) {
    animating = true;
    if (engine::SceneObject* play = tapToPlayObject.Get()) {
        engine::Tween::Alpha(*play, 0, TweenPosTime);
    }
    Slide(titleObject, kTitleHidden);
    Slide(settingsObject, kSettingsHidden);
    Slide(tapToPlayObject, kPlayAway);
    co_await engine::WaitForSeconds(TweenPosTime);
    if (_finishAction) {
        _finishAction();
    }
    animating = false;
}

engine::Routine MenuMain::FakeLoading() {
    for (float waited = 0; waited < MenuMain2::LoadingSeconds && IsPanelShowing();
         waited += engine::Time::DeltaTime()) {
        if (engine::Sprite* bar = loadingBar.Get()) {
            // The bar starts half full: after 3 of 6 seconds it shows 0.5 + 0.25 = 0.75. Closing
            // the panel ends the loop early, but the steps after it still run.
            bar->SetClipRegion({0, 0, 0.5f + 0.5f * waited / MenuMain2::LoadingSeconds, 1});
        }
        co_await engine::NextFrame();
    }
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->ApplyInstantCameraTransform(CutsceneCameraTransform::MAIN_MENU_FIRST_PLAY,
                                                false);
    }
    SetActive(preloader, false);
    SetActive(loadingText, false);
    if (engine::Sprite* bar = loadingBar.Get()) {
        bar->object().SetActive(false);
    }
    Place(titleObject, kTitleShown);
    Place(settingsObject, kSettingsShown);
    Place(tapToPlayObject, kPlayShown);
    StartRoutine(AnimatedShow());
}

void MenuMain::SettingsButtonOnClick() {
    if (animating) {
        return;
    }
    // The settings screen opens only after the slide-out, while the sound below plays right away.
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplaySettingsMenu();
        }
    }));
    GameAudioController::PlayMenuForward();
}

void MenuMain::OnLogoClick() {
    if (engine::SceneObject* logo = wobbleTween.Get()) {
        // Starting from 1 keeps quick taps from building on a half-grown logo. It grows to 1.1 in
        // 0.15 seconds and returns in the same time.
        logo->transform().SetLocalScale(Vec3(1));
        engine::Tween::Scale(*logo, Vec3(kWobbleScale), kWobbleSeconds, engine::Ease::BounceOut)
            .OnComplete([ref = engine::Ref<engine::SceneObject>(logo)] {
                if (engine::SceneObject* o = ref.Get()) {
                    engine::Tween::Scale(*o, Vec3(1), kWobbleSeconds, engine::Ease::BounceOut);
                }
            });
    }
}

void MenuMain::MoveBottomButtons(Vec3 _pos) {
    // A request made during a move is dropped, not queued.
    if (!movingButtons) {
        StartRoutine(MoveButtons(_pos));
    }
}

engine::Routine MenuMain::MoveButtons(Vec3 _pos) {
    movingButtons = true;
    Slide(settingsObject, _pos);
    co_await engine::WaitForSeconds(TweenPosTime);
    movingButtons = false;
}
