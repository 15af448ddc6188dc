// The hub's buttons: play, the screens it leads to, the two reward videos and their refresh, and
// the quit prompt of the back key.
#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "menus/RefSetters.h"
#include "progression/CharacterData.h"
#include "screens/MenuMain.h"
#include "screens/MenuMain2.h"
#include "screens/PlaySting.h"
#include "services/InternetReachability.h"
#include "services/QLAdMobManager.h"
#include "services/QLFirebaseManager.h"

#include <fmt/format.h>

namespace {

using ref_setters::SetActive;

constexpr const char* kQuitTitle = "Are You Sure?";
// Opens with a space because the rider's name is put directly in front of it.
constexpr const char* kQuitHelp = " still needs your help! ";
constexpr const char* kQuitAsk = " Are you sure you want to quit?";

// Looked up afresh on each call and tested by the callers, because the callbacks passed to
// Navigate run only after the slide, when the manager has to be checked again.
NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

// Connects a click to a member function of the hub. An empty reference is skipped silently. The
// subscription keeps a bare pointer to the menu, so the menu has to live as long as the button can
// be clicked.
void Bind(const engine::Ref<engine::Button>& button, MenuMain2* menu,
          void (MenuMain2::*handler)()) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([menu, handler] { (menu->*handler)(); });
    }
}

} // namespace

// The button fields have to be filled before this runs: a field that is still empty gets no
// handler, and nothing reports it.
void MenuMain2::BindButtons() {
    Bind(TapToPlay, this, &MenuMain2::TapToPlayOnClick);
    Bind(Settings, this, &MenuMain2::SettingsButtonOnClick);
    Bind(Daily, this, &MenuMain2::DailyButtonOnClick);
    Bind(Friends, this, &MenuMain2::FriendsButtonOnClick);
    Bind(Characters, this, &MenuMain2::CharactersButtonOnClick);
    Bind(Shop, this, &MenuMain2::ShopButtonOnClick);
    Bind(FreeStuff, this, &MenuMain2::FreeStuffOnClick);
    Bind(MysteryCards, this, &MenuMain2::MysteryCardOnClick);
    Bind(WhatsNewButton, this, &MenuMain2::MonthlyPopupOnClick);
    Bind(ResourcePackButton, this, &MenuMain2::ResourcePackButtonOnClick);
    Bind(btnEventPressed, this, &MenuMain2::ShowEventScreen);
}

// Play.

void MenuMain2::TapToPlayOnClick() {
    // Only a player standing at the main menu step logs the event. The step then moves on by one,
    // so later taps on play skip this block.
    if (PlayerData::OnboardingCompleted() == OnboardingMainMenu) {
        QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "GameScene");
        PlayerData::SetOnboardingCompleted(PlayerData::OnboardingCompleted() + 1);
    }
    // The showcase may be wearing the event's character or board, so the player's own pair goes
    // back before PlayGame.
    SwapBackToSelectedSkin();
    if (NMenuManager* manager = Manager()) {
        manager->PlayGame();
    }
    // This guard covers only the slide and the sting; PlayGame has already been called by then.
    // The slide gets no finishing step, since there is no screen left to push.
    if (!animating) {
        StartRoutine(AnimatedHide(nullptr));
        PlayRunSting();
    }
}

// The screens the hub leads to; each is pushed over the hub once the parts have slid away.

void MenuMain2::Navigate(bool restoreOwnSkin, std::function<void()> finish) {
    // Done before the animating test, so the player's own skin is back even when the tap itself is
    // then dropped.
    if (restoreOwnSkin) {
        SwapBackToSelectedSkin();
    }
    // A tap during a slide is dropped along with its finish callback, so two quick taps on
    // different tiles don't lead to two screens.
    if (animating) {
        return;
    }
    StartRoutine(AnimatedHide(std::move(finish)));
    GameAudioController::PlayMenuForward();
}

void MenuMain2::SettingsButtonOnClick() {
    // Passing true puts the player's own rider and board back before the slide, as for the
    // missions, friends, riders and shop screens.
    Navigate(true, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplaySettingsMenu();
        }
    });
}

void MenuMain2::DailyButtonOnClick() {
    Navigate(true, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayMissionsMenu();
        }
    });
}

void MenuMain2::MissionsButtonOnClick() {
    DailyButtonOnClick();
}

void MenuMain2::FriendsButtonOnClick() {
    Navigate(true, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayFriendsMenu();
        }
    });
}

void MenuMain2::CharactersButtonOnClick() {
    Navigate(true, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayCharacterSelect();
        }
    });
}

void MenuMain2::ShopButtonOnClick() {
    Navigate(true, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayShopMenu(NMenuManager::neither, "MainMenu");
        }
    });
}

void MenuMain2::MonthlyPopupOnClick() {
    // Passing false leaves the event's character and board on the rider, as the resource pack
    // popup and the event screen do too.
    Navigate(false, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayMonthlyPopup();
        }
    });
}

void MenuMain2::ResourcePackButtonOnClick() {
    Navigate(false, [] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayDaredevilPopup(false);
        }
    });
}

void MenuMain2::ShowEventScreen() {
    Navigate(false, [] {
        if (NMenuManager* manager = Manager()) {
            manager->ShowEventMenu();
        }
    });
}

// Reward videos.

bool MenuMain2::RewardedVideoReady() const {
    return QLAdMobManager::Rewarded().IsReady();
}

void MenuMain2::FreeStuffOnClick() {
    // The reward is given only in the second argument's callback; the last one just shows the
    // failure box and credits nothing.
    QLAdMobManager::Rewarded().Show(
        "FreeGems", [this] { FreeGemsVideoWatched(); }, [] { QLMsgBox::ShowAdFailed(); });
}

void MenuMain2::MysteryCardOnClick() {
    QLAdMobManager::Rewarded().Show(
        "MysteryCard",
        [] {
            // The card is shown by the manager directly, without Navigate, so the hub's parts
            // don't slide away first.
            if (NMenuManager* manager = Manager()) {
                manager->DisplayMenuMysteryCard();
            }
        },
        [] { QLMsgBox::ShowAdFailed(); });
}

void MenuMain2::FreeGemsVideoWatched() {
    // Only the message depends on the dialog check. With another box already up the gems are still
    // credited below, just without the announcement.
    if (!QLMsgBox::IsShowingDialog()) {
        QLMsgBox::Show("Reward ", fmt::format("You earned {0} Gem(s)!", GameData::VideoGemReward),
                       QLMsgBoxType::OK);
    }
    // The running total changes first, the same total is then stored in PlayerData, and the
    // wallets are refreshed last so that they can show the new sum.
    GameData::GemsToSpend =
        QLUtility::SaturatingAdd(GameData::GemsToSpend, GameData::VideoGemReward);
    PlayerData::SetGems(GameData::GemsToSpend);
    UpdateWallets();
}

void MenuMain2::AdButtonsPass() {
    const bool online = InternetReachability::IsReachable();
    QLFirebaseManager::Crashlytics().SetCustomKey("Internet", online ? "true" : "false");
    if (!online) {
        engine::Log::Info("No Internet");
    }
    // Both reward buttons share one condition. Online with a video ready but 0 runs done gives no
    // offer; after the first run it does. When offline the readiness of the video is not even
    // asked for.
    const bool offer = online && RewardedVideoReady() && PlayerData::RunsDone() >= 1;
    SetActive(FreeStuff, offer);
    SetActive(MysteryCards, offer);
    SetActive(noIternetCard, !online);
    SetActive(noIternetGem, !online);
    // The no-video marks stay off in both cases, so a missing video leaves the place empty, while
    // a missing connection shows its own mark.
    SetActive(noAdGem, false);
    SetActive(noAdCard, false);
}

engine::Routine MenuMain2::UpdateAdButtons() {
    while (true) {
        // The loop ends for good once the hub is inactive or its panel hidden, so the routine has
        // to be started again when the hub comes back.
        if (!IsActiveAndEnabled() || !IsPanelShowing()) {
            co_return;
        }
        AdButtonsPass();
        co_await waitForFive;
    }
}

// The back key asks before the hub, the last screen, pops and so quits.

void MenuMain2::OnBackButtonPressed() {
    // Keeps a second press of the back key from stacking another prompt on an open box.
    if (QLMsgBox::IsShowingDialog()) {
        return;
    }
    // Saved before the question is put, so the data is written whichever answer follows.
    PlayerData::SaveAll();
    const CharacterData* rider = CharacterData::GetDataForID(PlayerData::CharacterSelected());
    // Without data for the selected rider the name stays empty and the prompt starts with the help
    // text.
    const std::string name = rider ? rider->Name : std::string();
    QLMsgBox::Show(kQuitTitle, name + kQuitHelp + "\n" + kQuitAsk, QLMsgBoxType::YES_NO,
                   [this](QLMsgBoxResponse response) {
                       // Tested when the answer arrives, not when the box opens, since a slide may
                       // have started in between.
                       if (response != QLMsgBoxResponse::YES || animating) {
                           return;
                       }
                       // The flag is static and outlasts this hub, so it is cleared before the
                       // menu is popped.
                       MenuMain::ShownMenuBefore = false;
                       StartRoutine(AnimatedHide([] {
                           if (NMenuManager* manager = Manager()) {
                               manager->PopMenu();
                           }
                       }));
                   });
}
