/*
 * Holds the state that browsing, buying and equipping share. The prev fields name the entry being
 * looked at, which may still be locked, while the saved choice lives in PlayerData and is written
 * when an entry is equipped. Button handlers change the entry through MakeCharacter or MakeBike,
 * and EquipOnPress then acts on the remembered one in the tab that bikesSelected names.
 */
#pragma once
// The rider selection: the player looks at, buys and equips characters (with their outfits) and
// boards. One turning 3-D model of the entry under the cursor, a scrolling bar of portraits for
// each tab, an outfit row, a price or equip panel, the two wallets, and a button to the timed-event
// screen for the entries that are won in events rather than sold.
//
//     NMenuManager::Manager->DisplayCharacterSelect();
#include "engine/math/Math.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TextMesh.h"
#include "engine/ui/Toggle.h"
#include "menus/IMenu.h"
#include "progression/BMXCharacterBikeIds.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

class BMXCharaceBikeManager;

class MenuCharacterSelect : public IMenu {
public:
    // Degrees added on each Update: at 60 updates a second the board turns 18 degrees a second, a
    // full turn in 20 seconds.
    static constexpr float BoardTurnPerFrame = 0.3f;
    // Width of one place on a bar, and also the distance one arrow press scrolls.
    static constexpr float BarStep = 0.225f;
    // Room for the six fixed entries, 6 * 0.225 = 1.35; each event card shown adds one more step.
    static constexpr float BarStandardLength = 6 * BarStep;
    // Entries from this id on have cards that come and go: card 0 stands for entry 6, card 1 for
    // entry 7.
    static constexpr int32_t FirstEventEntry = 6;
    static constexpr int32_t NoEventSprite = 72;
    static constexpr int32_t OtherEventSprite = 68;
    // SetEquipText uses the ratio of these two scales, so the long costume hint is drawn at 0.06 /
    // 0.1 = 0.6 of normal size.
    static constexpr float PriceTextScale = 0.1f;
    static constexpr float LongTextScale = 0.06f;
    static constexpr const char* ShowcaseClip = "Character_Select";
    // Where the shown model stands on the holder.
    static constexpr engine::Vec3 CharacterOffset{0, 0, 0};
    static constexpr engine::Vec3 BoardOffset{0, 0.4f, 0};
    // Deck towards the camera, nose to the side.
    static constexpr engine::Vec3 BoardTilt{-45, 180, 0};
    static constexpr float BoardScale = 1.2f;

    struct CharacterSelectCharacterData {
        engine::Ref<engine::Sprite> CharacterSprite, GreenTick, GreyTick;
        BMXCharacterBikeIds::Characters CharacterId = BMXCharacterBikeIds::Characters::SURFER_BOY;
        engine::Ref<engine::Button> CharacterButton;
        int32_t costumeCount = 0;
        // False blocks buying here even with enough coins, and offers the event screen while the
        // entry is locked.
        bool isPurchasable = true;

        void InitCostume();
        void SetPadlock(int32_t charId);
    };
    struct CharacterSelectBikeData {
        engine::Ref<engine::Sprite> BikeSprite, GreenTick, GreyTick;
        BMXCharacterBikeIds::Bikes BikeId = BMXCharacterBikeIds::Bikes::GRAFFITI_BOARD;
        engine::Ref<engine::Button> BikeButton;
        bool isPurchasable = true;
    };

    // Lets the nested entry type reach the outfit row of the screen it belongs to.
    static inline engine::Ref<MenuCharacterSelect> menuCharacterSelect;

    bool bikesSelected = false;
    engine::Ref<engine::SceneObject> CharacterScroll, BikeScroll;
    engine::Ref<engine::ScrollArea> ScrollAreaCharacter, ScrollAreaBike;
    engine::Ref<engine::TextMesh> MenuTitle;
    // The entries last looked at, owned or not. The value -1 means nothing is remembered yet; it
    // matches no real entry, so the first request is treated as a new one.
    int32_t prevCharSelected = -1, prevCharacterCostumeSelected = -1, prevBikeSelected = -1,
            prevBikeCostumeSelected = -1, prevGliderSelected = -1, prevGliderCostumeSelected = -1;
    engine::Ref<engine::SceneObject> bikeOrCharacter, CharacterBikeHolder;
    engine::Ref<BMXCharaceBikeManager> CharacterBikeManager;
    bool justStartedIdle = false;
    // Purchasable uses the id as an index into these two vectors, so each entry has to stand at
    // the position of its id.
    std::vector<CharacterSelectCharacterData> CharacterDataArray;
    std::vector<CharacterSelectBikeData> BikeDataArray;
    std::vector<engine::Ref<engine::SceneObject>> eventCharCards, eventBoardCards;
    // The index is the costume number in both arrays.
    std::array<engine::Ref<engine::Toggle>, 2> Outfits;
    std::array<engine::Ref<engine::SceneObject>, 2> OutfitsPadlocks;
    engine::Ref<engine::Button> EquipButton, unlockFromEvent, FacebookButton;
    engine::Ref<engine::SceneObject> EquipObject, EquippedObject, BuyObject;
    engine::Ref<engine::Sprite> PriceCoin, PriceGem, eventIcon;
    engine::Ref<engine::TextMesh> PriceOrEquipped, PriceOrEquipped2, EquipText, EquipText2,
        SelectedName;
    std::vector<engine::Ref<engine::SceneObject>> TokenAndPrizeIcons;
    engine::Ref<engine::TextMesh> CoinsText, GemsText;
    engine::Ref<engine::Button> Coins, Gems, BackButton, Characters, Bikes, ScrollLeft, ScrollRight;
    bool m_Animating = false;

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void MakeCharacter(int32_t id, int32_t costume);
    void MakeBike(int32_t id, int32_t costume);
    // With true it only equips what is already owned; with false it may also buy.
    void EquipOnPress(bool fromDoubleClick);
    void SetEquipText(int32_t id, int32_t costumeId, bool fromCharacter, bool isBuyable);
    static bool CanAfford(bool coinNotGem, float price);
    void InitScroll();
    void ScrollLeftOnClick();
    void ScrollRightOnClick();
    void BikesOnClick();
    void CharactersOnClick();
    void Outfits1_OnToggle(bool on);
    void Outfits2_OnToggle(bool on);
    void CharacterButtonOnPress(int32_t characterId);
    void BikeButtonOnPress(int32_t bikeId);
    // Runs the action at once, with no animation before it. An empty function would throw
    // std::bad_function_call.
    void AnimatedHide(const std::function<void()>& finishAction) { finishAction(); }
    static void MoveToLayer(engine::Transform& root, int32_t layer);
    static int32_t GetEventSpriteID(int32_t eventID);
    static void FacebookLogin();
    // The glider that a standard board brings with it; -1 for a board that leaves it as it was.
    static int32_t GliderForBoard(int32_t board);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BindButtons();
    void BindEntries();
    void WriteWallets();
    void DestroyShownModel();
    void ShowModel(engine::SceneObject* copy, bool board);
    void ShowEventCards(std::vector<engine::Ref<engine::SceneObject>>& cards,
                        engine::ScrollArea* area, bool boards);
    void RefreshTicks();
    void SetupOutfits(CharacterSelectCharacterData& entry, int32_t selectedCostume);
    void HideOutfits();
    void ShowOwnPrice(int32_t price);
    void ShowPanel(bool equipLabel, bool equipped, bool buy);
    bool Purchasable(int32_t id, bool board) const;
    void EquipBoard(bool fromDoubleClick);
    void EquipCharacter(bool fromDoubleClick);
    static void Pay(int32_t price);
    void Scroll(float step);
    BMXCharaceBikeManager* Catalogue() const;
};
