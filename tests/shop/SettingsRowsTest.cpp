// The rows the settings screen keeps the start positions of, and the offer wall's lettered offers,
// as the game builds them.
#include "engine/scene/World.h"
#include "screens/MenuGetJar.h"
#include "screens/MenuOptions.h"
#include "tests/support/GameLaunch.h"

#include <fstream>
#include <iterator>
#include <set>
#include <string>

namespace {

using launch_test::Game;
using launch_test::Launch;
using launch_test::TempFolder;

constexpr const char* kMonday = "2027-03-01T12:00:00";

// Reads the whole journal as one string. If the file does not exist the stream yields nothing and
// the result is empty, so the searches below fail and print an empty journal.
std::string Journal(const std::filesystem::path& folder) {
    std::ifstream in(folder / "services" / "events.jsonl");
    return {std::istreambuf_iterator<char>(in), {}};
}

// A button that is not there counts as not shown, and so does one whose own flag is on but whose
// parent is switched off.
bool Shown(const engine::Ref<engine::Button>& button) {
    return button && button->object().ActiveInHierarchy();
}

} // namespace

TEST(SettingsRows, TheSettingsRecordTheirRowsAtStartAndTheOfferWallHasEveryLetteredOffer) {
    TempFolder folder;
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        game.Run("press Settings");
        game.Seconds(1);
        MenuOptions* settings = Game::Top<MenuOptions>();
        ASSERT_TRUE(settings);
        // The members are references, so each comparison reads the screen's own fields and not
        // copies. They are valid only as long as the settings object lives.
        struct Row {
            const char* name;
            const engine::Ref<engine::SceneObject>& row;
            const engine::Vec3& recorded;
        };
        std::set<float> heights;
        for (const Row& r :
             {Row{"Title", settings->Title, settings->OrigTitlePos},
              Row{"Sound", settings->Sound, settings->OrigSoundPos},
              Row{"GooglePlay", settings->GooglePlay, settings->OrigGooglePlayPos},
              Row{"PrivacyPolicy", settings->PrivacyPolicy, settings->OrigPrivacyPolicyPos},
              Row{"UpdateConsent", settings->UpdateConsent, settings->OrigUpdateConsentPos},
              Row{"VersionNumber", settings->VersionNumber, settings->OrigVersionNumberPos},
              Row{"Contact", settings->Contact, settings->OrigContactPos}}) {
            SCOPED_TRACE(r.name);
            ASSERT_TRUE(r.row);
            // Nothing has moved the rows yet, so the recorded start and the present local position
            // must be equal.
            EXPECT_EQ(r.recorded, r.row->transform().LocalPosition());
            heights.insert(r.recorded.y);
        }
        // Of the seven rows at most two may share a height. Positions that were never recorded
        // would all be equal and collapse into a single entry of the set.
        EXPECT_GE(heights.size(), 6u) << "each its own row, not one left at the origin";
        EXPECT_TRUE(settings->Music);
        EXPECT_FALSE(settings->GameCenterLogin) << "no game-centre rows in this build";
        EXPECT_FALSE(settings->GameCenterLogout);

        // The offer wall is examined without being opened, which shows that its offers are wired
        // up as the scene is built.
        auto* wall = engine::World::Get().FindObjectOfType<MenuGetJar>(true);
        ASSERT_TRUE(wall);
        // Holds addresses, so an object wired to two fields counts once and the total falls short
        // of twelve. Buttons and offset objects go into the same set.
        std::set<const void*> distinct;
        // The lists hold pointers to the screen's references, hence the double dereference: the
        // first reaches the reference, the second the button.
        for (const auto* button : wall->OfferButtons()) {
            ASSERT_TRUE(*button);
            EXPECT_FALSE((*button)->object().ActiveInHierarchy()) << "they answer nothing";
            distinct.insert(button->Get());
        }
        for (const auto* offer : wall->OfferOffsetObjects()) {
            ASSERT_TRUE(*offer);
            distinct.insert(offer->Get());
        }
        EXPECT_EQ(distinct.size(), 12u);
        // The count cannot tell whether two letters were swapped, so one field is also compared
        // with the name of its object.
        EXPECT_EQ(wall->OfferHButton->object().Name(), "OfferHButton");
    }));
}

TEST(SettingsRows, OnlyLinksThatCanOpenAreShownAndEachShownOneOpensItsPage) {
    {
        // This launch has a folder of its own without a settings file. The block ends its life
        // before the configured launch starts on another folder.
        TempFolder folder;
        ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
            game.Run("press Settings");
            game.Seconds(1);
            MenuOptions* settings = Game::Top<MenuOptions>();
            ASSERT_TRUE(settings);
            EXPECT_FALSE(Shown(settings->PrivacyPolicyUI)) << "no web host is set";
            EXPECT_FALSE(Shown(settings->termsAndConditionsButton));
            EXPECT_FALSE(Shown(settings->ContactUI)) << "no support address is set";
            // A button known to be visible, so the three checks above do not pass merely because
            // the whole screen is hidden.
            EXPECT_TRUE(Shown(settings->CloseButton));
        }));
    }
    TempFolder folder;
    // The stream is a temporary, destroyed at the end of the statement, which flushes and closes
    // the file. It has to be complete before Launch, as the game gets its web settings from it.
    std::ofstream(folder.path() / "settings.json")
        << R"({"WebSettings": {"webHost": "www.example.com", "supportAddress": "help@example.com"}})";
    ASSERT_TRUE(Launch(folder.path(), kMonday, [](Game& game) {
        game.Run("press Settings");
        game.Seconds(1);
        ASSERT_TRUE(Game::Top<MenuOptions>());
        game.Run("press PrivacyPolicyUI");
        game.Run("press termsAndConditionsButton");
        game.Run("press ContactUI");
        game.Seconds(1);
    }));
    const std::string journal = Journal(folder.path());
    EXPECT_NE(journal.find("https://www.example.com/privacy.php"), std::string::npos) << journal;
    EXPECT_NE(journal.find("https://www.example.com/tos"), std::string::npos) << journal;
    EXPECT_NE(journal.find("mailto:help@example.com?subject="), std::string::npos) << journal;
}
