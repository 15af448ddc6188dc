#pragma once
// The one screen manager of the game scene, reached through Manager by every subsystem. It keeps
// the stack of screens (the top is in front), routes the named display operations, sends the
// back key (Escape or P) to the top screen, opens the pause screen when the app loses focus
// during a run, and switches the shared overlays from each screen's flags. Its game operations
// start, restart, resume and end runs, forward the rider's updates to the heads-up display, play
// the white revive flash, pay out the rewarded videos the screens offer and take coins.
//
//     NMenuManager::Manager->PlayGame();                 // a play button
//     NMenuManager::Manager->PushMenuNoHide(popup);      // laid over the visible screen
//     NMenuManager::Manager->PopMenu();                  // the screen beneath shows again
//     NMenuManager::SetAdvertBlockerActive(true);        // safe without a manager
#include "engine/scene/Component.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "menus/IMenuManager.h"

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace engine {
class Sprite;
}

class IMenu;
enum class PlayerState : int32_t;
// The screens the display operations reach.
class MenuPlay;
class MenuPause;
class MenuResurrection;
class MenuNotEnoughGems;
class MenuDailyTask;
class MenuDeath;
class MenuMain;
class MenuMain2;
class MenuCharacterSelect;
class MenuMissions;
class MenuShop;
class MenuFreeCoinGem;
class MenuMysteryCard;
class MenuMysteryCardPopup;
class MenuCardCharacterUnlock;
class MenuHighScore;
class MenuOptions;
class MenuDaredevilPopup;
class MenuSantaPopup;
class MenuMonthlyPopup;
class MenuMissionsComplete;
class EventMenu;

class NMenuManager : public IMenuManager {
public:
    enum class PurchaseResult : int32_t {
        HAS_ENOUGH_GOLD = 0,
        HAS_ENOUGH_GEMS = 1,
        NO_CURRENCY = 2
    };

    // Values of DisplayShopMenu's coinOrGem.
    static constexpr int32_t coin = 2;
    static constexpr int32_t gem = 1;
    static constexpr int32_t neither = 0;
    static constexpr float WhiteBackFadeSeconds = 0.2f;

    static inline engine::Ref<NMenuManager> Manager;
    // A development build's notice at launch; scripted play turns it off, so that a script
    // meets the same screens on every build.
    static inline bool DevelopmentNotice = true;

    // The stack, bottom first; the last entry is the screen in front.
    std::vector<engine::Ref<IMenu>> MenuStack;
    bool paused = false;

    // Scene-set screens.
    engine::Ref<::MenuDailyTask> MenuDailyTask;
    engine::Ref<::MenuDeath> MenuDeath;
    engine::Ref<::MenuMain> MenuMain;
    engine::Ref<::MenuMain2> MenuMain2;
    engine::Ref<::MenuCharacterSelect> MenuCharacterSelect;
    engine::Ref<::MenuNotEnoughGems> MenuNotEnoughGems;
    engine::Ref<::MenuMissions> MenuMissions;
    engine::Ref<::MenuPause> MenuPause;
    engine::Ref<::MenuPlay> MenuPlay;
    engine::Ref<::MenuShop> MenuShop;
    engine::Ref<::MenuResurrection> MenuResurrection;
    engine::Ref<::MenuFreeCoinGem> MenuFreeCoinGem;
    engine::Ref<::MenuMysteryCard> MenuMysteryCard;
    engine::Ref<::MenuMysteryCardPopup> MenuMysteryCardPopup;
    engine::Ref<::MenuCardCharacterUnlock> MenuCardCharacterUnlock;
    engine::Ref<::MenuHighScore> MenuHighScore;
    engine::Ref<MenuOptions> MenuSettings;
    engine::Ref<MenuDaredevilPopup> DaredevilPopup;
    engine::Ref<MenuSantaPopup> SantaPopup;
    engine::Ref<MenuMonthlyPopup> MonthlyPopup;
    engine::Ref<MenuMissionsComplete> MissionComplete;
    engine::Ref<EventMenu> MenuEvent;

    // Scene-set overlays.
    engine::Ref<engine::SceneObject> ShadowBackgroundObject;
    engine::Ref<engine::SceneObject> PaintSplat;
    engine::Ref<engine::Sprite> PaintSplatTop;
    engine::Ref<engine::Sprite> PaintSplatBottom;
    engine::Ref<engine::SceneObject> ResurrectionWhiteBack;
    engine::Ref<engine::SceneObject> advertBlocker;
    engine::Ref<engine::SceneObject> genericBlocker;
    engine::Ref<engine::SceneObject> bannerAdLabel;

    std::string fromScreen;
    engine::EndOfFrame waitForEndFrame;

    // The stack.
    void PushMenu(IMenu* menu);
    void PushMenuNoHide(IMenu* menu);
    void PushDontShowMenu(IMenu* menu);
    void PopMenu(bool showNextMenu);
    void ShowMenu(IMenu* menu);
    engine::Routine ShowMenuAfterSeconds(engine::Ref<IMenu> menu, float seconds);
    void ClearToMainMenu();
    void CheckShop();
    // The screen in front, or null.
    IMenu* TopMenu() const;
    // The class names of the stack, bottom first, for tools.
    std::vector<std::string> StackNames() const;

    // Display operations.
    void PopMenu() override;
    void DisplayMainMenu() override;
    void DisplaySettingsMenu() override;
    void DisplayMoreCoinsMenu() override {}
    void DisplayDailyTaskMenu() override;
    void DisplayLevelEndMenu() override;
    void DisplayMissionsMenu() override;
    void DisplayPauseMenu() override;
    void DisplayPlayMenu() override;
    void DisplayShopMenu(int coinOrGem, const std::string& screenFrom) override;
    void DisplayNotEnoughGemsMenu() override;
    void HideNotEnoughGemsMenu() override;
    void DisplayCharacterSelect() override;
    void DisplayFreeCoinsGemsMenu() override;
    void DisplayFriendsMenu() override {}
    void DisplayMissionCompleteMenu(bool gotMysteryBox) override;
    void DisplayMenuHighScore(bool gotMysteryBox) override;
    void DisplayDaredevilPopup(bool hide) override;
    void DisplaySantaPopup(bool hide) override;
    void DisplayMonthlyPopup() override;
    void DisplayMenuMysteryCard() override;
    void DisplayMenuMysteryCard(bool gotSanta) override;
    void DisplayMenuMysteryCardPopup(bool hide) override;
    void DisplayMenuCardCharacterUnlock(Tokens::TokenType unlockedCharacterType) override;
    void ShowEventMenu();
    void OpenResurrectionMenu();
    void OnDeathMenuShow(bool gotMysteryBox);
    void AlertToMoreCoinsScreen() { DisplayMoreCoinsMenu(); }

    // Runs.
    void PlayGame();
    void RestartGame();
    void EndGame();
    void ResumeGame();
    void SetPlayResumeCountdown();
    void LoadGameData();
    void SaveGameData();

    // The heads-up display's forwarders; each does nothing without the display.
    void ResetPlay();
    void SendNotification(const std::string& title, const std::string& message);
    void SendLetterNotification();
    void OnHideStartingConsumables();
    void OnDeathOccurred();
    void UpdateCoinDisplay();
    void UpdateEventCoinDisplay();
    void UpdateMultiplier();
    void UpdateGliderDisplay(PlayerState state, float timeRemaining);
    void ShowGliderDisplay();
    void HideGliderMeter();
    void ShowTapGlider();
    void HideTapGlider();
    void ShowTiltGlider();
    void HiderTiltGlider();
    void ShowDeathRocketTilt();
    void HideDeathRocketTilt();
    void TapGlider(PlayerState state);
    ::MenuPlay* GetMenuPlay() const;

    // The revive.
    void OnResurrectionUsed();
    void OpenResurrectionWhiteBack();
    void CloseResurrectionWhiteBack();
    void HideResurrectionWhiteBack();
    // Fades the alpha of the object's sprite, on game time that stands still while paused; a
    // fade cut short by the end of the run hides the object.
    engine::Routine TweenAlpha(engine::Ref<engine::SceneObject> object, float startAlpha,
                               float endAlpha, float seconds, std::function<void()> onComplete);

    // Rewards and purchases.
    void FreeGemsVideoWatched();
    void FreeCoinsVideoWatched();
    PurchaseResult CanSpendAmountAndPurchase(int32_t coins);
    PurchaseResult CanSpendGemAmountAndPurchase(int32_t gems);
    void OnShowDynamicAdvert() {}
    void OnDestroyDynamicAdvert() {}
    void SetBannerAdLable(bool active);

    // The adverts' creation once consent allows them; a later call only passes the consent on.
    static void CreateAdverts();

    // What the advert and review services switch; each does nothing without a manager.
    static void SetAdvertBlockerActive(bool active);
    static void SetGenericBlockerActive(bool active);
    static void SetBannerLabelActive(bool active);
    // From a full-screen advert's opening to its closing; the back key is the advert's then.
    static void SetFullscreenAdvertShowing(bool showing);

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
    void OnDestroy() override;
    void OnApplicationFocus(bool focused) override;

private:
    // Screens the scene left unset are taken from the scene by their class.
    void FindScreens();
    void SizePaintSplat();
    void QueueDebugNotice();
    void OfferVideo(int32_t coinOrGem, const std::string& screenFrom);
    void RefreshWallets(const std::vector<std::string>& order);
    void Push(IMenu* menu, bool hideTop, bool show);
    void ShowUnderCard(IMenu* beneath, IMenu* popped);
    static void SetOverlay(const engine::Ref<engine::SceneObject>& overlay, bool active);
    bool NotEnoughGemsShowing() const;
    bool ResurrectionShowing() const;

    static inline bool fullscreenAdvertShowing_ = false;
};
