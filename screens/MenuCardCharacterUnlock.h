#pragma once
// The card that celebrates a newly unlocked character or board: the model turns up in front of a
// spinning starburst, a sting plays and the music fades back in; one tap anywhere continues.
//
//     NMenuManager::Manager->DisplayMenuCardCharacterUnlock(Tokens::TokenType::SANTA);
#include "engine/math/Math.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"
#include "progression/Tokens.h"

#include <cstdint>

class BMXCharaceBikeManager;

class MenuCardCharacterUnlock : public IMenu {
public:
    static constexpr float BoardHeight = 0.25f;
    static constexpr float MusicDelay = 2;
    static constexpr float MusicFadeRate = 0.5f;
    static constexpr float ArriveRate = 4;
    static constexpr float StarburstStartSeconds = 0.4f;
    static constexpr float StarburstSpin = 20; // degrees a second
    static constexpr float BoardTurn = 40;     // degrees a second

    engine::Ref<engine::Button> TapToContinue;
    engine::Ref<engine::TextMesh> CharacterTitle;
    engine::Ref<engine::SceneObject> CharacterHolder, Starburst;
    engine::Ref<BMXCharaceBikeManager> CharacterBikeManager;
    int32_t characterToShow = 0;
    bool isBike = false;
    engine::Ref<engine::SceneObject> m_PlayerObject;
    engine::Vec3 InitialPlayerPos{0};

    // Board mode for the board tokens; the entry shown is the token's own.
    void SetCharacter(Tokens::TokenType unlockedCharacterType);
    // The catalogue id of the entry a token collection unlocks: a character, or a board for the
    // board tokens.
    static int32_t EntryForToken(Tokens::TokenType type);

    void Show() override;
    void OnBackButtonPressed() override;
    void TapToContinueOnClick();

    engine::Routine FadeInMusic();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BuildModel();
    float starburstAge_ = 0;
};
