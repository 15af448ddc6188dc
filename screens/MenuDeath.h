/*
 * Runs the death screen through two routines that Show starts: one slides the parts in and brings
 * up the run's figures, the other keeps checking which reward videos can be offered. Their handles
 * are kept so that a new showing can stop the earlier ones first. The run's figures come from
 * GameData and the displayed totals from PlayerData, which a payment updates before the labels are
 * rewritten. The animating flag guards the sliding exits, and separate flags and a time stamp
 * limit the coin videos.
 */
#pragma once
// The death screen, the last of a run's results: the run's rider on a small stage, the score,
// distance and coins counted up, the three active missions with a skip-for-coins button each,
// three reward videos, the run-end advert decision, and the ways home, to the riders and to the
// shop. Every way home ends the run and shows the hub beneath.
#include "engine/scene/Clock.h"
#include "engine/scene/Routine.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/ui/Button.h"
#include "engine/ui/ScrollArea.h"
#include "engine/ui/TextMesh.h"
#include "menus/IMenu.h"
#include "progression/MissionTabObject.h"

#include <array>
#include <cstdint>
#include <functional>
#include <string>

// Named here only through references and pointers, so a declaration is enough.
class BMXCharaceBikeManager;
class Mission;
class QLAdRenderer;

class MenuDeath : public IMenu {
public:
    // The house-advert panel of the screen.
    class HouseAdParts {
    public:
        engine::Ref<engine::SceneObject> AdHolder, CloseHolder;
        engine::Ref<QLAdRenderer> AdRenderer;
        engine::Ref<engine::Button> Close, AdClick;

        // Raises the manager's advert blocker along with the panel; CloseAd has to follow to lower
        // it.
        void Show();
        void CloseAd();
        void ClickAd();
    };

    static constexpr float TallyTimeFactor = 1.5f;
    static constexpr float TallyStartDelay = 0.4f;
    static constexpr float HighScoreHold = 0.6f;
    // Seconds between two checks of the reward buttons, so a video that becomes ready can take
    // that long to appear.
    static constexpr float AdButtonsRefresh = 5;
    // Seconds without an advert after which the next slot of the cycle is brought forward.
    static constexpr float QuietSpellSeconds = 115;
    // ProcessAds names the slots 2, 4, 6 and 0 directly, so this length cannot change without
    // them.
    static constexpr int32_t AdCycle = 8;
    // Both ends are inclusive. ChooseSecondVideo and AdButtonsPass make the same test with this
    // pair and must agree on the outcome.
    static constexpr int32_t DoubleCoinsFrom = 800;
    static constexpr int32_t DoubleCoinsTo = 1200;
    // Counted from the press on the button, not from the end of the video.
    static constexpr std::chrono::minutes ThousandCoinsLockOut{2};
    // The onboarding stage at which Show logs completion and then moves one stage on.
    static constexpr int32_t OnboardingBeforeDeath = 13;
    static constexpr float ModelScale = 0.7f;
    // Tells the shop which screen opened it.
    static constexpr const char* FromScreen = "Menu Death";
    static constexpr const char* AdButtonsRoutine = "UpdateAdButtons";

    // Scene-set.
    engine::Ref<engine::Button> PlayButton, HomeButton, CharactersButton, MissionsButton,
        ShopButton, CoinButton, GemButton, DoubleCoinButton, GemVideoButton, ThousandCoinsButton;
    engine::Ref<engine::Button> ConnectButton, ConnectButton2, ConnectButtonHiScore,
        ConnectButtonWeekly;
    engine::Ref<engine::Button> FreeStuffButton, LocalLeaderboardsButton, LeaderboardsButton,
        InviteFriends, WeeklyRewardsButton;
    engine::Ref<engine::TextMesh> ScoreValue, DistanceValue, CoinsValue, TotalCoins, TotalGems;
    engine::Ref<engine::TextMesh> TimeRemainingLabel, TimeRemainingLabel2;
    // The best score over the tally.
    engine::Ref<engine::TextMesh> BestValue;
    engine::Ref<engine::SceneObject> MainPanelParent, ButtonPanel, CharacterHolder;
    engine::Ref<engine::SceneObject> MissionsTab, LocalLeaderboardsTab, LeaderboardsTab;
    engine::Ref<engine::SceneObject> FacebookPanel, FacebookPanel2, ComingSoon, ComingSoon2;
    engine::Ref<engine::SceneObject> noIternetCoins, noIternetGems, noAdCoins, noAdGems;
    engine::Ref<engine::ScrollArea> ScoreScroll, WeeklyScoreScroll;
    std::array<MissionTabObject, 3> MissionTabs;
    // Held by value: the click handlers keep its address.
    HouseAdParts houseAd;
    engine::Ref<BMXCharaceBikeManager> CharacterBikeManager;

    engine::Ref<engine::SceneObject> playerObject, playerBikeObject;
    // Where the main panel starts and ends its slide, in local y; the buttons use the opposite
    // sign to come from the other side.
    int32_t mainPanelYOffset = 30;
    int32_t buttonPanelYOffset = -30;
    bool animating = false;
    // Set as soon as the double-coins video is asked for and cleared at each showing; while set,
    // the doubling offer and its placeholders stay hidden.
    bool hasCollectedAdReward = false;
    // Worked out again each frame from VideoResetTime, so a value written elsewhere lasts until
    // the next update.
    bool canClickThousand = true;
    // Holds a moment, not a length of time: the seconds since startup at which the cycle last
    // showed or forced an advert.
    float timeSinceLastAd = 0;
    // Position in the cycle: 1, 2 or 3 after the interstitial slots 2, 4 and 6, and 0 after the
    // house advert. ProcessAds works out the next slot from it.
    int32_t lastAdShown = 0;
    bool friendsSetUp = false;
    // The end of the 1000-coin video's lock-out; it lasts while the process lives.
    static inline engine::Clock::TimePoint VideoResetTime = engine::Clock::Now();

    void Show() override;
    void Hide() override;
    void OnBackButtonPressed() override;

    void UpdateGemCoinAmount();
    void HomeButtonOnClick();
    void PlayButtonOnClick();
    void CharactersButton_OnClick();
    void MissionTabOnClick();
    void LeaderboardsTabOnClick();
    void LocalLeaderboardsTabOnClick();
    void ShopButtonOnClick();
    void CoinsOnClick();
    void GemsOnClick();
    void ThousandCoinsOnClick();
    void DoubleCoinOnClick();
    void GemOnClick();
    void FreeStuffButtonOnClick();
    void MoreCoinsButtonOnClick();
    void FinishMissionAOnClick();
    void FinishMissionBOnClick();
    void FinishMissionCOnClick();
    void ConnectButtonOnClick();
    void HideFacebook();
    void Reset();
    void ResetWeekly();
    // Pays the run's coins again; the double-coins and the free-coins videos both end here.
    void DoubleCoinsVideoWatched();
    void FreeGemsVideoWatched();
    void ThousandCoinsVideoWatched();

    void ProcessAds();
    void IncrementAchievements();
    void UpdateAllMissionTabs();
    void UpdateMissionTabA();
    void UpdateMissionTabB();
    void UpdateMissionTabC();
    void SkipMission(Mission* _missionToSkip, int32_t _abc);
    void SkipMissionAfterPopup(Mission* _missionToSkip, int32_t _abc);
    static void MoveToLayer(engine::Transform& _root, int32_t _layer);
    void UpdateTimeTillResetText();
    // "00:01:05" for a time left.
    static std::string LockOutText(std::chrono::seconds left);

    engine::Routine AnimatedShow();
    engine::Routine AnimatedHide(std::function<void()> _finishAction);
    engine::Routine TallyScores();
    engine::Routine UpdateAdButtons();

protected:
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    void BindButtons();
    void ShowSocialPanels();
    void BuildRunModels();
    void ChooseSecondVideo();
    void WriteFinalValues();
    void WriteTotals();
    void AdButtonsPass();
    void UpdateMissionTab(int32_t slot);
    void FinishMission(int32_t slot);
    void PayCoins(int32_t amount);
    engine::Routine CountScore();
    engine::Routine HoldForBestScore();
    engine::Routine CountUp(engine::Ref<engine::TextMesh> text, int32_t total, bool isDistance,
                            bool withWallet);

    // Stopped by Hide, and by Show before a new one starts.
    engine::RoutineHandle adButtons_;
    engine::RoutineHandle show_;
};
