// The main road from launch: hub, run, pause, crash, revive, results and home again.
#include "app/DriveProbe.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "progression/EventHandler.h"
#include "progression/Mission.h"
#include "tests/mainroad/MainRoadFixture.h"

namespace mainroad_test {

namespace {

// The desktop's placeholder video counts down its reward for five seconds.
constexpr double kVideoSeconds = 5.5;
// From pressing resume until the run goes on. The tests look 0.2 s to either side of it.
constexpr double kCountdownSeconds = 2.1;
// The time the death screen is given before a test reads the coins or leaves it.
constexpr double kTallySeconds = 4;
constexpr double kQuietSpellSeconds = 116;

// Takes a new snapshot on every call, so the answer is that of the latest frame.
std::string GameState() {
    return curbstorm::DriveProbe::Take().gameState;
}

TEST_F(MainRoad, AFreshInstallPlaysFromLaunchToTheDeathScreenAndHomeWithoutAnError) {
    Open({.skipTutorial = false});
    EXPECT_TRUE(PlayerData::PlayedBefore()) << "the first-run menu handed over to the hub";
    Press("TapToPlay");
    FollowTutorial();
    RideUntilCrash();
    ASSERT_EQ(Top(), "MenuResurrection");
    // The button that pays with gems stays out of reach here, and the one pressed next revives
    // without a price.
    EXPECT_FALSE(Pressable("ButtonSaveMe")) << "a first crash is revived for free only";
    Press("ButtonTutorial");
    EXPECT_EQ(Top(), "MenuPlay");
    // The free revive is used up by now, so this crash is let go by skipping the offer.
    RideUntilCrash();
    ASSERT_EQ(Top(), "MenuResurrection");
    Press("TapToSkip");
    // A fresh install has no score to beat, so the high score screen comes before the death
    // screen.
    ASSERT_TRUE(Until([this] { return Top() == "MenuHighScore"; }, 2))
        << "the first score is the best yet; on top: " << Top();
    Press("TapToContinue");
    ASSERT_EQ(Top(), "MenuDeath");
    Seconds(kTallySeconds);
    EXPECT_TRUE(GameData::HasSeenDeathScreenThisRun);
    Press("HomeButton");
    ASSERT_TRUE(Until([this] { return Top() == "MenuMain2"; }, 2));
    EXPECT_EQ(GameState(), "MainMenu");
    // The whole stack is compared, since a screen left beneath the hub would not show in Top.
    EXPECT_EQ(Stack(), std::vector<std::string>{"MenuMain2"});
    Press("TapToPlay");
    EXPECT_EQ(GameState(), "Playing") << "and round again";
    // The message after the check is only built when the check fails, so front is not called on an
    // empty list.
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoad, PauseResumesThroughTheCountdown) {
    Open();
    Press("TapToPlay");
    // The pause button cannot be pressed at the very start of a run, so it gets 20 s instead of
    // the usual 10.
    Press("PauseButton", 20);
    ASSERT_TRUE(Until([] { return curbstorm::DriveProbe::ScreenAtRest("MenuPause"); }, 2));
    EXPECT_EQ(GameState(), "Pause");
    Press("ResumeButton");
    // The play screen is back on top at once, but the game state stays at "Pause" until the
    // countdown is over. The two must not be taken for each other.
    EXPECT_EQ(Top(), "MenuPlay");
    // 1.9 s in, the countdown still runs; the 0.4 s that follow make it 2.3 s, just past its end.
    Seconds(kCountdownSeconds - 0.2);
    EXPECT_EQ(GameState(), "Pause") << "3, 2, 1 first";
    Seconds(0.4);
    EXPECT_EQ(GameState(), "Playing");
    Run("key Escape");
    EXPECT_EQ(Top(), "MenuPause") << "the back key pauses too";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoad, PauseQuitsToTheHubOnlyOnceConfirmed) {
    Open();
    Press("TapToPlay");
    Press("PauseButton", 20);
    Press("HomeButton");
    // With no box open the optional is empty, and the comparison fails as it should.
    ASSERT_EQ(Box(), "MAIN MENU");
    // Saying no must leave the pause as it was, so that the same button can ask again.
    Press("ButtonNo");
    EXPECT_EQ(Top(), "MenuPause");
    Press("HomeButton");
    AnswerBox("ButtonYes");
    ASSERT_TRUE(Until([this] { return Top() == "MenuMain2"; }, 2));
    EXPECT_EQ(Stack(), std::vector<std::string>{"MenuMain2"});
    EXPECT_EQ(GameState(), "MainMenu");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoad, AGemReviveTakesItsPriceAndRidesOn) {
    // Fields not named keep their defaults, so the tutorial is skipped and adverts can be had.
    Open({.gems = 3});
    PlayUntilCrash();
    ASSERT_EQ(Top(), "MenuResurrection");
    Press("ButtonSaveMe");
    // The play screen has to be back before the next ride, as RideUntilCrash would otherwise stop
    // at the revive screen still on top.
    ASSERT_TRUE(Until([this] { return Top() == "MenuPlay"; }, 2));
    // The first revive costs one gem: 3 - 1 = 2.
    EXPECT_EQ(PlayerData::Gems(), 2);
    Seconds(1.5);
    EXPECT_EQ(GameState(), "Playing");
    RideUntilCrash();
    ASSERT_EQ(Top(), "MenuResurrection");
    EXPECT_TRUE(Shows("2")) << "the second revive of a run costs two gems";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoad, AVideoReviveRidesOnAtOnceAndTheVideoPlaysOverThePause) {
    // With no gems, the video is the only way on that this test can take.
    Open({.gems = 0});
    PlayUntilCrash();
    Press("ButtonVideo");
    EXPECT_EQ(PlayerData::Gems(), 0);
    ASSERT_TRUE(Until([this] { return Pressable("AdClose"); }, 2)) << "the video shows";
    // The order matters here: the run is revived first, and the video that opens over it then
    // pauses it.
    EXPECT_EQ(Top(), "MenuPause") << "the video took the focus from the revived run";
    // Longer than the five-second countdown, so that closing the video counts as having watched
    // it.
    Seconds(kVideoSeconds);
    Press("AdClose");
    ASSERT_TRUE(Until([this] { return Top() == "MenuPlay"; }, 2))
        << "a watched video closes the pause by itself";
    // The pause ends through the usual countdown even though nobody pressed resume, so 2.3 s are
    // needed.
    Seconds(kCountdownSeconds + 0.2);
    EXPECT_EQ(GameState(), "Playing");
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoad, TheBackKeyOverAFullScreenAdvertLeavesTheScreensBeneathAlone) {
    Open();
    // A best score that the run will not reach and a cleared mission flag keep the other two
    // results screens away, so that skipping the revive leads straight to the death screen.
    PlayerData::SetBestScore(1e8f);
    Mission::CompletedAMission = false;
    // After a quiet spell the first run's end brings an interstitial.
    Seconds(kQuietSpellSeconds);
    PlayUntilCrash();
    Press("TapToSkip");
    ASSERT_TRUE(Until([this] { return Pressable("AdClose"); }, 3)) << "the interstitial shows";
    Run("key Escape");
    // A second of frames gives a wrong reaction to the key time to show.
    Seconds(1);
    EXPECT_EQ(Top(), "MenuDeath");
    EXPECT_TRUE(Pressable("AdClose")) << "the advert is still there to be closed";
    Press("AdClose");
    Seconds(0.5);
    // The same key as before. With the advert gone it reaches the death screen and leads home.
    Run("key Escape");
    EXPECT_TRUE(Until([this] { return Top() == "MenuMain2"; }, 2)) << "now the key is the screen's";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Sent to the background after the tutorial, the game sets up its first timed event once; every
// later time it only pushes the next start on.
TEST_F(MainRoad, TheFirstTripToTheBackgroundAfterTheTutorialSetsUpTheFirstEvent) {
    Open();
    // What the test starts from: the game has not been to the background yet, and -1 means that no
    // event is current.
    ASSERT_TRUE(PlayerData::FirstOpen());
    ASSERT_EQ(EventHandler::CurrentEventID(), -1);
    Run("suspend");
    Run("resume");
    EXPECT_FALSE(PlayerData::FirstOpen());
    EXPECT_NE(EventHandler::CurrentEventID(), -1) << "the first event of the list is current";
    // Logged counts over the whole log since launch. That the number is still 1 after the second
    // trip shows that the event was not set up again.
    EXPECT_EQ(Logged("Setting Up FIRST event"), 1);
    EXPECT_EQ(Logged("Event Handler | On Event Close"), 0);
    Run("suspend");
    Run("resume");
    EXPECT_EQ(Logged("Setting Up FIRST event"), 1);
    EXPECT_EQ(Logged("Event Handler | On Event Close"), 1) << "later trips push the start on";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// Tab and the arrows walk the buttons that can be pressed, in reading order; Return presses.
TEST_F(MainRoad, TheKeyboardAloneAnswersABoxAndStartsARun) {
    Open();
    // On the hub the back key asks before it does anything, which gives the box this test answers.
    Run("key Escape");
    ASSERT_EQ(Box(), "ARE YOU SURE?");
    Run("key Tab");
    EXPECT_EQ(Focused(), "ButtonYes") << "the box covers everything else";
    Run("key Right");
    EXPECT_EQ(Focused(), "ButtonNo");
    // Return presses the focused "ButtonNo", so the hub must stay.
    Run("key Return");
    Seconds(0.5);
    EXPECT_FALSE(Box().has_value());
    EXPECT_EQ(Top(), "MenuMain2");
    // From nothing, back to the last button of the screen: the bottom row from its right end.
    for (const char* button : {"Daily", "Characters", "Shop", "TapToPlay"}) {
        // Each step goes one button back in reading order, and the fourth lands on the play button
        // that Return then presses.
        Run("key Up");
        EXPECT_EQ(Focused(), button);
    }
    Run("key Return");
    EXPECT_EQ(GameState(), "Playing");
    Run("key Tab");
    EXPECT_EQ(Focused(), "") << "no button of the run can be pressed before the pause button";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// The three results screens, each from a crash, each continued to the death screen and home.
struct Results {
    const char* name;
    // Whether the run is to beat the best score.
    bool bestScore;
    bool missionDone;
    // The screen that has to follow the skipped revive.
    const char* first;
    // The button that leads on from that screen, or null when it is the death screen already.
    const char* onward;
};

// GoogleTest finds this by its name and the argument's type, and prints the case's name instead of
// the bytes of the struct.
void PrintTo(const Results& results, std::ostream* out) {
    *out << results.name;
}

class MainRoadResults : public MainRoad, public ::testing::WithParamInterface<Results> {};

TEST_P(MainRoadResults, LeadToTheDeathScreenAndHome) {
    const Results& results = GetParam();
    Open();
    // Any score above zero beats a best of 0, while 1e8 is out of reach for the run.
    PlayerData::SetBestScore(results.bestScore ? 0.0f : 1e8f);
    Mission::CompletedAMission = false;
    Press("TapToPlay");
    if (results.missionDone) {
        // The first of the current missions is given its full progress during the run, so the
        // mission is done without playing for it.
        Mission& mission = Mission::OneStarMissions[static_cast<size_t>(Mission::CurrentMissionA)];
        mission.SetProgress(static_cast<float>(mission.Goal()));
    }
    RideUntilCrash();
    Press("TapToSkip");
    ASSERT_TRUE(Until([&] { return Top() == results.first; }, 2)) << "on top: " << Top();
    if (results.onward) {
        Press(results.onward);
        ASSERT_TRUE(Until([this] { return Top() == "MenuDeath"; }, 2));
    }
    Seconds(kTallySeconds);
    Press("HomeButton");
    ASSERT_TRUE(Until([this] { return Top() == "MenuMain2"; }, 2));
    EXPECT_TRUE(errors.empty()) << errors.front();
}

// In the last case both flags are set: the missions screen then comes in place of the high score's
// and goes on to the death screen. The names become the endings of the test names, so they must be
// unique and hold no spaces or dashes.
INSTANTIATE_TEST_SUITE_P(Screens, MainRoadResults,
                         ::testing::Values(Results{"Death", false, false, "MenuDeath", nullptr},
                                           Results{"HighScore", true, false, "MenuHighScore",
                                                   "TapToContinue"},
                                           Results{"MissionsComplete", true, true,
                                                   "MenuMissionsComplete", "ContinueButton"}),
                         [](const auto& info) { return std::string(info.param.name); });

// A rewarded video from the death screen, by how it ends.
class MainRoadVideo : public MainRoad {
protected:
    // Brings a run to the death screen with the other results screens kept away, then notes the
    // coins. They are read only after the tally's wait, so that a later difference comes from the
    // video alone.
    void ToDeathScreen(bool fill = true) {
        Open({.coins = 100, .advertFill = fill});
        PlayerData::SetBestScore(1e8f);
        Mission::CompletedAMission = false;
        PlayUntilCrash();
        Press("TapToSkip");
        ASSERT_TRUE(Until([this] { return Top() == "MenuDeath"; }, 2));
        Seconds(kTallySeconds);
        coins = PlayerData::Coins();
    }
    int coins = 0;
};

TEST_F(MainRoadVideo, WatchedToItsEndPays) {
    ToDeathScreen();
    Press("ThousandCoinsButton");
    Seconds(kVideoSeconds);
    Press("AdClose");
    // The reward is announced in a box, which is answered before the coins are compared.
    AnswerBox("ButtonOk");
    EXPECT_EQ(PlayerData::Coins(), coins + 1000);
    EXPECT_FALSE(Pressable("AdClose"));
    EXPECT_TRUE(Pressable("HomeButton")) << "the advert blocker is down";
    EXPECT_TRUE(errors.empty()) << errors.front();
}

TEST_F(MainRoadVideo, ClosedEarlyPaysNothingAndSaysSo) {
    ToDeathScreen();
    Press("ThousandCoinsButton");
    // One second is well short of the five, so the reward has not been earned.
    Seconds(1);
    Press("AdClose");
    ASSERT_TRUE(Until([this] { return Box().has_value(); }, 2));
    EXPECT_EQ(Box(), "AN ERROR OCCURED");
    Press("ButtonOk");
    EXPECT_EQ(PlayerData::Coins(), coins);
    EXPECT_TRUE(Pressable("HomeButton")) << "the advert blocker is down";
}

TEST_F(MainRoadVideo, UnavailableHidesTheButtonAndAnOfferFailsAfterItsWait) {
    ToDeathScreen(false);
    // With no advert to be had, the button that would start the video cannot be pressed. The coin
    // button still opens an offer, and its failure shows only after a wait.
    EXPECT_FALSE(Pressable("ThousandCoinsButton"));
    Press("CoinButton");
    AnswerBox("ButtonYes");
    // Waits for this very title, since the box of the offer itself has only just been answered.
    ASSERT_TRUE(Until([this] { return Box() == "AN ERROR OCCURED"; }, 6))
        << "the video cannot be had";
    Press("ButtonOk");
    EXPECT_EQ(PlayerData::Coins(), coins);
    EXPECT_TRUE(Pressable("HomeButton")) << "the advert blocker is down";
}

} // namespace

} // namespace mainroad_test
