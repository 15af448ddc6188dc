/*
 * Drives the selection from opening to closing: it wires the buttons, goes back to the saved
 * choice when the screen opens, and keeps the shown model moving. A press on an entry, tab or
 * outfit ends in MakeCharacter or MakeBike, which remember the entry in the prev fields and show
 * its model. Asking for the entry already remembered counts as a request to equip it. The flag
 * bikesSelected decides which of the prev fields equipping and the outfit toggles use, and which
 * bar scrolls, so it has to be set before those calls.
 */
#include "screens/MenuCharacterSelect.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "engine/animation/Animation.h"
#include "engine/scene/World.h"
#include "engine/ui/Sprite.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/CharacterData.h"
#include "progression/HoverboardData.h"
#include "screens/ScreenKit.h"
#include "screens/StoreKit.h"
#include "services/QLAdMobManager.h"

#include <algorithm>

namespace {

using S = StoreKit;

constexpr const char* kCharacterTitle = "Select your character";
constexpr const char* kBoardTitle = "Select your board";
// The open tab keeps its colour; the other one greys out.
constexpr const char* kRidersTabFrame = "ButtonBlue";
constexpr const char* kBoardsTabFrame = "ButtonOrange";
constexpr const char* kClosedTabFrame = "ButtonSilver";

// Does nothing when the tab reference is empty or its object carries no sprite.
void SetTabFrame(const engine::Ref<engine::Button>& tab, const char* frame) {
    if (engine::Button* button = tab.Get()) {
        if (auto* sprite = button->object().GetComponent<engine::Sprite>()) {
            sprite->SetFrame(frame);
        }
    }
}

void MarkOpenTab(const engine::Ref<engine::Button>& riders,
                 const engine::Ref<engine::Button>& boards, bool boardsOpen) {
    SetTabFrame(riders, boardsOpen ? kClosedTabFrame : kRidersTabFrame);
    SetTabFrame(boards, boardsOpen ? kBoardsTabFrame : kClosedTabFrame);
}

constexpr const char* kOrigin = "Character Select";

// Costume numbers run from 0 to CostumeCount() - 1: with two costumes, 1 passes while 2 and -1
// fail.
bool HasCostume(const CharacterData& data, int32_t costume) {
    return costume >= 0 && costume < data.CostumeCount();
}

// Subscribes a member function to a button's click. The handler holds a tracked reference instead
// of a bare pointer and asks it again on each click, so a click that finds no screen does nothing.
template <class Method>
void Bind(const engine::Ref<engine::Button>& button, MenuCharacterSelect& screen, Method method) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([ref = engine::Ref<MenuCharacterSelect>(screen), method] {
            if (MenuCharacterSelect* s = ref.Get()) {
                (s->*method)();
            }
        });
    }
}

void OfferVideo(int32_t coinOrGem) {
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->DisplayShopMenu(coinOrGem, kOrigin);
    }
}

} // namespace

// The first screen to wake takes the manager's slot; a later one finds it filled and leaves it
// alone.
void MenuCharacterSelect::Awake() {
    if (NMenuManager* manager = ScreenKit::SceneManager();
        manager && !manager->MenuCharacterSelect) {
        manager->MenuCharacterSelect = this;
    }
}

// The static reference is needed before the outfit row can be set up, because InitCostume and
// SetPadlock reach the screen through it and return early when it is empty.
void MenuCharacterSelect::Start() {
    menuCharacterSelect = this;
    BindButtons();
    BindEntries();
}

void MenuCharacterSelect::BindButtons() {
    if (engine::Button* gems = Gems.Get()) {
        gems->onClick.Subscribe([] { OfferVideo(NMenuManager::gem); });
    }
    if (engine::Button* coins = Coins.Get()) {
        coins->onClick.Subscribe([] { OfferVideo(NMenuManager::coin); });
    }
    Bind(BackButton, *this, &MenuCharacterSelect::OnBackButtonPressed);
    Bind(Characters, *this, &MenuCharacterSelect::CharactersOnClick);
    Bind(Bikes, *this, &MenuCharacterSelect::BikesOnClick);
    Bind(ScrollLeft, *this, &MenuCharacterSelect::ScrollLeftOnClick);
    Bind(ScrollRight, *this, &MenuCharacterSelect::ScrollRightOnClick);
    if (engine::Button* event = unlockFromEvent.Get()) {
        event->onClick.Subscribe([] {
            if (NMenuManager* manager = NMenuManager::Manager.Get()) {
                manager->ShowEventMenu();
            }
        });
    }
    if (engine::Button* equip = EquipButton.Get()) {
        equip->onClick.Subscribe([ref = engine::Ref<MenuCharacterSelect>(*this)] {
            if (MenuCharacterSelect* s = ref.Get()) {
                s->EquipOnPress(false);
            }
        });
    }
    const engine::Ref<MenuCharacterSelect> self(*this);
    for (size_t i = 0; i < Outfits.size(); ++i) {
        if (engine::Toggle* toggle = Outfits[i].Get()) {
            toggle->onChanged.Subscribe([self, i](bool on) {
                if (MenuCharacterSelect* s = self.Get()) {
                    // Index 0 stands for costume 0 and index 1 for costume 1; the array holds just
                    // these two.
                    i == 0 ? s->Outfits1_OnToggle(on) : s->Outfits2_OnToggle(on);
                }
            });
        }
    }
}

// The handlers copy the id instead of referring to the entry, so they do not depend on where the
// vectors keep their elements.
void MenuCharacterSelect::BindEntries() {
    const engine::Ref<MenuCharacterSelect> self(*this);
    BMXCharaceBikeManager* catalogue = Catalogue();
    for (CharacterSelectCharacterData& entry : CharacterDataArray) {
        const auto id = static_cast<int32_t>(entry.CharacterId);
        if (engine::Button* b = entry.CharacterButton.Get()) {
            b->onClick.Subscribe([self, id] {
                if (MenuCharacterSelect* s = self.Get()) {
                    s->CharacterButtonOnPress(id);
                }
            });
        }
        // Without a catalogue the count is 0, and SetupOutfits then hides both outfit toggles for
        // this entry.
        entry.costumeCount = catalogue ? catalogue->GetCharacterCostumeCount(id) : 0;
    }
    for (CharacterSelectBikeData& entry : BikeDataArray) {
        const auto id = static_cast<int32_t>(entry.BikeId);
        if (engine::Button* b = entry.BikeButton.Get()) {
            b->onClick.Subscribe([self, id] {
                if (MenuCharacterSelect* s = self.Get()) {
                    s->BikeButtonOnPress(id);
                }
            });
        }
    }
}

// The screen's own reference wins and the shared instance is the fallback. Both can be empty, so
// callers test the result for null.
BMXCharaceBikeManager* MenuCharacterSelect::Catalogue() const {
    return CharacterBikeManager ? CharacterBikeManager.Get()
                                : BMXCharaceBikeManager::Instance.Get();
}

// Opening starts on the character tab with the saved choice. A call while the panel is already up
// leaves tab, model and scroll position alone.
void MenuCharacterSelect::Show() {
    // Read before IMenu::Show, because afterwards a first opening could no longer be told from a
    // repeated call.
    const bool wasShowing = IsPanelShowing();
    IMenu::Show();
    if (!wasShowing) {
        WriteWallets();
        S::SetActive(BikeScroll, false);
        S::SetActive(CharacterScroll, true);
        bikesSelected = false;
        MarkOpenTab(Characters, Bikes, false);
        S::SetText(MenuTitle, kCharacterTitle);
        for (CharacterSelectCharacterData& entry : CharacterDataArray) {
            entry.InitCostume();
        }
        // The saved choice is loaded before MakeCharacter gets the same id and costume. The call
        // then matches the remembered entry and takes the equip path, which selects an owned
        // character again but buys nothing.
        prevCharSelected = PlayerData::CharacterSelected();
        prevCharacterCostumeSelected = PlayerData::CharacterCostumeSelected();
        prevBikeSelected = PlayerData::BikeSelected();
        prevGliderSelected = PlayerData::GliderSelected();
        prevBikeCostumeSelected = GameData::CurrentBikeCostume;
        prevGliderCostumeSelected = GameData::CurrentGliderCostume;
        MakeCharacter(PlayerData::CharacterSelected(), PlayerData::CharacterCostumeSelected());
        // The cards are laid out before InitScroll because they set contentLength, from which the
        // scroll value is worked out.
        ShowEventCards(eventCharCards, ScrollAreaCharacter.Get(), false);
        ShowEventCards(eventBoardCards, ScrollAreaBike.Get(), true);
        InitScroll();
        RefreshTicks();
    }
    QLAdMobManager::Banner().Show();
}

void MenuCharacterSelect::Hide() {
    QLAdMobManager::Banner().Hide();
    IMenu::Hide();
}

void MenuCharacterSelect::OnBackButtonPressed() {
    if (BMXCharaceBikeManager* catalogue = Catalogue()) {
        catalogue->DestroyAll();
    }
    if (m_Animating) {
        return;
    }
    GameAudioController::PlayMissionBack();
    // The model goes before the menu is popped, so no copy stays behind on the holder.
    DestroyShownModel();
    if (NMenuManager* manager = NMenuManager::Manager.Get()) {
        manager->PopMenu();
    }
}

void MenuCharacterSelect::WriteWallets() {
    S::SetText(CoinsText, NumberFormat::N0(GameData::CoinsToSpend()));
    S::SetText(GemsText, NumberFormat::N0(GameData::GemsToSpend));
}

void MenuCharacterSelect::Update() {
    if (!IsPanelShowing()) {
        return;
    }
    if (engine::SceneObject* model = bikeOrCharacter.Get()) {
        if (bikesSelected) {
            engine::Transform& t = model->transform();
            // The turn is multiplied on the left, so it goes round the holder's upright axis and
            // not round the board's own tilted one.
            t.SetLocalRotation(engine::Euler(engine::Vec3(0, BoardTurnPerFrame, 0)) *
                               t.LocalRotation());
        } else {
            // Starts the showcase clip again whenever it has run out, which keeps the character
            // moving even if the clip itself does not loop.
            for (engine::Animation* clip : model->GetComponentsInChildren<engine::Animation>()) {
                if (clip->State(ShowcaseClip) && !clip->IsPlaying()) {
                    clip->Play(ShowcaseClip);
                    justStartedIdle = false;
                }
            }
        }
    }
    // Written on each update while the panel is up, so a balance changed elsewhere shows here
    // without a call to this screen.
    WriteWallets();
}

// Owned and equipped marks on both bars.
void MenuCharacterSelect::RefreshTicks() {
    for (CharacterSelectCharacterData& entry : CharacterDataArray) {
        const CharacterData* data =
            CharacterData::GetDataForID(static_cast<int32_t>(entry.CharacterId));
        // A character counts as owned once costume 0 is unlocked. An id without data gets neither
        // tick, and an owned character that is also selected has both switched on.
        S::SetActive(entry.GreyTick, data && data->IsUnlocked(0));
        S::SetActive(entry.GreenTick, data && data->CharacterId == PlayerData::CharacterSelected());
    }
    for (CharacterSelectBikeData& entry : BikeDataArray) {
        const HoverboardData* data =
            HoverboardData::GetDataForID(static_cast<int32_t>(entry.BikeId));
        S::SetActive(entry.GreyTick, data && data->IsUnlocked());
        S::SetActive(entry.GreenTick, data && data->IsEquipped());
    }
}

// Scrolling.

void MenuCharacterSelect::InitScroll() {
    // Turns a place on the bar into a scroll value, less two steps so that the entry is not pushed
    // against the left edge. With 0.45 of the bar out of view, place 3 gives (3 - 2) * 0.225 =
    // 0.225 and a value of 0.5; places 0 to 2 give 0.
    const auto set = [](engine::ScrollArea* area, int32_t posOnBar) {
        if (!area || area->MaxOffset() <= 0) {
            return;
        }
        const float along = std::max(0.0f, static_cast<float>(posOnBar - 2) * BarStep);
        area->SetValue(along / (area->contentLength - area->visibleAreaLength()));
    };
    // An unset choice of -1 is read as entry 0.
    const CharacterData* character = CharacterData::GetDataForID(std::max(0, prevCharSelected));
    const HoverboardData* board = HoverboardData::GetDataForID(std::max(0, prevBikeSelected));
    set(ScrollAreaCharacter.Get(), character ? character->PosOnBar : 0);
    set(ScrollAreaBike.Get(), board ? board->PosOnBar : 0);
}

// Takes a distance along the open tab's bar and scales it to the scroll value: with 0.45 out of
// view, one arrow press of 0.225 moves the value by 0.5.
void MenuCharacterSelect::Scroll(float step) {
    engine::ScrollArea* area = (bikesSelected ? ScrollAreaBike : ScrollAreaCharacter).Get();
    if (area && area->MaxOffset() > 0) {
        area->SetValue(area->Value() + step / (area->contentLength - area->visibleAreaLength()));
    }
}

void MenuCharacterSelect::ScrollLeftOnClick() {
    Scroll(-BarStep);
}

void MenuCharacterSelect::ScrollRightOnClick() {
    Scroll(BarStep);
}

// Tabs.

void MenuCharacterSelect::BikesOnClick() {
    S::SetText(MenuTitle, kBoardTitle);
    S::SetActive(BikeScroll, true);
    S::SetActive(CharacterScroll, false);
    // Set before MakeBike, since a repeated entry leads to EquipOnPress, which picks board or
    // character by this flag.
    bikesSelected = true;
    MarkOpenTab(Characters, Bikes, true);
    // Goes back to the board last looked at if it is owned, else to the selected one. After a look
    // at locked board 7 with board 2 selected, opening the tab again asks for board 2.
    const HoverboardData* board = HoverboardData::GetDataForID(std::max(0, prevBikeSelected));
    const int32_t id =
        board && board->IsUnlocked() ? std::max(0, prevBikeSelected) : PlayerData::BikeSelected();
    MakeBike(id, std::max(0, prevBikeCostumeSelected));
}

void MenuCharacterSelect::CharactersOnClick() {
    S::SetText(MenuTitle, kCharacterTitle);
    S::SetActive(BikeScroll, false);
    S::SetActive(CharacterScroll, true);
    bikesSelected = false;
    MarkOpenTab(Characters, Bikes, false);
    for (CharacterSelectCharacterData& entry : CharacterDataArray) {
        entry.InitCostume();
    }
    const int32_t costume = std::max(0, prevCharacterCostumeSelected);
    const CharacterData* character = CharacterData::GetDataForID(std::max(0, prevCharSelected));
    // Ownership is tested for the remembered costume and not just for the character, so one last
    // seen in a locked outfit gives way to the saved character.
    const int32_t id = character && character->IsUnlocked(costume)
                           ? std::max(0, prevCharSelected)
                           : PlayerData::CharacterSelected();
    MakeCharacter(id, costume);
}

// Outfits.

void MenuCharacterSelect::CharacterSelectCharacterData::InitCostume() {
    MenuCharacterSelect* screen = menuCharacterSelect.Get();
    // Show calls this for each entry, but only the selected character's entry goes on, so the
    // others cannot overwrite the outfit row.
    if (!screen || static_cast<int32_t>(CharacterId) != PlayerData::CharacterSelected()) {
        return;
    }
    screen->SetupOutfits(*this, PlayerData::CharacterCostumeSelected());
}

void MenuCharacterSelect::CharacterSelectCharacterData::SetPadlock(int32_t charId) {
    MenuCharacterSelect* screen = menuCharacterSelect.Get();
    const CharacterData* data = CharacterData::GetDataForID(charId);
    if (!screen || !data) {
        return;
    }
    // Starts at 1, so the first outfit's padlock is not touched here. A padlock shows only on a
    // costume that exists and is still locked.
    for (size_t costume = 1; costume < screen->OutfitsPadlocks.size(); ++costume) {
        const auto k = static_cast<int32_t>(costume);
        S::SetActive(screen->OutfitsPadlocks[costume],
                     HasCostume(*data, k) && !data->IsUnlocked(k));
    }
}

void MenuCharacterSelect::SetupOutfits(CharacterSelectCharacterData& entry,
                                       int32_t selectedCostume) {
    for (size_t i = 0; i < Outfits.size(); ++i) {
        if (engine::Toggle* toggle = Outfits[i].Get()) {
            toggle->SetOn(false, false);
            // A toggle is visible only if the entry has that costume: a count of 1 leaves the
            // first toggle and hides the second.
            toggle->object().SetActive(static_cast<int32_t>(i) < entry.costumeCount);
        }
    }
    entry.SetPadlock(static_cast<int32_t>(entry.CharacterId));
    // The loop above has switched the toggles off, so a costume outside the row, such as -1,
    // leaves none lit.
    if (selectedCostume >= 0 && static_cast<size_t>(selectedCostume) < Outfits.size()) {
        if (engine::Toggle* toggle = Outfits[static_cast<size_t>(selectedCostume)].Get()) {
            toggle->SetOn(true, false);
        }
    }
}

void MenuCharacterSelect::HideOutfits() {
    for (engine::Ref<engine::Toggle>& outfit : Outfits) {
        if (engine::Toggle* toggle = outfit.Get()) {
            toggle->SetOn(false, false);
            toggle->object().SetActive(false);
        }
    }
}

void MenuCharacterSelect::Outfits1_OnToggle(bool on) {
    // The event also arrives with off; only a switch to on picks an outfit.
    if (!on) {
        return;
    }
    if (bikesSelected) {
        MakeBike(std::max(0, prevBikeSelected), 0);
    } else {
        MakeCharacter(std::max(0, prevCharSelected), 0);
    }
}

void MenuCharacterSelect::Outfits2_OnToggle(bool on) {
    if (!on) {
        return;
    }
    if (bikesSelected) {
        MakeBike(std::max(0, prevBikeSelected), 1);
    } else {
        MakeCharacter(std::max(0, prevCharSelected), 1);
    }
}

// Entries.

void MenuCharacterSelect::CharacterButtonOnPress(int32_t characterId) {
    // A press asks for costume 0. A second press finds the same pair remembered and equips the
    // character if it is owned, but does not buy it.
    MakeCharacter(characterId, 0);
    for (CharacterSelectCharacterData& entry : CharacterDataArray) {
        if (static_cast<int32_t>(entry.CharacterId) == characterId) {
            SetupOutfits(entry, 0);
        }
    }
}

void MenuCharacterSelect::BikeButtonOnPress(int32_t bikeId) {
    MakeBike(bikeId, 0);
    HideOutfits();
}

// Sets the layer object by object down the whole tree, so the model's nested parts end up on the
// same layer as its root.
void MenuCharacterSelect::MoveToLayer(engine::Transform& root, int32_t layer) {
    root.object().SetLayer(layer);
    for (size_t i = 0; i < root.ChildCount(); ++i) {
        MoveToLayer(root.Child(i), layer);
    }
}
