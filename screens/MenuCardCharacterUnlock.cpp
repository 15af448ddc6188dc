/*
 * Presents a newly unlocked character or board as a turning or idling model in front of a growing
 * burst. SetCharacter has to run before Show, because Show builds the model from the entry and the
 * kind it stored. Update then moves the model and the burst frame by frame, while a routine waits
 * and fades the music back in. A tap or the back key leaves the screen, and both the animation and
 * the fade stand still while the game is paused.
 */
#include "screens/MenuCardCharacterUnlock.h"

#include "core/AudioManager.h"
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/NMenuManager.h"
#include "progression/BMXCharaceBikeManager.h"
#include "screens/MenuHighScore.h"
#include "screens/ModelStage.h"
#include "screens/ScreenKit.h"

#include <algorithm>
#include <array>

namespace {

using engine::Vec3;
using Token = Tokens::TokenType;

constexpr const char* kBoardClip = "SelectScreenIdle";
constexpr const char* kCharacterClip = "IdleStart";
constexpr const char* kFallbackClip = "Character_Select";

// By token type: Erica, Bubbles, Corey, then their boards, then Santa.
constexpr std::array<int32_t, 7> kEntries{8, 7, 9, 7, 12, 13, 10};

bool Paused() {
    return GameData::GameState == GameState::Pause;
}

// Plays the clip on the model's animations that have it and the fallback on those that don't. An
// animation with neither is left as it is.
void PlayClip(engine::SceneObject& model, const char* clip) {
    for (engine::Animation* animation : model.GetComponentsInChildren<engine::Animation>(true)) {
        if (animation->State(clip)) {
            animation->Play(clip);
        } else if (animation->State(kFallbackClip)) {
            animation->Play(kFallbackClip);
        }
    }
}

} // namespace

void MenuCardCharacterUnlock::Awake() {
    ShouldPlayMusic = true;
    if (NMenuManager* manager = ScreenKit::SceneManager();
        manager && !manager->MenuCardCharacterUnlock) {
        manager->MenuCardCharacterUnlock = this;
    }
}

void MenuCardCharacterUnlock::Start() {
    if (engine::Button* tap = TapToContinue.Get()) {
        // The handler holds a tracked reference instead of a bare pointer, so a click after the
        // card is gone does nothing.
        tap->onClick.Subscribe([ref = engine::Ref<MenuCardCharacterUnlock>(*this)] {
            if (MenuCardCharacterUnlock* card = ref.Get()) {
                card->TapToContinueOnClick();
            }
        });
    }
}

// Looks the entry up by the token's number: type 3 gives 7. A number outside the table, negative
// ones included because of the unsigned cast, gives the last entry, 10.
int32_t MenuCardCharacterUnlock::EntryForToken(Token type) {
    const auto index = static_cast<size_t>(type);
    return index < kEntries.size() ? kEntries[index] : kEntries.back();
}

void MenuCardCharacterUnlock::SetCharacter(Token unlockedCharacterType) {
    isBike = unlockedCharacterType == Token::ERICA_BIKE ||
             unlockedCharacterType == Token::BUBBLES_BIKE ||
             unlockedCharacterType == Token::COREY_BIKE;
    characterToShow = EntryForToken(unlockedCharacterType);
}

void MenuCardCharacterUnlock::Show() {
    IMenu::Show();
    BuildModel();
    GameAudioController::PlayHighScoreSting();
    StartRoutine(FadeInMusic());
    starburstAge_ = 0;
}

void MenuCardCharacterUnlock::BuildModel() {
    // The previous model goes first, so that an early return below leaves the stage empty instead
    // of showing the last unlock.
    if (engine::SceneObject* old = m_PlayerObject.Get()) {
        engine::Destroy(*old);
    }
    m_PlayerObject.Reset();
    // A catalogue set on the card comes before the shared instance.
    BMXCharaceBikeManager* catalogue =
        CharacterBikeManager ? CharacterBikeManager.Get() : BMXCharaceBikeManager::Instance.Get();
    if (!catalogue) {
        return;
    }
    catalogue->ClearCharacters();
    BMXCharacterAssetData* record =
        isBike ? catalogue->GetBike(characterToShow, GameData::BikeCostumeUsedOnRun)
               : catalogue->GetCharacter(characterToShow, GameData::CharacterCostumeUsedOnRun);
    if (!record) {
        return;
    }
    // Loaded on demand. If the record still isn't loaded afterwards, the screen opens without a
    // model and can be tapped away as usual.
    if (!record->IsLoaded()) {
        record->Load();
    }
    engine::SceneObject* original = record->IsLoaded() ? record->ObjectData() : nullptr;
    if (!original) {
        return;
    }
    // A copy is shown so that the parent, position and layer set below don't change the
    // catalogue's own object.
    engine::SceneObject& copy = engine::Instantiate(*original);
    copy.SetActive(true);
    PlayClip(copy, isBike ? kBoardClip : kCharacterClip);
    copy.transform().SetParent(CharacterHolder ? &CharacterHolder->transform() : nullptr, false);
    copy.transform().SetLocalPositionAndRotation(Vec3(0, isBike ? BoardHeight : 0, 0),
                                                 engine::Identity());
    // The resting place is recorded before the model is moved one unit to the left. In the other
    // order, Update would have no distance to cover.
    InitialPlayerPos = copy.transform().LocalPosition();
    copy.transform().SetLocalPosition(InitialPlayerPos + Vec3(-1, 0, 0));
    MenuHighScore::MoveToLayer(copy.transform(), ModelStage::Layer);
    m_PlayerObject = copy;
}

// The model slides in from the left, a board turns, and the burst grows in and spins.
void MenuCardCharacterUnlock::Update() {
    if (!IsPanelShowing() || Paused()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    if (engine::SceneObject* model = m_PlayerObject.Get()) {
        engine::Transform& t = model->transform();
        // Each frame covers a share of the distance that is left, so the model slows as it
        // arrives: at a share of 0.1 it goes from -1 to -0.9 and then to -0.81. The clamp keeps a
        // long frame from carrying it past its place.
        t.SetLocalPosition(
            glm::mix(t.LocalPosition(), InitialPlayerPos, std::clamp(dt * ArriveRate, 0.0f, 1.0f)));
        if (isBike) {
            t.SetLocalRotation(engine::Euler(Vec3(0, BoardTurn * dt, 0)) * t.LocalRotation());
        }
    }
    if (engine::SceneObject* burst = Starburst.Get()) {
        starburstAge_ += dt;
        // Grows evenly with age until full size, then stays there while the spin goes on. Show
        // sets the age back to zero, so the growth replays.
        const float grown = std::min(1.0f, starburstAge_ / StarburstStartSeconds);
        burst->transform().SetLocalScale(Vec3(grown, grown, 1));
        burst->transform().SetLocalRotation(
            engine::Euler(Vec3(0, 0, -StarburstSpin * starburstAge_)));
    }
}

// Waits MusicDelay seconds of unpaused time before raising the volume, which leaves the sting from
// Show to be heard alone. Closing the screen during the wait ends the routine without touching the
// music.
engine::Routine MenuCardCharacterUnlock::FadeInMusic() {
    for (float waited = 0; waited < MusicDelay;) {
        co_await engine::EndOfFrame();
        if (!IsPanelShowing()) {
            co_return;
        }
        if (!Paused()) {
            waited += engine::Time::DeltaTime();
        }
    }
    // Checked after the wait, so muting the music during the sting still counts.
    if (AudioManager::MusicMuted) {
        co_return;
    }
    GameAudioController::ResumeMusic();
    GameAudioController::SetVolume(0);
    for (float volume = 0; volume < 1;) {
        co_await engine::EndOfFrame();
        if (!IsPanelShowing()) {
            // The volume was lowered for the fade, so leaving early has to put it back to full;
            // otherwise the music would stay as quiet as the fade had got.
            GameAudioController::SetVolume(1);
            co_return;
        }
        if (!Paused()) {
            volume += engine::Time::DeltaTime() * MusicFadeRate;
        }
        GameAudioController::SetVolume(std::min(volume, 1.0f));
    }
}

void MenuCardCharacterUnlock::TapToContinueOnClick() {
    NMenuManager* manager = NMenuManager::Manager.Get();
    if (!manager) {
        return;
    }
    // The Santa unlock uses up its flag and skips the shop check that follows other unlocks. The
    // flag is cleared before the pop, so it is already off for whatever the pop brings up.
    if (GameData::UnlockedSanta) {
        GameData::UnlockedSanta = false;
        manager->PopMenu();
        return;
    }
    manager->PopMenu();
    manager->CheckShop();
}

void MenuCardCharacterUnlock::OnBackButtonPressed() {
    TapToContinueOnClick();
}
