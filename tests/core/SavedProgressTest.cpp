// Progress made in one launch reads back in the next, on the same data folder.
#include "CoreTestSupport.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/storage/PreferenceValues.h"
#include "progression/Achievements.h"
#include "services/QLFirebaseManager.h"

#include <fstream>
#include <sstream>

namespace {

using core_test::OpenLaunchFolder;
using core_test::RunLaunch;
using core_test::TempFolder;

// Finds an achievement in the static array and gives a reference to it, so a test that keeps it
// sees later progress. An unknown name throws, which fails the step at once.
Achievements& AchievementNamed(std::string_view name) {
    for (Achievements& achievement : Achievements::AchievementsArray) {
        if (achievement.Name() == name) {
            return achievement;
        }
    }
    throw std::out_of_range(std::string(name));
}

// The steps compare this with a count taken earlier in the same step, so events queued before that
// do not matter.
size_t QueuedEvents() {
    return QLFirebaseManager::Analytics().QueuedCount();
}

// Edits the saved file as a player would, checksum and all.
void EditSavedInt(const std::filesystem::path& folder, const std::string& key, int value) {
    const std::filesystem::path file = folder / engine::PreferenceStore::kFileName;
    std::stringstream text;
    // Reads the whole file before it is opened again for writing, which empties it.
    text << std::ifstream(file).rdbuf();
    std::string why;
    std::optional<engine::PreferenceMap> values = engine::PreferenceValues::Decode(text.str(), why);
    ASSERT_TRUE(values) << why;
    // The key must already be there. A wrong key would add an entry that the game does not read,
    // and the edit would test nothing.
    ASSERT_TRUE(values->contains(key));
    (*values)[key] = value;
    // The stream is a temporary that closes at the end of this statement, so the new text is
    // written out before the next launch starts.
    std::ofstream(file, std::ios::trunc) << engine::PreferenceValues::Encode(*values);
}

} // namespace

// Steps, each a launch of its own.

TEST(Launch, DISABLED_FreshInstall) {
    // Comes first in each step: it points the store and the data folder at the folder handed over
    // by RunLaunch, and the values below are read from there.
    OpenLaunchFolder();
    EXPECT_EQ(PlayerData::Gems(), 10);
    EXPECT_EQ(PlayerData::Helmet(), 6);
    EXPECT_EQ(PlayerData::Sensitivity(), 0.5f);
    EXPECT_EQ(PlayerData::Music(), 1);
    EXPECT_EQ(PlayerData::Sound(), 1);
    EXPECT_TRUE(PlayerData::FirstOpen());
    EXPECT_TRUE(PlayerData::FirstTime());
    EXPECT_TRUE(PlayerData::ShowingNewMissionTag());
    EXPECT_FALSE(PlayerData::PlayedBefore());
    EXPECT_FALSE(PlayerData::CompletedTutorial());
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected(), 0);
    EXPECT_EQ(PlayerData::BikeSelected(), 0);
    EXPECT_EQ(PlayerData::GliderSelected(), 0);
    // No backup skin is stored yet, so the current selection is read in its place.
    EXPECT_EQ(PlayerData::SetBackUpSkin(), PlayerData::CharacterSelected());
    EXPECT_TRUE(PlayerData::ShownMonthlyPopup());
}

TEST(Launch, DISABLED_EarnProgress) {
    OpenLaunchFolder();
    PlayerData::SetCoins(1500);
    PlayerData::SetGems(25);
    // The fraction is dropped on saving; the next launch reads 1234.
    PlayerData::SetBestScore(1234.9f);
    PlayerData::SetMagnet(3);
    PlayerData::SetCharacterSelected(4);
    PlayerData::SetBikeSelected(5);
    PlayerData::SetCompletedTutorial(true);
    PlayerData::SetMusic(0.25f);
    PlayerData::SetOpenedEventRewards({true, false, true});
    PlayerData::SetIntSecure("MMission 6", 120);
    PlayerData::SetBoolSecure("CompletedMMission 6", true);
    // Picking up the same kind three times counts as one kind used.
    for (int i = 0; i < 3; ++i) {
        PlayerData::SetPickedUpMagnet(true);
    }
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 1);
    // The next step is a new process and sees only what reached the file, so the step must save
    // before it ends.
    EXPECT_TRUE(PlayerData::SaveAll());
}

TEST(Launch, DISABLED_CheckProgress) {
    OpenLaunchFolder();
    EXPECT_EQ(PlayerData::Coins(), 1500);
    EXPECT_EQ(PlayerData::Gems(), 25);
    EXPECT_EQ(PlayerData::BestScore(), 1234);
    EXPECT_EQ(PlayerData::Magnet(), 3);
    EXPECT_EQ(PlayerData::CharacterSelected(), 4);
    EXPECT_EQ(PlayerData::BikeSelected(), 5);
    EXPECT_TRUE(PlayerData::CompletedTutorial());
    // 0.25 has an exact binary form, so an exact comparison is fair here.
    EXPECT_EQ(PlayerData::Music(), 0.25f);
    EXPECT_EQ(PlayerData::OpenedEventRewards(), (std::vector<bool>{true, false, true}));
    EXPECT_EQ(PlayerData::GetIntSecure("MMission 6"), 120);
    EXPECT_TRUE(PlayerData::GetBoolSecure("CompletedMMission 6"));
    // Counted once for good: a later launch counts the magnet no more.
    EXPECT_TRUE(PlayerData::PickedUpMagnet());
    PlayerData::SetPickedUpMagnet(true);
    // The saved flag, not only the count, came back: without it this pickup would count as new and
    // give 2.
    EXPECT_EQ(PlayerData::NumDiffPowerupsUsed(), 1);
    EXPECT_EQ(PlayerData::LocalNumDiffPowerupsUsed(), 1);
}

TEST(Launch, DISABLED_CheckTamperedGems) {
    OpenLaunchFolder();
    EXPECT_EQ(PlayerData::Gems(), 10);
    // The coins from the same file are still right. So the file as a whole was accepted, and it
    // was the gems' own check that refused them.
    EXPECT_EQ(PlayerData::Coins(), 1500);
}

TEST(Launch, DISABLED_SelectionsOutsideTheirTables) {
    OpenLaunchFolder();
    engine::PreferenceStore& store = engine::PreferenceStore::Main();
    // The numbers go into the store past the setters, so the getters have to catch them. An
    // invalid choice reads as 0, not as the nearest valid one.
    store.SetInt("CharacterSelected", 11);
    store.SetInt("CharacterCostumeSelected", 1);
    store.SetInt("BikeSelected", -2);
    store.SetInt("GliderSelected", 16);
    EXPECT_EQ(PlayerData::CharacterSelected(), 0);
    EXPECT_EQ(PlayerData::CharacterCostumeSelected(), 0);
    EXPECT_EQ(PlayerData::BikeSelected(), 0);
    EXPECT_EQ(PlayerData::GliderSelected(), 0);
    // 15 is the last glider: 16 was refused above, and 15 is kept.
    PlayerData::SetGliderSelected(15);
    EXPECT_EQ(PlayerData::GliderSelected(), 15);
}

TEST(Launch, DISABLED_StockDecreases) {
    OpenLaunchFolder();
    // Brings the stock to a known 2 before the events are counted. Setting 2 again lowers nothing,
    // so it is neither reported nor taken as a use.
    GameData::SetHelmetQuantity(2);
    const size_t before = QueuedEvents();
    GameData::SetHelmetQuantity(2);
    EXPECT_EQ(QueuedEvents(), before);
    EXPECT_FALSE(PlayerData::HelmetUsed());
    GameData::SetHelmetQuantity(1);
    EXPECT_EQ(QueuedEvents(), before + 1);
    EXPECT_TRUE(PlayerData::HelmetUsed());
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
    // Each lowering queues an event of its own, but the helmet is already a used kind, so the
    // number of kinds stays at 1.
    GameData::SetHelmetQuantity(0);
    EXPECT_EQ(QueuedEvents(), before + 2);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 1);
    EXPECT_EQ(GameData::HelmetQuantity(), 0);
}

TEST(Launch, DISABLED_TwoConsumablesUsed) {
    OpenLaunchFolder();
    PlayerData::SetHelmetUsed(true);
    PlayerData::SetSuperBoostUsed(true);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 2);
    // Saved so that the next launch starts with two kinds used and can add the third.
    EXPECT_TRUE(PlayerData::SaveAll());
}

TEST(Launch, DISABLED_ThirdConsumableUsed) {
    OpenLaunchFolder();
    Achievements& feedMeMore = AchievementNamed("Feed Me More");
    // The rest of the step makes sense only from 2, so it stops here if the earlier launch's count
    // did not come back.
    ASSERT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 2);
    // Raises the stock first, so that the call after it is a lowering from 2 to 1 and counts as a
    // use.
    GameData::SetDeathRocketQuantity(2);
    GameData::SetDeathRocketQuantity(1);
    EXPECT_TRUE(feedMeMore.IsComplete());
    // The third kind takes both counts from 2 to 4, not to 3, in the same call that completes the
    // achievement.
    EXPECT_EQ(PlayerData::LocalNumDiffConsumablesUsed(), 4);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
    // The helmet was marked as used in the launch before, so lowering its stock leaves the count
    // where it is.
    GameData::SetHelmetQuantity(3);
    GameData::SetHelmetQuantity(2);
    EXPECT_EQ(PlayerData::NumDiffConsumablesUsed(), 4);
}

TEST(Launch, DISABLED_CoinWallet) {
    OpenLaunchFolder();
    Achievements& haveCoins = AchievementNamed("It's Over 9000");
    Achievements& spendCoins = AchievementNamed("Make It Rain");
    // Raising the wallet is not spending, and exactly 9000 coins are not yet enough for the first
    // achievement, so both stay at 0. At 9600 the first is complete.
    GameData::SetCoinsToSpend(8000);
    GameData::SetCoinsToSpend(9000);
    EXPECT_EQ(haveCoins.Progress(), 0);
    EXPECT_EQ(spendCoins.Progress(), 0);
    GameData::SetCoinsToSpend(9600);
    EXPECT_TRUE(haveCoins.IsComplete());
    GameData::SetCoinsToSpend(100);
    // Going from 9600 to 100 counts the difference as spent: 9500.
    EXPECT_EQ(spendCoins.Progress(), 9500);
    EXPECT_EQ(GameData::CoinsToSpend(), 100);
    // The saved wallet is refreshed through the setter, so a lower one counts as spent.
    PlayerData::SetCoins(40);
    GameData::LoadSavedData();
    // The saved 40 replaces a wallet of 100, so 60 more count as spent: 9500 + 60 = 9560.
    EXPECT_EQ(spendCoins.Progress(), 9560);
}

// The tests.

TEST(SavedProgress, FreshInstallStartsWithTenGemsAndSixHelmets) {
    TempFolder folder;
    // 0 means that the step's own checks passed. A failed check, a program that could not be
    // started and a crash each give another code.
    EXPECT_EQ(RunLaunch("FreshInstall", folder.path()), 0);
}

TEST(SavedProgress, ProgressReadsBackInTheNextLaunchAndTamperedGemsReadTen) {
    TempFolder folder;
    // An ASSERT, because the launches that follow need the progress this one saves in the folder.
    ASSERT_EQ(RunLaunch("EarnProgress", folder.path()), 0);
    EXPECT_EQ(RunLaunch("CheckProgress", folder.path()), 0);
    // Changes the number and leaves its check at the saved 25, so the next launch has to fall back
    // to 10. The edit is made between two launches, when no process has the folder open.
    EditSavedInt(folder.path(), QLUtility::ScrambleStringFlip("GemValue"), 999);
    EXPECT_EQ(RunLaunch("CheckTamperedGems", folder.path()), 0);
}

TEST(SavedProgress, StoredSelectionsOutsideTheirTablesReadAsTheFirst) {
    TempFolder folder;
    // A folder of its own keeps the bad selections away from the other tests.
    EXPECT_EQ(RunLaunch("SelectionsOutsideTheirTables", folder.path()), 0);
}

TEST(SavedProgress, LoweredStocksCountAsUses) {
    TempFolder folder;
    EXPECT_EQ(RunLaunch("StockDecreases", folder.path()), 0);
}

TEST(SavedProgress, ThirdDistinctConsumableReportsTheAchievementOnce) {
    TempFolder folder;
    // Two launches on one folder show that the kinds used are counted over launches, not only
    // within one.
    ASSERT_EQ(RunLaunch("TwoConsumablesUsed", folder.path()), 0);
    EXPECT_EQ(RunLaunch("ThirdConsumableUsed", folder.path()), 0);
}

TEST(SavedProgress, CoinWalletReportsSpendingAndHoarding) {
    TempFolder folder;
    // A launch of its own starts both achievements and the wallet without anything left from other
    // tests in this program.
    EXPECT_EQ(RunLaunch("CoinWallet", folder.path()), 0);
}
