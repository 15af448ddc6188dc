// The death screen's showing and hiding, its run models, its totals and its ways out.
#include "screens/MenuDeath.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/animation/Animation.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"
#include "menus/NMenuManager.h"
#include "menus/NumberFormat.h"
#include "menus/RefSetters.h"
#include "player/HelmetControllerFootballer.h"
#include "progression/Achievements.h"
#include "progression/BMXCharaceBikeManager.h"
#include "progression/CharacterData.h"
#include "progression/HoverboardData.h"
#include "screens/ModelStage.h"
#include "screens/PlaySting.h"
#include "screens/RunRiderModels.h"
#include "screens/ScreenKit.h"
#include "services/QLAdMobManager.h"
#include "services/QLConsentManagement.h"
#include "services/QLFirebaseManager.h"
#include "services/QLGameCenter.h"
#include "services/QLGooglePlayInterface.h"

#include <fmt/format.h>

namespace {

using ref_setters::SetActive;
using ref_setters::SetText;

using engine::Vec3;

// Local position given to both Facebook connect buttons whenever their panels are shown.
constexpr Vec3 kConnectButtonAt{0.141f, -0.665f, -2.9f};

// Can be null, so callers test the result before using it.
NMenuManager* Manager() {
    return NMenuManager::Manager.Get();
}

// Skips a button the scene has not set. The handler keeps the raw menu pointer and nothing here
// unsubscribes, so the menu has to live as long as the button can be pressed.
void Bind(const engine::Ref<engine::Button>& button, MenuDeath* menu,
          void (MenuDeath::*handler)()) {
    if (engine::Button* b = button.Get()) {
        b->onClick.Subscribe([menu, handler] { (menu->*handler)(); });
    }
}

} // namespace

void MenuDeath::Awake() {
    // Registers only when the manager's slot is still empty, so a second instance does not
    // displace the first.
    if (NMenuManager* manager = ScreenKit::SceneManager(); manager && !manager->MenuDeath) {
        manager->MenuDeath = this;
    }
}

void MenuDeath::Start() {
    BindButtons();
    SetActive(ConnectButtonHiScore, false);
    SetActive(ConnectButtonWeekly, false);
    SetActive(ComingSoon, false);
    SetActive(ComingSoon2, false);
}

// PlayButton shares the home handler with HomeButton: both slide the screen out, end the game and
// pop the menu.
void MenuDeath::BindButtons() {
    Bind(PlayButton, this, &MenuDeath::HomeButtonOnClick);
    Bind(HomeButton, this, &MenuDeath::HomeButtonOnClick);
    Bind(CharactersButton, this, &MenuDeath::CharactersButton_OnClick);
    Bind(MissionsButton, this, &MenuDeath::MissionTabOnClick);
    Bind(ShopButton, this, &MenuDeath::ShopButtonOnClick);
    Bind(ThousandCoinsButton, this, &MenuDeath::ThousandCoinsOnClick);
    Bind(CoinButton, this, &MenuDeath::CoinsOnClick);
    Bind(GemButton, this, &MenuDeath::GemsOnClick);
    // Slots 0, 1 and 2 of MissionTabs belong to the handlers A, B and C, in that order.
    Bind(MissionTabs[0].SkipMissionButton, this, &MenuDeath::FinishMissionAOnClick);
    Bind(MissionTabs[1].SkipMissionButton, this, &MenuDeath::FinishMissionBOnClick);
    Bind(MissionTabs[2].SkipMissionButton, this, &MenuDeath::FinishMissionCOnClick);
    for (const auto* connect :
         {&ConnectButton, &ConnectButton2, &ConnectButtonHiScore, &ConnectButtonWeekly}) {
        Bind(*connect, this, &MenuDeath::ConnectButtonOnClick);
    }
    Bind(DoubleCoinButton, this, &MenuDeath::DoubleCoinOnClick);
    Bind(GemVideoButton, this, &MenuDeath::GemOnClick);
    // The handlers keep the address of the houseAd member, so it is valid just as long as this
    // menu.
    HouseAdParts* parts = &houseAd;
    if (engine::Button* close = houseAd.Close.Get()) {
        close->onClick.Subscribe([parts] { parts->CloseAd(); });
    }
    if (engine::Button* click = houseAd.AdClick.Get()) {
        click->onClick.Subscribe([parts] { parts->ClickAd(); });
    }
}

void MenuDeath::Show() {
    // Fires at stage 13 alone and moves the stage on to 14, so later showings do not log the event
    // again.
    if (PlayerData::OnboardingCompleted() == OnboardingBeforeDeath) {
        QLFirebaseManager::Analytics().LogEvent("onboarding", "value", "onboardingComplete");
        PlayerData::SetOnboardingCompleted(OnboardingBeforeDeath + 1);
    }
    if (QLConsentManagement::ShouldShowConsentForm()) {
        QLConsentManagement::ShowConsentForm();
    }
    hasCollectedAdReward = false;
    IMenu::Show();
    IncrementAchievements();
    ShowSocialPanels();
    BuildRunModels();
    // The texts are zeroed before AnimatedShow starts, since that routine then either counts them
    // up or writes the final values over them.
    SetText(ScoreValue, "0");
    SetText(CoinsValue, "0");
    SetText(DistanceValue, "0m");
    SetText(BestValue, NumberFormat::N0(PlayerData::BestScore()));
    // A tally cut short by leaving starts again with this showing, never twice at once.
    StopRoutine(show_);
    show_ = StartRoutine(AnimatedShow());
    if (engine::SceneObject* rider = playerObject.Get()) {
        rider->transform().SetLocalScale(Vec3(ModelScale));
    }
    UpdateAllMissionTabs();
    QLAdMobManager::Banner().Show();
    // JustRun is cleared after the first showing, so coming back to this screen from another one
    // neither counts a further run nor moves the advert cycle on.
    if (GameData::JustRun) {
        ProcessAds();
        GameData::JustRun = false;
    }
    // Has to come before the routine below: each pass of that routine touches just one of the two
    // buttons, the one that fits the run's coins, and relies on the other having been hidden here.
    ChooseSecondVideo();
    StopRoutine(adButtons_);
    adButtons_ = StartRoutine(UpdateAdButtons());
}

void MenuDeath::IncrementAchievements() {
    // The flag is taken down before the score is added, so showing the screen again does not
    // credit the same run twice.
    if (GameData::ScoreChanged) {
        GameData::ScoreChanged = false;
        Achievements::AddProgressToAchievements(AchievementType::ScorePoints,
                                                GameData::ScoreThisRun);
    }
}

// Ends in one of three states. Signed in to Facebook, no panel and no connect button of the lower
// pair is shown; with a present or past sign-in to Google Play or Game Center, the high-score and
// weekly connect buttons replace the Facebook panels; otherwise the panels stay with their own two
// buttons.
void MenuDeath::ShowSocialPanels() {
    SetActive(ConnectButtonHiScore, false);
    SetActive(ConnectButtonWeekly, false);
    if (PlayerData::SignedInToFacebook()) {
        SetActive(FacebookPanel, false);
        SetActive(FacebookPanel2, false);
        return;
    }
    SetActive(FacebookPanel, true);
    SetActive(FacebookPanel2, true);
    for (const auto* connect : {&ConnectButton, &ConnectButton2}) {
        if (engine::Button* button = connect->Get()) {
            // Needed because HideFacebook switches off the buttons themselves as well as the
            // panels, and a later showing would otherwise find them inactive.
            button->object().SetActive(true);
            button->transform().SetLocalPosition(kConnectButtonAt);
        }
    }
    if (QLGooglePlayInterface::IsSignedIn() || QLGooglePlayInterface::HasSignedIn() ||
        QLGameCenter::IsSignedIn() || QLGameCenter::HasSignedIn()) {
        HideFacebook();
        SetActive(ConnectButtonHiScore, true);
        SetActive(ConnectButtonWeekly, true);
    }
}

void MenuDeath::HideFacebook() {
    SetActive(FacebookPanel, false);
    SetActive(FacebookPanel2, false);
    SetActive(ConnectButton, false);
    SetActive(ConnectButton2, false);
}

// Without a rider the stage is left as it is and no showcase is played. The layer is set after the
// models are placed, so that it reaches the parts just added.
void MenuDeath::BuildRunModels() {
    engine::SceneObject* rider = RunRiderModels::Place(CharacterBikeManager.Get(), CharacterHolder,
                                                       0, playerObject, playerBikeObject);
    if (!rider) {
        return;
    }
    if (auto* hat = rider->GetComponentInChildren<HelmetControllerFootballer>(true);
        hat && hat->OptionalItemToDisable) {
        engine::Log::Info("HAT OFF");
        hat->OptionalItemToDisable->SetActive(false);
    }
    MoveToLayer(rider->transform(), ModelStage::Layer);
    RunRiderModels::PlayShowcase(*rider);
}

// Walks the whole tree, because a layer belongs to a single object and does not pass to its
// children.
void MenuDeath::MoveToLayer(engine::Transform& _root, int32_t _layer) {
    _root.object().SetLayer(_layer);
    for (engine::Transform* child : _root.Children()) {
        MoveToLayer(*child, _layer);
    }
}

void MenuDeath::UpdateGemCoinAmount() {
    WriteTotals();
}

// Reads PlayerData, not the spendable amounts in GameData, so a payment has to be stored there
// before this is called.
void MenuDeath::WriteTotals() {
    SetText(TotalCoins, NumberFormat::N0(PlayerData::Coins()));
    SetText(TotalGems, NumberFormat::N0(PlayerData::Gems()));
}

// Used when the run's tally has already been seen: the figures appear at once instead of being
// counted up.
void MenuDeath::WriteFinalValues() {
    SetText(ScoreValue, NumberFormat::N0(GameData::ScoreThisRun));
    SetText(DistanceValue, NumberFormat::N0(GameData::DistanceThisRun) + "m");
    SetText(CoinsValue, NumberFormat::N0(GameData::CoinsCollectedOnRun));
    WriteTotals();
}

// Switches both off and then exactly one on. Both bounds count as inside: 800 and 1200 coins offer
// the doubling, 799 and 1201 the gems.
void MenuDeath::ChooseSecondVideo() {
    SetActive(GemVideoButton, false);
    SetActive(DoubleCoinButton, false);
    const int32_t coins = GameData::CoinsCollectedOnRun;
    if (coins >= DoubleCoinsFrom && coins <= DoubleCoinsTo) {
        SetActive(DoubleCoinButton, true);
    } else {
        SetActive(GemVideoButton, true);
    }
}

void MenuDeath::Hide() {
    QLAdMobManager::Banner().Hide();
    IMenu::Hide();
    // Without this the endless button check would go on waking every five seconds behind other
    // screens.
    StopRoutine(adButtons_);
}

void MenuDeath::Update() {
    UpdateTimeTillResetText();
}

// Sliding in and out.

engine::Routine MenuDeath::AnimatedShow() {
    animating = true;
    // The main panel starts at y 30 and the buttons at y -30, so they meet from opposite sides.
    // Each object's z is read first and carried through to keep its depth, while x is set to 0.
    for (const auto& [part, offset] :
         {std::pair{&MainPanelParent, mainPanelYOffset}, {&ButtonPanel, buttonPanelYOffset}}) {
        if (engine::SceneObject* o = part->Get()) {
            const float z = o->transform().LocalPosition().z;
            o->transform().SetLocalPosition(Vec3(0, static_cast<float>(offset), z));
            QLUtility::TweenPositionEaseInOut(*o, TweenPosTime, Vec3(0, 0, z));
        }
    }
    animating = false;
    // The count-up belongs to the first look at a run's results; a return to the screen goes
    // straight to the final figures.
    if (!GameData::HasSeenDeathScreenThisRun) {
        co_await TallyScores();
    } else {
        WriteFinalValues();
    }
}

// Slides both parts back to their offsets, then runs the finishing action. Handlers that test
// animating ignore presses meanwhile, so a second tap cannot start a second exit.
engine::Routine MenuDeath::AnimatedHide(std::function<void()> _finishAction) {
    animating = true;
    // Also lifts the advert blocker, which would otherwise stay up over the next screen.
    houseAd.CloseAd();
    for (const auto& [part, offset] :
         {std::pair{&MainPanelParent, mainPanelYOffset}, {&ButtonPanel, buttonPanelYOffset}}) {
        if (engine::SceneObject* o = part->Get()) {
            const float z = o->transform().LocalPosition().z;
            QLUtility::TweenPositionEaseInOut(*o, TweenPosTime,
                                              Vec3(0, static_cast<float>(offset), z));
        }
    }
    // The same time as the tweens, so the screen changes only once the parts have moved out.
    co_await engine::WaitForSeconds(TweenPosTime);
    if (_finishAction) {
        // Runs while animating is still set, so presses made during the change of screen are
        // ignored too.
        _finishAction();
    }
    animating = false;
}

// Ways out.

void MenuDeath::OnBackButtonPressed() {
    HomeButtonOnClick();
}

void MenuDeath::HomeButtonOnClick() {
    if (animating) {
        return;
    }
    GameAudioController::PlayMenuBack();
    // The action captures nothing and looks the manager up again after the slide, since it may
    // have gone by then.
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->EndGame();
            manager->PopMenu();
        }
    }));
}

void MenuDeath::PlayButtonOnClick() {
    if (animating) {
        return;
    }
    PlayRunSting();
    // Pops this menu before restarting, then displays the play menu.
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->PopMenu(false);
            manager->RestartGame();
            manager->DisplayPlayMenu();
        }
    }));
}

void MenuDeath::CharactersButton_OnClick() {
    if (animating) {
        return;
    }
    // Puts the backed-up rider and board back as the selection, with costume 0. Despite their
    // names, the two SetBackUp calls are used here for the values they return.
    PlayerData::SetCharacterSelected(PlayerData::SetBackUpSkin());
    PlayerData::SetCharacterCostumeSelected(0);
    PlayerData::SetBikeSelected(PlayerData::SetBackUpBoard());
    GameData::CurrentBikeCostume = 0;
    // Looks up the selection written just above, so the order matters. An id without data leaves
    // the stored selection in place and skips applying it.
    if (const CharacterData* rider = CharacterData::GetDataForID(PlayerData::CharacterSelected())) {
        rider->SetAsSelected(0, false);
    }
    if (const HoverboardData* board = HoverboardData::GetDataForID(PlayerData::BikeSelected())) {
        board->SetAsSelected(false);
    }
    // Goes on to the character screen without calling EndGame or PopMenu, unlike the way home.
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayCharacterSelect();
        }
    }));
    GameAudioController::PlayMenuForward();
}

// Each of the three tab handlers sets all three tabs, so one stays visible whichever was open
// before.
void MenuDeath::MissionTabOnClick() {
    SetActive(MissionsTab, true);
    SetActive(LocalLeaderboardsTab, false);
    SetActive(LeaderboardsTab, false);
}

void MenuDeath::LeaderboardsTabOnClick() {
    SetActive(MissionsTab, false);
    SetActive(LocalLeaderboardsTab, false);
    SetActive(LeaderboardsTab, true);
}

void MenuDeath::LocalLeaderboardsTabOnClick() {
    SetActive(MissionsTab, false);
    SetActive(LocalLeaderboardsTab, true);
    SetActive(LeaderboardsTab, false);
}

// The three shop handlers open the shop at once, without the slide or the animating test, and
// differ only in the section they ask for.
void MenuDeath::ShopButtonOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::neither, FromScreen);
    }
}

void MenuDeath::CoinsOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::coin, FromScreen);
    }
}

void MenuDeath::GemsOnClick() {
    if (NMenuManager* manager = Manager()) {
        manager->DisplayShopMenu(NMenuManager::gem, FromScreen);
    }
}

void MenuDeath::MoreCoinsButtonOnClick() {
    if (animating) {
        return;
    }
    GameAudioController::PlayMenuForward();
    StartRoutine(AnimatedHide([] {
        if (NMenuManager* manager = Manager()) {
            manager->DisplayGetJarMenu();
        }
    }));
}

void MenuDeath::ConnectButtonOnClick() {
    QLFirebaseManager::Analytics().LogEvent("Facebook", "Login", "Death Screen");
}

// Clears friendsSetUp even when there is no scroll area; ResetWeekly rewinds its own list and
// leaves that flag alone.
void MenuDeath::Reset() {
    if (engine::ScrollArea* scroll = ScoreScroll.Get()) {
        scroll->SetValue(0);
    }
    engine::Log::Info("NODE RESET FRIENDS");
    friendsSetUp = false;
}

void MenuDeath::ResetWeekly() {
    if (engine::ScrollArea* scroll = WeeklyScoreScroll.Get()) {
        scroll->SetValue(0);
    }
}
