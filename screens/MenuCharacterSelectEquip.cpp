// The selection's shown entry: its model, its price or equip panel, and buying and equipping it.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "menus/NumberFormat.h"
#include "progression/Achievements.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/CharacterData.h"
#include "progression/CustomEvent.h"
#include "progression/EventHandler.h"
#include "progression/HoverboardData.h"
#include "screens/MenuCharacterSelect.h"
#include "screens/ModelStage.h"
#include "screens/StoreKit.h"
#include "services/QLFirebaseManager.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fmt/format.h>

namespace {

using S = StoreKit;
using engine::Vec3;

constexpr std::array<int32_t, 6> kBoardGliders{0, 1, 2, 6, 8, 0};
constexpr int32_t kFirstEvent = 1;
constexpr int32_t kLastSpriteEvent = 4;
constexpr std::array<int32_t, 4> kEventSprites{72, 70, 71, 69};
constexpr int32_t kSocialCoins = 5000;
constexpr int32_t kSocialHelmets = 5;

// Tested before Price is read by costume number, so a costume the character lacks does not become
// an index.
bool HasCostume(const CharacterData& data, int32_t costume) {
    return costume >= 0 && costume < data.CostumeCount();
}

// Which event cards each event's reward ladder holds, by event id from 1.
std::vector<int32_t> EventCards(int32_t eventId, bool boards) {
    // The numbers are card positions, not entry ids: event 4 lists character cards 3 and 4, which
    // stand for entries 9 and 10. Event 5 has board cards but no character cards.
    static const std::vector<std::vector<int32_t>> characters{{0}, {1}, {2}, {3, 4}, {}};
    static const std::vector<std::vector<int32_t>> boardCards{
        {0}, {1, 2}, {3, 4}, {5, 6}, {7, 8, 9}};
    const auto& table = boards ? boardCards : characters;
    // Event ids start at 1. Zero and negative ids are caught before the cast to size_t, which
    // would turn them into huge numbers, and ids past the table also give an empty list.
    if (eventId < kFirstEvent || static_cast<size_t>(eventId) > table.size()) {
        return {};
    }
    return table[static_cast<size_t>(eventId - kFirstEvent)];
}

// A character is judged by costume 0 alone, and an id without data counts as not owned.
bool Owned(int32_t id, bool board) {
    if (board) {
        const HoverboardData* data = HoverboardData::GetDataForID(id);
        return data && data->IsUnlocked();
    }
    const CharacterData* data = CharacterData::GetDataForID(id);
    return data && data->IsUnlocked(0);
}

void SetBoth(const engine::Ref<engine::TextMesh>& a, const engine::Ref<engine::TextMesh>& b,
             const std::string& text, float scale) {
    S::SetText(a, text);
    S::SetText(b, text);
    S::SetScale(a, scale);
    S::SetScale(b, scale);
}

} // namespace

// Boards 0 to 5 look up their glider by id, so board 3 gives glider 6, while board 6 is past the
// table and gives -1.
int32_t MenuCharacterSelect::GliderForBoard(int32_t board) {
    return board >= 0 && static_cast<size_t>(board) < kBoardGliders.size()
               ? kBoardGliders[static_cast<size_t>(board)]
               : -1;
}

// The table is indexed by event id minus 1: event 2 gives 70, and event 5, past the last one in
// the table, gives 68.
int32_t MenuCharacterSelect::GetEventSpriteID(int32_t eventID) {
    if (eventID < kFirstEvent || eventID > kLastSpriteEvent) {
        return OtherEventSprite;
    }
    return kEventSprites[static_cast<size_t>(eventID - kFirstEvent)];
}

// The reward is given once, because the flag set here makes later calls return at the top. SaveAll
// comes last so that it covers the flag, the coins and the helmets together.
void MenuCharacterSelect::FacebookLogin() {
    if (PlayerData::SignedInToFacebook()) {
        return;
    }
    PlayerData::SetSignedInToFacebook(true);
    GameData::SetCoinsToSpend(GameData::CoinsToSpend() + kSocialCoins);
    PlayerData::SetCoins(GameData::CoinsToSpend());
    GameData::SetHelmetQuantity(GameData::HelmetQuantity() + kSocialHelmets);
    PlayerData::SetHelmet(GameData::HelmetQuantity());
    PlayerData::SaveAll();
}

// The sign of a price names its currency. A price of -30 needs 30 gems whatever coinNotGem says,
// while 500 with coinNotGem true needs 500 coins.
bool MenuCharacterSelect::CanAfford(bool coinNotGem, float price) {
    if (price < 0) {
        return static_cast<float>(GameData::GemsToSpend) >= std::abs(price);
    }
    const float wallet =
        static_cast<float>(coinNotGem ? GameData::CoinsToSpend() : GameData::GemsToSpend);
    return wallet >= price;
}

// Follows the same sign rule as CanAfford: -30 takes 30 gems, 500 takes 500 coins. It does not
// test the balance itself, so callers have to ask CanAfford first. The new balance is then copied
// to PlayerData.
void MenuCharacterSelect::Pay(int32_t price) {
    if (price < 0) {
        GameData::GemsToSpend -= -price;
        PlayerData::SetGems(GameData::GemsToSpend);
    } else {
        GameData::SetCoinsToSpend(GameData::CoinsToSpend() - price);
        PlayerData::SetCoins(GameData::CoinsToSpend());
    }
}

// Event cards: those of entries owned, and while an event runs those of its ladder.
void MenuCharacterSelect::ShowEventCards(std::vector<engine::Ref<engine::SceneObject>>& cards,
                                         engine::ScrollArea* area, bool boards) {
    // Without a running event the list stays empty, and only the cards of owned entries are shown.
    const CustomEvent* current =
        EventHandler::ActiveEvent() ? EventHandler::GetCurrentEvent() : nullptr;
    const std::vector<int32_t> running =
        current ? EventCards(current->id, boards) : std::vector<int32_t>{};
    // Left edge of the visible window, measured from its centre.
    const float left = area ? -area->visibleAreaLength() / 2 : 0;
    int32_t shown = 0;
    for (size_t i = 0; i < cards.size(); ++i) {
        engine::SceneObject* card = cards[i].Get();
        if (!card) {
            continue;
        }
        const bool inEvent = std::ranges::find(running, static_cast<int32_t>(i)) != running.end();
        const bool show = Owned(FirstEventEntry + static_cast<int32_t>(i), boards) || inEvent;
        card->SetActive(show);
        if (show) {
            // Counts the cards shown so far and not the card's index, so hidden cards leave no
            // gap. The half step centres a card in its place: the first one sits 6.5 * 0.225 =
            // 1.4625 from the left edge.
            const float slot = static_cast<float>(FirstEventEntry + shown) + 0.5f;
            card->transform().SetLocalPosition(Vec3(left + BarStep * slot, 0, 0));
            ++shown;
        }
    }
    if (area) {
        // Two shown cards make 1.35 + 2 * 0.225 = 1.8. InitScroll and Scroll divide by what this
        // length leaves beyond the visible part.
        area->contentLength = BarStandardLength + BarStep * static_cast<float>(shown);
    }
}

// The model.

void MenuCharacterSelect::DestroyShownModel() {
    if (engine::SceneObject* shown = bikeOrCharacter.Get()) {
        engine::Destroy(*shown);
    }
    // Emptied at once, so that Update does not go on moving a model that is on its way out.
    bikeOrCharacter.Reset();
}

// Puts the copy on the holder and remembers it as the shown model. The old model has to be
// destroyed first, because the reference is overwritten here without a look at what it held. A
// null copy leaves the holder as it is.
void MenuCharacterSelect::ShowModel(engine::SceneObject* copy, bool board) {
    if (!copy) {
        return;
    }
    engine::Transform* holder = CharacterBikeHolder ? &CharacterBikeHolder->transform() : nullptr;
    copy->transform().SetParent(holder, false);
    if (board) {
        copy->transform().SetLocalPositionAndRotation(BoardOffset, engine::Euler(BoardTilt));
        copy->transform().SetLocalScale(Vec3(BoardScale));
    } else {
        copy->transform().SetLocalPositionAndRotation(CharacterOffset, engine::Identity());
        for (engine::Animation* clip : copy->GetComponentsInChildren<engine::Animation>(true)) {
            if (clip->State(ShowcaseClip)) {
                clip->Play(ShowcaseClip);
            }
        }
        // Stays true until Update first has to restart the showcase clip.
        justStartedIdle = true;
    }
    MoveToLayer(copy->transform(), ModelStage::Layer);
    bikeOrCharacter = copy;
}

// An id outside the list counts as purchasable, so only an entry that is listed and marked can
// block a sale.
bool MenuCharacterSelect::Purchasable(int32_t id, bool board) const {
    if (board) {
        return id < 0 || static_cast<size_t>(id) >= BikeDataArray.size() ||
               BikeDataArray[static_cast<size_t>(id)].isPurchasable;
    }
    return id < 0 || static_cast<size_t>(id) >= CharacterDataArray.size() ||
           CharacterDataArray[static_cast<size_t>(id)].isPurchasable;
}

// Shows a character in a costume, and tries to equip it when the same pair is asked for again. An
// unknown id or costume returns before anything changes, so the current model stays.
void MenuCharacterSelect::MakeCharacter(int32_t id, int32_t costume) {
    const CharacterData* data = CharacterData::GetDataForID(id);
    if (!data || !HasCostume(*data, costume)) {
        return;
    }
    SetEquipText(id, costume, true, Purchasable(id, false));
    DestroyShownModel();
    BMXCharaceBikeManager* catalogue = Catalogue();
    // With character 2 in costume 0 remembered, asking for (2, 0) equips and asking for (2, 1)
    // only previews. A new pair clears the catalogue's characters before it is remembered; a
    // repeat leaves them alone.
    if (id == prevCharSelected && costume == prevCharacterCostumeSelected) {
        EquipOnPress(true);
    } else {
        if (catalogue) {
            catalogue->ClearCharacters();
        }
        prevCharSelected = id;
        prevCharacterCostumeSelected = costume;
    }
    // Fetched after ClearCharacters, so that the clearing cannot take away the model asked for
    // here.
    ShowModel(BMXCharacterAssetData::ShownCopy(catalogue ? catalogue->GetCharacter(id, costume)
                                                         : nullptr),
              false);
}

// Takes the same steps as MakeCharacter, but hides the outfit row first, since the board tab
// offers no costumes.
void MenuCharacterSelect::MakeBike(int32_t id, int32_t costume) {
    const HoverboardData* data = HoverboardData::GetDataForID(id);
    if (!data) {
        return;
    }
    HideOutfits();
    SetEquipText(id, costume, false, Purchasable(id, true));
    DestroyShownModel();
    BMXCharaceBikeManager* catalogue = Catalogue();
    if (id == prevBikeSelected && costume == prevBikeCostumeSelected) {
        EquipOnPress(true);
    } else {
        if (catalogue) {
            catalogue->ClearBikes();
        }
        prevBikeSelected = id;
        prevBikeCostumeSelected = costume;
    }
    S::SetText(SelectedName, data->Name);
    // The glider is remembered along with the board, and EquipBoard saves the two together. A
    // board outside the glider table keeps the glider remembered before it.
    if (const int32_t glider = GliderForBoard(id); glider >= 0) {
        prevGliderSelected = glider;
    }
    ShowModel(
        BMXCharacterAssetData::ShownCopy(catalogue ? catalogue->GetBike(id, costume) : nullptr),
        true);
}

// The price or equip panel.

void MenuCharacterSelect::ShowOwnPrice(int32_t price) {
    // The sign picks the icon and is then dropped from the text: -30 shows the gem and 30, while 0
    // shows the coin.
    S::SetActive(PriceCoin, price >= 0);
    S::SetActive(PriceGem, price < 0);
    // Widened to double before abs, because the lowest int32_t has no positive counterpart in its
    // own type.
    S::SetText(PriceOrEquipped, NumberFormat::N0(std::abs(static_cast<double>(price))));
    S::SetActive(EquipObject, false);
    S::SetActive(EquippedObject, false);
    S::SetActive(BuyObject, true);
}

void MenuCharacterSelect::ShowPanel(bool equipLabel, bool equipped, bool buy) {
    S::SetActive(EquipObject, equipLabel);
    S::SetActive(EquippedObject, equipped);
    S::SetActive(BuyObject, buy);
}

void MenuCharacterSelect::SetEquipText(int32_t id, int32_t costumeId, bool fromCharacter,
                                       bool isBuyable) {
    // Puts the buttons and icons back to a common starting state, so that nothing from the entry
    // shown before remains when a branch below does not touch it.
    S::SetActive(EquipButton, true);
    S::SetActive(unlockFromEvent, false);
    S::SetActive(FacebookButton, false);
    for (engine::Ref<engine::SceneObject>& icon : TokenAndPrizeIcons) {
        S::SetActive(icon, false);
    }
    const CharacterData* character = fromCharacter ? CharacterData::GetDataForID(id) : nullptr;
    const HoverboardData* board = fromCharacter ? nullptr : HoverboardData::GetDataForID(id);
    // Past this point exactly one of character and board is set; the choices below rely on that
    // when they read through board without a test.
    if ((!character || !HasCostume(*character, costumeId)) && !board) {
        return;
    }
    S::SetText(SelectedName, character ? character->Name : board->Name);
    const bool equipped = character ? character->IsEquipped(costumeId) : board->IsEquipped();
    const bool unlocked = character ? character->IsUnlocked(costumeId) : board->IsUnlocked();
    const int32_t price =
        character ? character->Price[static_cast<size_t>(costumeId)] : board->Price;
    // The order of the branches matters. Ownership is asked before isBuyable, so an event entry
    // already won shows Equip and not the way to the event screen.
    if (equipped) {
        ShowPanel(false, true, false);
    } else if (unlocked) {
        SetBoth(EquipText, EquipText2, "Equip", 1);
        ShowPanel(true, false, false);
    } else if (!isBuyable) {
        S::SetActive(EquipButton, false);
        const CustomEvent* current =
            EventHandler::ActiveEvent() ? EventHandler::GetCurrentEvent() : nullptr;
        if (engine::Sprite* icon = eventIcon.Get()) {
            icon->SetFrame(fmt::format("EventIcon{}",
                                       current ? GetEventSpriteID(current->id) : NoEventSprite));
        }
        S::SetActive(unlockFromEvent, true);
        if (board) {
            ShowOwnPrice(price);
        }
    } else if (board || costumeId == 0 || character->IsUnlocked(0)) {
        // Reached by a board, by costume 0, or by another costume of an owned character. Costume 1
        // of a character not yet owned goes to the next branch, which asks for the character
        // first.
        ShowOwnPrice(price);
    } else {
        SetBoth(EquipText, EquipText2, "Get " + character->Name + " to unlock costumes!",
                LongTextScale / PriceTextScale);
        ShowPanel(true, false, false);
    }
    // Done last, after ShowOwnPrice may have changed the text, so that both price labels read the
    // same.
    if (engine::TextMesh* shown = PriceOrEquipped.Get()) {
        S::SetText(PriceOrEquipped2, shown->Text());
    }
}

// Equipping and buying.

void MenuCharacterSelect::EquipOnPress(bool fromDoubleClick) {
    // Each tab equips first and writes its panel afterwards, so the panel shows the state after a
    // sale and not the price just paid.
    if (bikesSelected) {
        EquipBoard(fromDoubleClick);
        SetEquipText(prevBikeSelected, std::max(0, prevBikeCostumeSelected), false,
                     Purchasable(prevBikeSelected, true));
    } else {
        EquipCharacter(fromDoubleClick);
        SetEquipText(prevCharSelected, std::max(0, prevCharacterCostumeSelected), true,
                     Purchasable(prevCharSelected, false));
    }
    WriteWallets();
    // Copied after equipping, so that the backup holds the choice that is now selected.
    PlayerData::SetSetBackUpSkin(PlayerData::CharacterSelected());
    PlayerData::SetSetBackUpBoard(PlayerData::BikeSelected());
}

// Works on prevBikeSelected. An owned board is selected without payment; a locked one can be
// bought only when the call does not come from a repeated press.
void MenuCharacterSelect::EquipBoard(bool fromDoubleClick) {
    const HoverboardData* board = HoverboardData::GetDataForID(prevBikeSelected);
    if (!board) {
        return;
    }
    // Shared by the owned and the bought path. An unset costume of -1 is stored as 0.
    const auto select = [this] {
        PlayerData::SetBikeSelected(prevBikeSelected);
        GameData::CurrentBikeCostume = std::max(0, prevBikeCostumeSelected);
        PlayerData::SetGliderSelected(prevGliderSelected);
        GameData::CurrentGliderCostume = std::max(0, prevGliderCostumeSelected);
        RefreshTicks();
    };
    if (board->IsEquipped() || board->IsUnlocked()) {
        select();
        return;
    }
    // Entries won in events are not sold, whatever their price.
    if (fromDoubleClick || !Purchasable(prevBikeSelected, true) ||
        !CanAfford(true, static_cast<float>(board->Price))) {
        return;
    }
    // The tests above are the last point at which the sale can stop; from here on unlocking,
    // payment and selection all run.
    QLFirebaseManager::Analytics().LogEvent("Purchase", "Bike", board->Name);
    Achievements::AddProgressToAchievements(AchievementType::BuyBike, 1);
    board->UnlockAndSelect();
    Pay(board->Price);
    select();
}

// Goes the way of EquipBoard with the costume as a second key: what counts as owned is this
// costume, not just the character.
void MenuCharacterSelect::EquipCharacter(bool fromDoubleClick) {
    const CharacterData* character = CharacterData::GetDataForID(prevCharSelected);
    const int32_t costume = prevCharacterCostumeSelected;
    if (!character || !HasCostume(*character, costume)) {
        return;
    }
    const auto select = [this, costume] {
        PlayerData::SetCharacterSelected(prevCharSelected);
        PlayerData::SetCharacterCostumeSelected(costume);
        // A purchase may have unlocked the costume a moment ago, so the padlocks are set again for
        // the entry concerned.
        for (CharacterSelectCharacterData& entry : CharacterDataArray) {
            if (static_cast<int32_t>(entry.CharacterId) == prevCharSelected) {
                entry.SetPadlock(prevCharSelected);
            }
        }
        RefreshTicks();
    };
    if (character->IsEquipped(costume) || character->IsUnlocked(costume)) {
        select();
        return;
    }
    const int32_t price = character->Price[static_cast<size_t>(costume)];
    // Costume 0 can be bought on its own, a higher one only once costume 0 is owned. The true
    // passed to CanAfford selects coins for prices from zero up; a negative price is still tested
    // against gems.
    if (fromDoubleClick || !Purchasable(prevCharSelected, false) ||
        !(character->IsUnlocked(0) || costume == 0) ||
        !CanAfford(true, static_cast<float>(price))) {
        return;
    }
    // Costume 0 is the character itself, so buying it does not count towards the skin achievement.
    if (costume > 0) {
        Achievements::AddProgressToAchievements(AchievementType::PurchaseASkin, 1);
    }
    QLFirebaseManager::Analytics().LogEvent(
        "Purchase", "Character", fmt::format("{0} Costume: {1}", character->Name, costume));
    character->UnlockAndSelect(costume);
    Pay(price);
    select();
}
