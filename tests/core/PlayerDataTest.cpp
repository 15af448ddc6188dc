// Saved values read back as written, and what was edited by hand or left outside its table reads
// as its default.
#include "core/PlayerData.h"

#include "CoreTestSupport.h"
#include "core/QLUtility.h"

#include <cmath>
#include <limits>

namespace {

using core_test::FreshStore;

constexpr int32_t kMax = std::numeric_limits<int32_t>::max();
constexpr int32_t kMin = std::numeric_limits<int32_t>::min();

// Gives the key under which a guarded value lies. A guarded integer has two entries: the number
// under the scrambled key and, under the plain key, a check holding the number's scrambled text.
std::string Scrambled(std::string_view key) {
    return QLUtility::ScrambleStringFlip(key);
}

} // namespace

TEST(PlayerData, GuardedIntReadsBackWhatWasStored) {
    FreshStore();
    // Zero, a negative number and both ends of the range have to survive the trip through the
    // check's text, sign included.
    for (const int32_t value : {25, 0, -42, kMax, kMin}) {
        SCOPED_TRACE(value);
        PlayerData::SetIntSecure("MMission 6", value);
        EXPECT_EQ(PlayerData::GetIntSecure("MMission 6"), value);
        // The default of 7 must not take the place of a stored value, not even of a stored 0.
        EXPECT_EQ(PlayerData::GetIntSecure("MMission 6", 7), value);
    }
    // A key never written gives the caller's default, or 0 when none is named.
    EXPECT_EQ(PlayerData::GetIntSecure("MMission 1"), 0);
    EXPECT_EQ(PlayerData::GetIntSecure("MMission 1", 7), 7);
}

TEST(PlayerData, TamperedGemsReadTen) {
    engine::PreferenceStore& store = FreshStore();
    EXPECT_EQ(PlayerData::Gems(), 10);
    PlayerData::SetGems(25);
    ASSERT_EQ(PlayerData::Gems(), 25);

    // The number now says 9999 and the check still 25. They disagree, so neither is believed and
    // the default of 10 is read. SetGems writes both entries, so each edit below starts again from
    // a matching pair.
    store.SetInt(Scrambled("GemValue"), 9999); // the value alone edited
    EXPECT_EQ(PlayerData::Gems(), 10);
    PlayerData::SetGems(25);
    store.SetString("GemValue", Scrambled("9999")); // the check alone edited
    EXPECT_EQ(PlayerData::Gems(), 10);
    PlayerData::SetGems(25);
    // The number matches the check, but a float where an integer belongs is refused as well.
    store.SetFloat(Scrambled("GemValue"), 25); // of another type
    EXPECT_EQ(PlayerData::Gems(), 10);
    // With both entries gone the gems read as in a new store.
    store.DeleteKey("GemValue");
    store.DeleteKey(Scrambled("GemValue"));
    EXPECT_EQ(PlayerData::Gems(), 10);
}

TEST(PlayerData, GuardedBoolIsOneUnderTheScrambledKey) {
    engine::PreferenceStore& store = FreshStore();
    EXPECT_FALSE(PlayerData::GetBoolSecure("SentToPlay"));
    EXPECT_TRUE(PlayerData::GetBoolSecure("SentToPlay", true));
    PlayerData::SetBoolSecure("SentToPlay", true);
    EXPECT_EQ(store.GetInt(Scrambled("SentToPlay")), 1);
    // Unlike a guarded integer, a guarded flag writes no check under the plain key.
    EXPECT_FALSE(store.HasKey("SentToPlay"));
    EXPECT_TRUE(PlayerData::GetBoolSecure("SentToPlay"));
    store.SetInt(Scrambled("SentToPlay"), 2);
    // The default is for an absent flag only. A stored number other than 1 reads as false, even
    // when the caller's default is true.
    EXPECT_FALSE(PlayerData::GetBoolSecure("SentToPlay", true));
}

TEST(PlayerData, UpgradeLevelsOutsideTheirTableReadAsZero) {
    engine::PreferenceStore& store = FreshStore();
    const struct {
        const char* key;
        int32_t (*level)();
    } levels[] = {{"Magnet", PlayerData::Magnet},
                  {"DoubleJump", PlayerData::DoubleJump},
                  {"ScoreDoubler", PlayerData::ScoreDoubler},
                  {"GliderLevel", PlayerData::Glider}};
    for (const auto& level : levels) {
        // Pairs of what is stored and what is read: 7 is the highest level, so 8, -1 and kMax read
        // as 0, not as the nearest level.
        for (const auto& [stored, read] : {std::pair{7, 7}, {0, 0}, {8, 0}, {-1, 0}, {kMax, 0}}) {
            SCOPED_TRACE(std::string(level.key) + " " + std::to_string(stored));
            // Writes to the store directly, past the setters, so the limit has to be applied on
            // reading.
            store.SetInt(level.key, stored);
            EXPECT_EQ(level.level(), read);
        }
    }
}

TEST(PlayerData, BackUpSelectionsOutsideTheirTableReadAsTheCurrentSelection) {
    engine::PreferenceStore& store = FreshStore();
    store.SetInt("QLPref_PlayerBackUpSkin", 11);
    store.SetInt("QLPref_PlayerBackUpBoard", -1);
    // Despite their names, SetBackUpSkin and SetBackUpBoard read the saved choice here; the
    // functions with the doubled Set write it. 11 lies past the skins and -1 before the boards, so
    // both fall back to the current selection.
    EXPECT_EQ(PlayerData::SetBackUpSkin(), PlayerData::CharacterSelected());
    EXPECT_EQ(PlayerData::SetBackUpBoard(), PlayerData::BikeSelected());
    PlayerData::SetSetBackUpSkin(10);
    PlayerData::SetSetBackUpBoard(15);
    // 10 is the last skin, since 11 was refused above.
    EXPECT_EQ(PlayerData::SetBackUpSkin(), 10);
    EXPECT_EQ(PlayerData::SetBackUpBoard(), 15);
}

TEST(PlayerData, BestScoreIsStoredTruncatedAndStopsAtTheEndsOfTheRange) {
    engine::PreferenceStore& store = FreshStore();
    const struct {
        float score;
        // The fraction is cut towards zero, so 1234.9 gives 1234 and -0.5 gives 0. Scores of 3e9
        // either way stop at the ends of the range; a plain cast of such a float to an integer is
        // undefined in C++.
        int32_t stored;
    } cases[] = {{1234.9f, 1234}, {-0.5f, 0}, {3e9f, kMax}, {-3e9f, kMin}, {INFINITY, kMax}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.score);
        PlayerData::SetBestScore(c.score);
        EXPECT_EQ(store.GetInt("BestScore"), c.stored);
    }
    PlayerData::SetBestScore(500);
    // Not a number has no nearest integer, so the call is ignored and the earlier 500 stays.
    PlayerData::SetBestScore(NAN);
    EXPECT_EQ(PlayerData::BestScore(), 500);
}

TEST(PlayerData, FlagListsAreTextsOfOnesAndZeros) {
    engine::PreferenceStore& store = FreshStore();
    EXPECT_TRUE(PlayerData::OpenedEventRewards().empty());
    PlayerData::SetOpenedEventRewards({true, false, true});
    EXPECT_EQ(store.GetString("QLPref_EventReward"), "101");
    EXPECT_EQ(PlayerData::OpenedEventRewards(), (std::vector<bool>{true, false, true}));
    // A character other than 1 reads as false but keeps its place, so the text still gives four
    // flags and the later ones do not shift.
    store.SetString("QLPref_UnlockedReward", "1x01");
    EXPECT_EQ(PlayerData::UnlockedThisEvent(), (std::vector<bool>{true, false, false, true}));
}

TEST(PlayerData, GemVideoWaitsADayAndFriendChecksWaitTheirTime) {
    engine::PreferenceStore& store = FreshStore();
    EXPECT_TRUE(PlayerData::CanShowGemVideo());
    // Watching stores the time, and that is what closes the offer; with nothing stored it was
    // open.
    PlayerData::GemVideoWatched();
    EXPECT_FALSE(PlayerData::CanShowGemVideo());

    EXPECT_TRUE(PlayerData::TimeForFriendUpdate()); // nothing stored: long ago
    // The question itself has an effect: when it answers yes, it also stores a new wait, at least
    // the minimum and below the maximum. Asking again at once therefore gives no.
    const int32_t wait = store.GetInt("TimeBeforeNextFriendCheck");
    EXPECT_GE(wait, PlayerData::MinTimeBeforeFriendCheck);
    EXPECT_LT(wait, PlayerData::MaxTimeBeforeFriendCheck);
    EXPECT_FALSE(PlayerData::TimeForFriendUpdate());
}
