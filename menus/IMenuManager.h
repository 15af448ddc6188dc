/*
 * Declares the screen operations as virtual methods with throwing bodies, not as pure virtuals. A
 * subclass therefore compiles without overriding them all, and a forgotten one shows up only when
 * it is called.
 */
#pragma once
// The abstract screen manager: the display operations every caller routes through. Each base
// operation raises NotImplementedError naming itself; NMenuManager overrides those the game has.
#include "engine/scene/Component.h"
#include "progression/Tokens.h"

#include <string>

class IMenuManager : public engine::Component {
public:
    virtual void PopMenu();
    virtual void DisplayMainMenu();
    virtual void DisplaySettingsMenu();
    virtual void DisplayMoreCoinsMenu();
    virtual void DisplayAchievementsMenu();
    virtual void DisplayDailyTaskMenu();
    virtual void DisplayLevelEndMenu();
    virtual void DisplayMissionsMenu();
    virtual void DisplayPauseMenu();
    virtual void DisplayPlayMenu();
    // GemPackOffer passes NMenuManager::gem and the name of the popup it sits on.
    virtual void DisplayShopMenu(int coinOrGem, const std::string& screenFrom);
    virtual void DisplayGetJarMenu();
    virtual void DisplayNotEnoughGemsMenu();
    virtual void HideNotEnoughGemsMenu();
    virtual void DisplayCharacterSelect();
    virtual void DisplayFreeCoinsGemsMenu();
    virtual void DisplayFriendsMenu();
    virtual void DisplayMissionCompleteMenu(bool gotMysteryBox);
    virtual void DisplayMenuHighScore(bool gotMysteryBox);
    virtual void DisplayDaredevilPopup(bool hide);
    virtual void DisplaySantaPopup(bool hide);
    virtual void DisplayMonthlyPopup();
    // Overriding just one of these two overloads in a subclass hides the other from calls made
    // through that subclass's type.
    virtual void DisplayMenuMysteryCard();
    virtual void DisplayMenuMysteryCard(bool gotSanta);
    virtual void DisplayMenuMysteryCardPopup(bool hide);
    virtual void DisplayMenuCardCharacterUnlock(Tokens::TokenType unlockedCharacterType);

protected:
    // Protected, so that the class is built only as the base of another.
    IMenuManager() = default;
};
