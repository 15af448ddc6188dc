// The advertising facade over the desktop's placeholder adverts, as the screens use it.
#include "PlatformFixture.h"
#include "engine/scene/Time.h"
#include "engine/ui/UiControls.h"
#include "services/QLFirebaseManager.h"
#include "services/QLRemoteConfigData.h"
#include "services/QLTenjinManager.h"
#include "standins/AdvertOverlay.h"
#include "standins/DesktopAdverts.h"
#include "standins/DesktopReachability.h"

using namespace services_test;

namespace {

// Counts rather than flags, so that a second answer to the same request is seen.
struct Answers {
    int completes = 0;
    int fails = 0;
};

// Both callbacks share ownership of the counts, because they can run many frames after this
// function has returned. The caller reads the same object to see the answers so far.
std::shared_ptr<Answers> ShowVideo(const std::string& placement = "Resurrection") {
    auto answers = std::make_shared<Answers>();
    QLAdMobManager::Rewarded().Show(
        placement, [answers] { ++answers->completes; }, [answers] { ++answers->fails; });
    return answers;
}

// Finds the button by its control name, so the check fails when no advert with a close button is
// up.
void PressClose() {
    ASSERT_TRUE(engine::UiControls::Press(AdvertOverlayLayout::kCloseName));
}

// One way a rewarded video can go: the conditions set up beforehand, the player's part in it, and
// the answers and focus changes expected at the end.
struct VideoCase {
    const char* name;
    bool fill;
    bool online;
    // Whether the adverts are created and given three seconds to load before the video is asked
    // for.
    bool create;
    // What happens once the video has been asked for, with its answers so far.
    void (*watch)(const Answers& answers);
    int completes;
    int fails;
    // The focus changes the game should hear: lost when the video opens, regained when it closes.
    // Empty where no video ever opens.
    std::vector<bool> focus;
};

// Looks half a second before the countdown ends, then runs one second more, which ends half a
// second after it. Only then is the video closed, so the reward is due.
void WatchToTheEnd(const Answers& answers) {
    RunSeconds(AdvertOverlay::kRewardSeconds - 0.5);
    EXPECT_EQ(answers.completes, 0) << "paid before the countdown ended";
    EXPECT_EQ(engine::Time::TimeScale(), 0.0f) << "game time runs behind the video";
    RunSeconds(1);
    PressClose();
    RunSeconds(1);
}

// Two seconds in, the countdown is still running, so the close has to be answered as a failure and
// not as a reward.
void CloseEarly(const Answers& /*answers*/) {
    RunSeconds(2);
    PressClose();
    RunSeconds(1);
}

// Not ready and no load coming: the answer waits the full four seconds, no more.
void WaitForTheFailure(const Answers& answers) {
    // The first wait ends half a second before the limit and the second takes the total to 4.5
    // seconds, past it, by when the one failure must have come.
    RunSeconds(3.5);
    EXPECT_EQ(answers.fails, 0) << "failed before the four seconds were up";
    RunSeconds(1);
}

// The last row keeps fill on, so its failure comes from being offline with no adverts created. It
// also keeps the error check active, which is made only for rows with fill.
const VideoCase kVideoCases[] = {
    {"watched", true, true, true, WatchToTheEnd, 1, 0, {false, true}},
    {"closed early", true, true, true, CloseEarly, 0, 1, {false, true}},
    {"failed to load", false, true, true, WaitForTheFailure, 0, 1, {}},
    {"offline before any advert", true, false, false, WaitForTheFailure, 0, 1, {}},
};

} // namespace

TEST(Adverts, EveryVideoOutcomeGetsExactlyOneAnswerAndLowersTheBlocker) {
    for (const VideoCase& c : kVideoCases) {
        SCOPED_TRACE(c.name);
        TempFolder folder;
        Launch(folder.path(), [&] {
            StartPlatform(folder.path());
            // Set before CreateAdverts, because the load that follows from it is what this setting
            // decides.
            DesktopPlatformServices::Adverts()->SetFill(c.fill);
            DesktopPlatformServices::Reachability()->SetOnline(c.online);
            const uint64_t errorsBefore = engine::Log::ErrorCount();
            // The recorders are attached before the video is asked for; attached later, they could
            // miss the blocker going up or the focus being lost.
            const auto blocker = RecordBlocker();
            FocusRecorder& focus = RecordFocus();
            if (c.create) {
                GameAdverts::CreateAdverts();
                RunSeconds(3);
            }
            const auto answers = ShowVideo();
            c.watch(*answers);
            // Leaves time for a stray second answer to arrive, so that the exact counts below
            // would catch it.
            RunSeconds(2);
            EXPECT_EQ(answers->completes, c.completes);
            EXPECT_EQ(answers->fails, c.fails);
            // Raised once and lowered once whatever the outcome. A missing false would mean that
            // the blocker stayed up after the answer.
            EXPECT_EQ(*blocker, (std::vector<bool>{true, false}));
            EXPECT_EQ(focus.heard, c.focus);
            EXPECT_EQ(engine::Time::TimeScale(), 1.0f);
            EXPECT_FALSE(QLAdMobManager::Rewarded().Pending());
            // A refused load may log errors, so the count has to stand still only where adverts
            // can be filled.
            if (c.fill) {
                EXPECT_EQ(engine::Log::ErrorCount(), errorsBefore);
            }
        });
    }
}

// A platform that lets the game run on behind an open video: the watchdog answers, and the
// reward that still comes later is not a second answer.
TEST(Adverts, AVideoLeftOpenWhileTheGameRunsFailsOnceAndIsNotPaidLater) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        const auto blocker = RecordBlocker();
        CreateAdvertsAndWait();
        const auto answers = ShowVideo();
        RunSeconds(0.2);
        ASSERT_TRUE(QLAdMobManager::Rewarded().AdvertOpen());
        // An open video holds the time scale at 0, as WatchToTheEnd checks. Setting it here makes
        // game time run on underneath.
        engine::Time::SetTimeScale(2);
        RunSeconds(3);
        EXPECT_EQ(answers->fails, 1);
        // Takes the video past its countdown however much was left, so the close below comes with
        // the reward earned, after the failure has already been given.
        RunSeconds(AdvertOverlay::kRewardSeconds);
        PressClose();
        RunSeconds(1);
        EXPECT_EQ(answers->completes, 0);
        EXPECT_EQ(answers->fails, 1);
        EXPECT_EQ(*blocker, (std::vector<bool>{true, false}));
    });
}

TEST(Adverts, ANewRequestAnswersTheOneStillWaiting) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        DesktopPlatformServices::Adverts()->SetFill(false);
        const auto blocker = RecordBlocker();
        GameAdverts::CreateAdverts();
        RunSeconds(3);
        const auto first = ShowVideo("FreeGems");
        RunSeconds(1);
        // Asked for one second into the first request's wait. The first is answered during this
        // call: its failure is checked before another frame runs.
        const auto second = ShowVideo("FreeCoins");
        EXPECT_EQ(first->fails, 1);
        RunSeconds(5);
        EXPECT_EQ(second->fails, 1);
        // The first failure is the only one of these three that may count: 1 + 0 + 0. A late extra
        // answer to the first request would make it 2.
        EXPECT_EQ(first->fails + first->completes + second->completes, 1);
        // The pairs do not overlap: the first request lowers the blocker before the second raises
        // it again.
        EXPECT_EQ(*blocker, (std::vector<bool>{true, false, true, false}));
    });
}

TEST(Adverts, CreatingTwiceOnlyPassesTheConsentOnAndImpressionsReachAnalytics) {
    TempFolder folder;
    // Both ids carry the marker K3Y, so the last check can search the whole journal for it and
    // show that ids from the settings are not written there.
    folder.Write("settings.json", R"({"AdMobSettings": {"useTestAds": false,
        "interstitialKeyAndroid": "K3Y-store-unit", "appIdAndroid": "K3Y-app"}})");
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        // Both receivers of an impression are created before an advert is shown; the end of the
        // test looks for it in the attribution lines and in the analytics lines.
        QLFirebaseManager::Create(QLRemoteConfigData::Instance());
        QLTenjinManager::Create();
        DesktopAdverts& adverts = *DesktopPlatformServices::Adverts();
        EXPECT_EQ(QLAdMobManager::CreationStatus(), QLAdMobCreationStatus::NotCreated);
        CreateAdvertsAndWait();
        EXPECT_EQ(adverts.RequestConfigCount(), 1);
        EXPECT_EQ(adverts.ConsentCount(), 4) << "one consent for each mediation network";
        // Attached between the two creations. If the second one registered its listeners again,
        // the single interstitial would leave more than one true and one false here.
        const auto blocker = RecordBlocker();

        GameAdverts::CreateAdverts();
        EXPECT_EQ(adverts.RequestConfigCount(), 2);
        // Consent goes to the four networks again on the second creation, 4 + 4 = 8, and the
        // request configuration is sent a second time as well.
        EXPECT_EQ(adverts.ConsentCount(), 8);
        QLAdMobManager::Interstitial().Show();
        RunSeconds(0.5);
        PressClose();
        RunSeconds(0.5);
        EXPECT_EQ(*blocker, (std::vector<bool>{true, false})) << "listeners were added twice";
        DesktopServices::Stop();
        const std::vector<Json> attribution = Journal(folder.path(), "attribution");
        ASSERT_FALSE(attribution.empty());
        EXPECT_EQ(attribution.back()["type"], "impression");
        int paid = 0;
        for (const Json& line : Journal(folder.path(), "analytics")) {
            paid += line.value("name", "") == "paid_ad_impression" ? 1 : 0;
        }
        EXPECT_EQ(paid, 1);
        EXPECT_EQ(folder.Read(EventJournal::kFileName).find("K3Y"), std::string::npos);
    });
}

TEST(Adverts, TheInterstitialHoldsTheBlockerAndTheBannerUntilItCloses) {
    TempFolder folder;
    Launch(folder.path(), [&] {
        StartPlatform(folder.path());
        QLBanner& banner = QLAdMobManager::Banner();
        banner.Show();
        RunSeconds(0.2);
        EXPECT_FALSE(banner.IsBannerShowing()) << "shown before one had loaded";
        EXPECT_EQ(banner.GetRawHeight(), 0.0f);

        CreateAdvertsAndWait();
        const auto blocker = RecordBlocker();
        FocusRecorder& focus = RecordFocus();
        auto labels = std::make_shared<std::vector<bool>>();
        QLAdMobManager::AddListenerBannerLabel([labels](bool on) { labels->push_back(on); });
        QLAdMobManager::Interstitial().Show();
        RunSeconds(0.2);
        ASSERT_TRUE(QLAdMobManager::Interstitial().IsOpen());
        // Asked for while the interstitial is open. The request is kept, not dropped: after the
        // close the banner comes up without another Show.
        banner.Show();
        RunSeconds(0.5);
        EXPECT_FALSE(banner.IsBannerShowing()) << "the banner came up over the interstitial";
        PressClose();
        RunSeconds(0.5);
        EXPECT_TRUE(banner.IsBannerShowing());
        EXPECT_TRUE(AdvertOverlay::Instance().BannerShowing());
        EXPECT_EQ(banner.GetRawHeight(),
                  static_cast<float>(AdvertOverlay::Instance().BannerHeightPixels()));
        // Without this the equality above would also hold if both heights were 0.
        EXPECT_GT(banner.GetRawHeight(), 0.0f);
        banner.Hide();
        EXPECT_FALSE(AdvertOverlay::Instance().BannerShowing());
        EXPECT_EQ(*blocker, (std::vector<bool>{true, false}));
        EXPECT_EQ(focus.heard, (std::vector<bool>{false, true}));
        // One true when the banner comes up and one false from Hide; the time it spent waiting
        // behind the interstitial adds no entry.
        EXPECT_EQ(*labels, (std::vector<bool>{true, false}));
    });
}

TEST(Adverts, ErrorCodesHaveTheirTexts) {
    // 11 and -1 lie on either side of the codes with their own text. They fall back to the unknown
    // reason but keep their number in front.
    const std::pair<int32_t, const char*> codes[] = {{0, "0 - INTERNAL_ERROR"},
                                                     {3, "3 - NO_FILL"},
                                                     {10, "10 - REQUEST_ID_MISMATCH"},
                                                     {11, "11 - UNKNOWN_REASON"},
                                                     {-1, "-1 - UNKNOWN_REASON"}};
    for (const auto& [code, text] : codes) {
        EXPECT_EQ(QLAdMobInterface::ErrorCodeText(code), text);
    }
}
