#pragma once
// The social and free-currency screens' scene objects: the two connect popups, the free coins and
// gems screen, the one-time gem gift and the offer wall. Nothing in the game opens them.
class MenuFacebookPopup;
class MenuFacebookPopupMainMenu;
class MenuFreeCoinGem;
class MenuFreeGemsInfoPanel;
class MenuGetJar;

class SocialScreensLayout {
public:
    static MenuFacebookPopup& BuildFacebookPopup();
    static MenuFacebookPopupMainMenu& BuildFacebookPopupMainMenu();
    static MenuFreeCoinGem& BuildFreeCoinGem();
    static MenuFreeGemsInfoPanel& BuildFreeGemsInfoPanel();
    static MenuGetJar& BuildGetJar();
};
