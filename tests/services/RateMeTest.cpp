// The once-only rating prompt on both of its paths, and the game-service facades' tokens.
#include "PlatformFixture.h"
#include "core/PlayerData.h"
#include "engine/ui/Button.h"
#include "menus/NMenuManager.h"
#include "menus/QLMsgBox.h"
#include "services/PlatformPlugins.h"
#include "services/QLGameCenter.h"
#include "services/QLGooglePlayInterface.h"
#include "services/QLRateMe.h"
#include "standins/DesktopReview.h"

using namespace services_test;

namespace {

// The message box as the game scene has it, with its two answers.
struct Box {
    // Both buttons belong to the world, so the pointers hold only while their scene objects live.
    engine::Button* yes = nullptr;
    engine::Button* no = nullptr;
};

Box MakeBox() {
    engine::World& world = engine::World::Get();
    engine::SceneObject& object = world.Create("MsgBox");
    QLMsgBox& box = object.AddComponent<QLMsgBox>();
    Box buttons;
    buttons.yes = &world.Create("Yes", &object.transform()).AddComponent<engine::Button>();
    buttons.no = &world.Create("No", &object.transform()).AddComponent<engine::Button>();
    box.ButtonYes = buttons.yes;
    box.ButtonNo = buttons.no;
    return buttons;
}

// Empty both when no box exists and when the box has no current message, so callers can take an
// empty text as "no question showing".
std::string ShowingMessage() {
    QLMsgBox* box = QLMsgBox::Instance.Get();
    return box && box->CurrentMessage ? box->CurrentMessage->Message : std::string();
}

// A screen manager that only carries its generic blocker; it never wakes.
engine::SceneObject& MakeGenericBlocker() {
    // The holder is switched off before the manager is added, as a component added to an active
    // object could wake. A manager that sleeps cannot register itself, so the static Manager is
    // set by hand below.
    engine::World& world = engine::World::Get();
    engine::SceneObject& holder = world.Create("Menus");
    holder.SetActive(false);
    NMenuManager& manager = holder.AddComponent<NMenuManager>();
    engine::SceneObject& blocker = world.Create("GenericBlocker");
    blocker.SetActive(false);
    manager.genericBlocker = blocker;
    NMenuManager::Manager = manager;
    return blocker;
}

// Counts entries of the "native" service whose url is exactly the game's store page. An entry
// without a url reads as empty text and adds nothing.
int StoreLinksOpened(const std::filesystem::path& folder) {
    int opened = 0;
    for (const Json& line : Journal(folder, "native")) {
        opened += line.value("url", "") == "market://details?id=com.quenlow.curbstorm" ? 1 : 0;
    }
    return opened;
}

} // namespace

TEST(RateMe, WithoutAStoreReviewTwoYesesOpenTheStorePageAndAnyNoEndsIt) {
    struct Case {
        std::vector<bool> answers;
        int questions;
        int opened;
    };
    // Answers, questions expected, store pages expected. Two yeses take two questions and open one
    // page, a no to the second opens none, and a no to the first leaves no second question.
    const Case cases[] = {{{true, true}, 2, 1}, {{true, false}, 2, 0}, {{false}, 1, 0}};
    for (const Case& c : cases) {
        TempFolder folder;
        // The prompt comes once only, so each case needs a new folder for the stored flag and a
        // new process for the statics. Otherwise the first case would silence the later ones.
        Launch(folder.path(), [&] {
            DesktopServices::Start(engine::DataFolder(folder.path()));
            const Box box = MakeBox();
            QLRateMe::ShowRateMePopup();
            // Stored when the prompt appears, so a player who quits without answering still counts
            // as asked.
            EXPECT_EQ(PlayerData::AskedToRate(), 1) << "stored before any answer";
            int questions = 0;
            for (const bool yes : c.answers) {
                // Six frames, for the box to bring up its next question before it is counted and
                // answered.
                RunSeconds(0.1);
                questions += ShowingMessage().empty() ? 0 : 1;
                (yes ? box.yes : box.no)->Click();
            }
            // Frames after the last answer give a surplus question the chance to show itself.
            RunSeconds(0.1);
            EXPECT_TRUE(ShowingMessage().empty()) << "a question too many";
            EXPECT_EQ(questions, c.questions);
            // The services end before the journal is read. Launch calls Stop again after the body,
            // so a second call has to be harmless.
            DesktopServices::Stop();
            EXPECT_EQ(StoreLinksOpened(folder.path()), c.opened);
        });
    }
}

TEST(RateMe, TheInAppReviewHoldsTheBlockerUntilTheFlowEndsAndLogsItsErrors) {
    struct Case {
        const char* requestError;
        const char* launchError;
        bool silent;
        const char* logged;
        int launches;
        double seconds;
    };
    // A failed request ends the flow before the launch, hence 0 launches, while a failed launch
    // was still attempted and counts 1. In the silent case no answer comes, so the prompt has to
    // give up by itself at kStepLimitSeconds.
    const Case cases[] = {
        {"", "", false, nullptr, 1, 1},
        {"PlayStoreNotFound", "", false, "RateMe:: Request Error = PlayStoreNotFound", 0, 1},
        {"", "InvalidRequest", false, "RateMe:: Launch Error = InvalidRequest", 1, 1},
        {"", "", true, "RateMe:: Request Error = TimedOut", 0, QLRateMe::kStepLimitSeconds},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.logged ? c.logged : "no error");
        TempFolder folder;
        Launch(folder.path(), [&] {
            DesktopServices::Start(engine::DataFolder(folder.path()));
            auto review = std::make_shared<DesktopReview>(std::make_shared<StandinThread>("Store"));
            review->SetRequestError(c.requestError);
            review->SetLaunchError(c.launchError);
            review->SetSilent(c.silent);
            // Installed before the popup is shown, which makes the prompt take the review path
            // instead of asking its own questions.
            PlatformPlugins::InstallReview(review);
            engine::SceneObject& blocker = MakeGenericBlocker();
            LogCapture log;
            QLRateMe::ShowRateMePopup();
            EXPECT_EQ(PlayerData::AskedToRate(), 1);
            EXPECT_TRUE(blocker.ActiveSelf()) << "the blocker waits for the request";
            // The two runs lie on either side of the time limit. The silent case is checked half a
            // second before it, with the blocker still up, and half a second after it, with the
            // blocker gone. The other cases run 0.5 s and then 1 s more, 90 frames in all.
            RunSeconds(c.seconds - 0.5);
            if (c.silent) {
                EXPECT_TRUE(blocker.ActiveSelf()) << "given up before the time limit";
            }
            RunSeconds(1);
            EXPECT_FALSE(blocker.ActiveSelf());
            EXPECT_EQ(review->Launches(), c.launches);
            // Works both ways: a case without an expected error must log nothing that contains
            // "RateMe::".
            EXPECT_EQ(log.Has("RateMe::"), c.logged != nullptr);
            if (c.logged) {
                EXPECT_TRUE(log.Has(c.logged));
            }
        });
    }
}

TEST(GameServices, AccessTokensAreKeptButNeverLogged) {
    LogCapture log;
    QLGameCenter& center = QLGameCenter::Instance();
    // Two tokens arrive with an id between them, and the later one replaces the earlier. The log
    // must show the labels of these calls without the values of the tokens.
    center.ReceivedAccessToken("tok-SECRET-1");
    center.ReceivedId("G:42");
    center.ReceivedAccessToken("tok-SECRET-2");
    center.ReceivedName("Rider");
    EXPECT_EQ(center.AccessToken, "tok-SECRET-2");
    EXPECT_TRUE(log.Has("NODE ACCESS "));
    EXPECT_TRUE(log.Has("QL GAMECENTER ACCESS "));
    EXPECT_TRUE(log.Has("QL ID GAMECENTER"));

    QLGooglePlayInterface& play = QLGooglePlayInterface::Instance();
    play.ReceivedAccessToken("tok-SECRET-3");
    EXPECT_EQ(play.AccessToken, "tok-SECRET-3");
    // Comes before this test sets a response, so it has to work without one and leaves no entry in
    // the answers below.
    play.SignInComplete("true");
    std::vector<bool> answers;
    QLGooglePlayInterface::gpResponse = [&answers](bool ok) { answers.push_back(ok); };
    play.SignInComplete("true");
    play.SignInComplete("false");
    EXPECT_EQ(answers, (std::vector<bool>{true, false}));
    // The last answer was "false", which has to undo the sign-in that "true" reported.
    EXPECT_FALSE(QLGooglePlayInterface::IsSignedIn());
    EXPECT_FALSE(QLGameCenter::IsSignedIn());
    EXPECT_FALSE(log.Has("SECRET"));
}
