// The display operations: which screen each one shows, and whether it replaces the visible
// screen, lies over it or waits hidden in the stack.
#include "core/PlayerData.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "menus/FrontEndScreens.h"
#include "menus/MenuNotEnoughGems.h"
#include "menus/MenuPause.h"
#include "menus/MenuPlay.h"
#include "menus/MenuResurrection.h"
#include "menus/NMenuManager.h"
#include "progression/EventHandler.h"

namespace {

// Fills a field only while it is empty, so a screen that is already set keeps its value. A search
// that finds nothing leaves the field empty, and a later call tries again.
template <class T> void FindIfUnset(engine::Ref<T>& field) {
    if (!field) {
        field = engine::World::Get().FindObjectOfType<T>(true);
    }
}

} // namespace

// The class to look for is deduced from the type of the field, so a line names the field alone.
// Because set fields are skipped, calling this twice repeats just the searches that found nothing.
void NMenuManager::FindScreens() {
    FindIfUnset(MenuDailyTask);
    FindIfUnset(MenuDeath);
    FindIfUnset(MenuMain);
    FindIfUnset(MenuMain2);
    FindIfUnset(MenuCharacterSelect);
    FindIfUnset(MenuNotEnoughGems);
    FindIfUnset(MenuMissions);
    FindIfUnset(MenuPause);
    FindIfUnset(MenuPlay);
    FindIfUnset(MenuShop);
    FindIfUnset(MenuResurrection);
    FindIfUnset(MenuFreeCoinGem);
    FindIfUnset(MenuMysteryCard);
    FindIfUnset(MenuMysteryCardPopup);
    FindIfUnset(MenuCardCharacterUnlock);
    FindIfUnset(MenuHighScore);
    FindIfUnset(MenuSettings);
    FindIfUnset(DaredevilPopup);
    FindIfUnset(SantaPopup);
    FindIfUnset(MonthlyPopup);
    FindIfUnset(MissionComplete);
    FindIfUnset(MenuEvent);
}

// A player who has played before gets MenuMain2, a new one MenuMain.
void NMenuManager::DisplayMainMenu() {
    if (PlayerData::PlayedBefore()) {
        PushMenu(MenuMain2.Get());
    } else {
        PushMenu(MenuMain.Get());
    }
}

void NMenuManager::DisplaySettingsMenu() {
    PushMenu(MenuSettings.Get());
}

void NMenuManager::DisplayDailyTaskMenu() {
    PushMenu(MenuDailyTask.Get());
}

void NMenuManager::DisplayLevelEndMenu() {
    PushMenu(MenuDeath.Get());
}

void NMenuManager::DisplayMissionsMenu() {
    PushMenu(MenuMissions.Get());
}

void NMenuManager::DisplayPauseMenu() {
    // While the gems popup or the revive screen is up, a pause request is dropped. It is not
    // remembered, so the pause menu does not appear once they close.
    if (NotEnoughGemsShowing() || ResurrectionShowing()) {
        return;
    }
    PushMenu(MenuPause.Get());
}

void NMenuManager::DisplayPlayMenu() {
    PushMenu(MenuPlay.Get());
}

// The values coin and gem lead to a video offer instead of the shop. With another value the shop
// opens and screenFrom goes unused.
void NMenuManager::DisplayShopMenu(int coinOrGem, const std::string& screenFrom) {
    if (coinOrGem == coin || coinOrGem == gem) {
        OfferVideo(coinOrGem, screenFrom);
        return;
    }
    PushMenu(MenuShop.Get());
}

void NMenuManager::DisplayNotEnoughGemsMenu() {
    // The popup is shown directly and does not enter the stack here, so HideNotEnoughGemsMenu
    // closes it, not PopMenu. The leading :: picks the class, because inside the manager the plain
    // name means the field.
    if (::MenuNotEnoughGems* popup = MenuNotEnoughGems.Get()) {
        popup->Show();
    }
}

void NMenuManager::HideNotEnoughGemsMenu() {
    if (::MenuNotEnoughGems* popup = MenuNotEnoughGems.Get()) {
        popup->Hide();
    }
}

void NMenuManager::DisplayCharacterSelect() {
    PushMenu(MenuCharacterSelect.Get());
}

void NMenuManager::DisplayMissionCompleteMenu(bool gotMysteryBox) {
    // The screen on top leaves the stack first, so the result takes its place instead of piling up
    // on it.
    PopMenu(false);
    // With a mystery box the result goes into the stack without being shown, otherwise it appears
    // at once. DisplayMenuHighScore and OnDeathMenuShow follow the same rule.
    if (gotMysteryBox) {
        PushDontShowMenu(MissionComplete.Get());
    } else {
        PushMenu(MissionComplete.Get());
    }
}

void NMenuManager::DisplayMenuHighScore(bool gotMysteryBox) {
    PopMenu(false);
    if (gotMysteryBox) {
        PushDontShowMenu(MenuHighScore.Get());
    } else {
        PushMenu(MenuHighScore.Get());
    }
}

// Passing true lays the popup over the visible screen and leaves that screen showing; false
// replaces it. DisplaySantaPopup reads its argument the same way.
void NMenuManager::DisplayDaredevilPopup(bool hide) {
    if (hide) {
        PushMenuNoHide(DaredevilPopup.Get());
    } else {
        PushMenu(DaredevilPopup.Get());
    }
}

void NMenuManager::DisplaySantaPopup(bool hide) {
    if (hide) {
        PushMenuNoHide(SantaPopup.Get());
    } else {
        PushMenu(SantaPopup.Get());
    }
}

void NMenuManager::DisplayMonthlyPopup() {
    PushMenu(MonthlyPopup.Get());
}

void NMenuManager::DisplayMenuMysteryCard() {
    // Shop and character screen are hidden through their own Hide, with no PopMenu, so one that is
    // in the stack stays there and ShowUnderCard can bring it back when the card closes.
    if (::MenuShop* shop = MenuShop.Get()) {
        shop->Hide();
    }
    if (::MenuCharacterSelect* select = MenuCharacterSelect.Get()) {
        select->Hide();
    }
    PushMenu(MenuMysteryCard.Get());
}

void NMenuManager::DisplayMenuMysteryCard(bool gotSanta) {
    if (::MenuShop* shop = MenuShop.Get()) {
        shop->Hide();
    }
    if (::MenuCharacterSelect* select = MenuCharacterSelect.Get()) {
        select->Hide();
    }
    // With gotSanta the card waits unshown in the stack; without it this does the same as the
    // overload that takes no argument.
    if (gotSanta) {
        PushDontShowMenu(MenuMysteryCard.Get());
    } else {
        PushMenu(MenuMysteryCard.Get());
    }
}

// The reverse of the other popups' rule: true hides the visible screen.
void NMenuManager::DisplayMenuMysteryCardPopup(bool hide) {
    if (hide) {
        PushMenu(MenuMysteryCardPopup.Get());
    } else {
        PushMenuNoHide(MenuMysteryCardPopup.Get());
    }
}

void NMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType unlockedCharacterType) {
    // The character is set before the push, so the card already has it when it comes up.
    if (::MenuCardCharacterUnlock* card = MenuCardCharacterUnlock.Get()) {
        card->SetCharacter(unlockedCharacterType);
    }
    PushMenu(MenuCardCharacterUnlock.Get());
}

// Between events the stored tokens and claims belong to the last one: nothing to show.
void NMenuManager::ShowEventMenu() {
    if (!EventHandler::ActiveEvent()) {
        engine::Log::Warning("NMenuManager: ShowEventMenu() - no event is running");
        return;
    }
    PushMenu(MenuEvent.Get());
}

void NMenuManager::OpenResurrectionMenu() {
    PushMenu(MenuResurrection.Get());
}

// Both branches end with MenuDeath in the stack; gotMysteryBox decides only whether it is visible
// yet.
void NMenuManager::OnDeathMenuShow(bool gotMysteryBox) {
    PopMenu(false);
    if (gotMysteryBox) {
        PushDontShowMenu(MenuDeath.Get());
    } else {
        DisplayLevelEndMenu();
    }
}

// After a card closes, the shop or the character screen beneath it refreshes itself; their
// Show bypasses the overlays.
void NMenuManager::ShowUnderCard(IMenu* beneath, IMenu* popped) {
    ::MenuShop* shop = MenuShop.Get();
    ::MenuCharacterSelect* select = MenuCharacterSelect.Get();
    // With nothing beneath the card there is no screen to refresh.
    if (!beneath) {
        return;
    }
    // The null check on shop comes first, so a missing shop is not compared. What was popped does
    // not matter here, unlike for the character screen.
    if (shop && beneath == shop) {
        shop->Show();
    } else if (select && beneath == select && popped && popped != shop) {
        // Reached only when something other than the shop was popped. A shop closing over the
        // character screen, or a null popped, causes no Show here.
        select->Show();
    }
}
