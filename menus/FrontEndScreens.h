/*
 * Gives callers one include for the screen types, taking each class from its own header when the
 * preprocessor finds it and otherwise declaring an IMenu subclass of the same name. The choice is
 * made at compile time by __has_include, so code that uses a screen should rely only on what both
 * branches offer. The plain classes inherit showing, hiding and the back key from IMenu, and the
 * extra methods some of them declare have empty bodies.
 */
#pragma once
// The screens outside the run that the manager reaches, for the files that call into them. A
// screen whose header is not there yet reads as a plain screen that does nothing of its own.
#include "menus/IMenu.h"
#include "progression/Tokens.h"

#if __has_include("screens/MenuMain.h")
#include "screens/MenuMain.h"
#else
// Show and Hide still switch its Panel if one is set, and the back key falls to IMenu's handler.
class MenuMain : public IMenu {};
#endif
#if __has_include("screens/MenuMain2.h")
#include "screens/MenuMain2.h"
#else
class MenuMain2 : public IMenu {};
#endif
#if __has_include("screens/MenuDeath.h")
#include "screens/MenuDeath.h"
#else
class MenuDeath : public IMenu {
public:
    // Empty so that a call compiles in this branch too; no amount changes.
    void UpdateGemCoinAmount() {}
};
#endif
#if __has_include("screens/MenuHighScore.h")
#include "screens/MenuHighScore.h"
#else
class MenuHighScore : public IMenu {};
#endif
#if __has_include("screens/MenuMissionsComplete.h")
#include "screens/MenuMissionsComplete.h"
#else
class MenuMissionsComplete : public IMenu {
public:
    void SetBarExternal() {}
};
#endif
#if __has_include("screens/MenuMissions.h")
#include "screens/MenuMissions.h"
#else
class MenuMissions : public IMenu {
public:
    void UpdateCoinGem() {}
};
#endif
#if __has_include("screens/MenuDailyTask.h")
#include "screens/MenuDailyTask.h"
#else
class MenuDailyTask : public IMenu {};
#endif
#if __has_include("screens/MenuCharacterSelect.h")
#include "screens/MenuCharacterSelect.h"
#else
class MenuCharacterSelect : public IMenu {};
#endif
#if __has_include("screens/MenuCardCharacterUnlock.h")
#include "screens/MenuCardCharacterUnlock.h"
#else
class MenuCardCharacterUnlock : public IMenu {
public:
    // The parameter is unnamed because its value is dropped here.
    void SetCharacter(Tokens::TokenType /*type*/) {}
};
#endif
#if __has_include("screens/MenuMysteryCard.h")
#include "screens/MenuMysteryCard.h"
#else
class MenuMysteryCard : public IMenu {};
#endif
#if __has_include("screens/MenuMysteryCardPopup.h")
#include "screens/MenuMysteryCardPopup.h"
#else
class MenuMysteryCardPopup : public IMenu {};
#endif
#if __has_include("screens/MenuShop.h")
#include "screens/MenuShop.h"
#else
class MenuShop : public IMenu {
public:
    // Not virtual and not part of IMenu, so a caller needs a MenuShop, not an IMenu reference.
    void UpdateCoinGem() {}
};
#endif
#if __has_include("screens/MenuOptions.h")
#include "screens/MenuOptions.h"
#else
class MenuOptions : public IMenu {};
#endif
#if __has_include("screens/MenuDaredevilPopup.h")
#include "screens/MenuDaredevilPopup.h"
#else
class MenuDaredevilPopup : public IMenu {};
#endif
#if __has_include("screens/MenuSantaPopup.h")
#include "screens/MenuSantaPopup.h"
#else
class MenuSantaPopup : public IMenu {};
#endif
#if __has_include("screens/MenuMonthlyPopup.h")
#include "screens/MenuMonthlyPopup.h"
#else
class MenuMonthlyPopup : public IMenu {};
#endif
#if __has_include("screens/MenuFreeCoinGem.h")
#include "screens/MenuFreeCoinGem.h"
#else
class MenuFreeCoinGem : public IMenu {};
#endif
#if __has_include("screens/EventMenu.h")
#include "screens/EventMenu.h"
#else
class EventMenu : public IMenu {};
#endif
