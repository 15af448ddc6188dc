/*
 * Makes each base display operation throw an error that carries the operation's name. The bodies
 * pass a literal to one of two helpers, which build the text and throw, so control does not return
 * to the caller. An operation works only where a subclass overrides it.
 */
#include "menus/IMenuManager.h"

#include "menus/NotImplementedError.h"

namespace {

// "IMenuManager: " + name + " Not Implemented".
[[noreturn]] void Missing(const char* name) {
    // The std::string comes first so that + joins text; two char pointers cannot be added.
    throw NotImplementedError(std::string("IMenuManager: ") + name + " Not Implemented");
}

// The later operations spell the class "IMenuManger" in their texts.
[[noreturn]] void MissingLate(const char* name) {
    // Same error type as Missing, so a handler that catches by type sees no difference; only a
    // match on the text does.
    throw NotImplementedError(std::string("IMenuManger: ") + name + " Not Implemented");
}

} // namespace

void IMenuManager::PopMenu() {
    Missing("PopMenu");
}

void IMenuManager::DisplayMainMenu() {
    Missing("DisplayMainMenu");
}

void IMenuManager::DisplaySettingsMenu() {
    // The text names DisplayOptionsMenu, not this method, so search for that when tracing the
    // error.
    Missing("DisplayOptionsMenu");
}

void IMenuManager::DisplayMoreCoinsMenu() {
    Missing("DisplayMoreCoinsMenu");
}

void IMenuManager::DisplayAchievementsMenu() {
    Missing("DisplayAchievementsMenu");
}

void IMenuManager::DisplayDailyTaskMenu() {
    Missing("DisplayDailyTaskMenu");
}

void IMenuManager::DisplayLevelEndMenu() {
    Missing("DisplayLevelEndMenu");
}

void IMenuManager::DisplayMissionsMenu() {
    Missing("DisplayMissionsMenu");
}

void IMenuManager::DisplayPauseMenu() {
    Missing("DisplayPauseMenu");
}

void IMenuManager::DisplayPlayMenu() {
    Missing("DisplayPlayMenu");
}

// Both arguments are ignored, and the error does not report them.
void IMenuManager::DisplayShopMenu(int /*coinOrGem*/, const std::string& /*screenFrom*/) {
    Missing("DisplayShopMenu");
}

void IMenuManager::DisplayGetJarMenu() {
    Missing("DisplayGetJarMenu");
}

void IMenuManager::DisplayNotEnoughGemsMenu() {
    // The text leaves off the "Menu" ending of the method's name, as the hide operation below
    // does.
    Missing("DisplayNotEnoughGems");
}

void IMenuManager::HideNotEnoughGemsMenu() {
    Missing("HideNotEnoughGems");
}

void IMenuManager::DisplayCharacterSelect() {
    // Reported without the "Display" prefix, as is the free coins and gems operation.
    Missing("CharacterSelect");
}

void IMenuManager::DisplayFreeCoinsGemsMenu() {
    Missing("FreeCoinsGems");
}

void IMenuManager::DisplayFriendsMenu() {
    Missing("DisplayFriendsMenu");
}

void IMenuManager::DisplayMissionCompleteMenu(bool /*gotMysteryBox*/) {
    Missing("DisplayMissionCompleteMenu");
}

void IMenuManager::DisplayMenuHighScore(bool /*gotMysteryBox*/) {
    Missing("DisplayMenuHighScore");
}

void IMenuManager::DisplayDaredevilPopup(bool /*hide*/) {
    Missing("DisplayDaredevilPopup");
}

void IMenuManager::DisplaySantaPopup(bool /*hide*/) {
    Missing("DisplaySantaPopup");
}

void IMenuManager::DisplayMonthlyPopup() {
    MissingLate("DisplayMonthlyPopup");
}

void IMenuManager::DisplayMenuMysteryCard() {
    MissingLate("DisplayMenuMysteryCard");
}

// Gives the same text as the overload without a parameter, so the message alone does not tell
// which was called.
void IMenuManager::DisplayMenuMysteryCard(bool /*gotSanta*/) {
    MissingLate("DisplayMenuMysteryCard");
}

void IMenuManager::DisplayMenuMysteryCardPopup(bool /*hide*/) {
    MissingLate("DisplayMenuMysteryCardPopup");
}

void IMenuManager::DisplayMenuCardCharacterUnlock(Tokens::TokenType /*unlockedCharacterType*/) {
    MissingLate("DisplayMenuCardCharacterUnlock");
}
