// The scrambled keys of guarded values share one store with every plain key: no two may meet.
#include "core/QLUtility.h"

#include <gtest/gtest.h>
#include <map>
#include <set>
#include <string>
#include <vector>

namespace {

// Scrambles the guarded keys and checks that no two of them give the same result and that none
// lands on a key stored as it is. GuardedKeys() joins literal keys with prefix and name
// combinations, and PlainKeys() adds all of those to its own list. The first test compares the
// scrambled forms through a map and a set; the other two pin exact output, because a changed form
// would no longer match what was stored under the old one. The lists are written out by hand, so a
// key missing from them goes unchecked.
std::vector<std::string> Prefixed(const std::vector<std::string>& prefixes,
                                  const std::vector<std::string>& names) {
    std::vector<std::string> keys;
    for (const std::string& prefix : prefixes) {
        for (const std::string& name : names) {
            keys.push_back(prefix + name);
        }
    }
    return keys;
}

// The numbers have gaps (no 9, 10, 13, 20, 32 to 34 or 36), so the names are listed, not counted
// up. Each name yields three guarded keys; their order has no effect on the result.
const std::vector<std::string> kMissionNames = {
    "Mission 1",  "Mission 6",  "Mission 27", "Mission 2",  "Mission 3",  "Mission 4",
    "Mission 5",  "Mission 7",  "Mission 8",  "Mission 11", "Mission 12", "Mission 14",
    "Mission 15", "Mission 16", "Mission 17", "Mission 18", "Mission 19", "Mission 21",
    "Mission 22", "Mission 23", "Mission 24", "Mission 25", "Mission 26", "Mission 28",
    "Mission 29", "Mission 30", "Mission 31", "Mission 35", "Mission 37", "Mission 38",
    "Mission 39", "Mission 40", "Mission 41", "Mission 42", "Mission 43", "Mission 44",
    "Mission 45", "Mission 46"};

// Spelling, blanks and apostrophes are part of the key. A blank is clamped to '!' by the
// scrambler, and so is a '!' or a '"', so two names that differ only in those characters would
// meet.
const std::vector<std::string> kAchievementNames = {"Point Horde",
                                                    "The Best There Is",
                                                    "The Best There Was",
                                                    "The Best There Ever Will Be",
                                                    "Never Gives Up",
                                                    "Board That Gravity Forgot",
                                                    "Make It Rain",
                                                    "And That's The Bottom Line",
                                                    "Best Since Day One",
                                                    "Booyaka Booyaka",
                                                    "It's Over 9000",
                                                    "Crash Test Dummy",
                                                    "I Have the Power",
                                                    "Feed Me More",
                                                    "This Gonna Be Good",
                                                    "Mission Possible",
                                                    "Mission Improbable",
                                                    "Mission Impossible",
                                                    "And You Can't Teach That",
                                                    "Maxed Out",
                                                    "A New Power Is Rising",
                                                    "Maxing and Relaxing",
                                                    "Inconceivable"};

const std::vector<std::string> kTokenNames = {"Erica",       "Bubbles",   "Corey", "EricaBike",
                                              "BubblesBike", "CoreyBike", "Santa"};

// Every key that goes through the scrambler.
std::vector<std::string> GuardedKeys() {
    // Each key may stand here only once: the size check at the end of KeysInUseNeverMeet counts a
    // repeated key as a failure.
    std::vector<std::string> keys = {
        // Saved progress.
        "GemValue", "dblCoins", "CoinSkinPack", "NumDiffConsumablesUsed", "NumDiffPowerupsUsed",
        "CompTut", "FirstTime", "FirstPlay", "QLPref_FirstOpen", "BeenOnHill", "Glided", "Revived",
        "ShowingNewMissionTag", "ShowingNewDailyMissionTag", "HelmetUsed", "SuperBoostUsed",
        "DeathRocketUsed", "PickedUpMagnet", "PickedUpScoreMultiplier", "PickedUpJetpack",
        // Sound switches.
        "MusicMuted", "SoundMuted",
        // Mission slots and rank.
        "CurrentMissionA", "CurrentMissionB", "CurrentMissionC", "CurrentRank", "CurrentMultiplier",
        "StarsInRank", "SentToPlay",
        // Catalogue unlocks: characters (costume 1 appends the digit), then boards.
        "SkinBoyUnlocked", "SkinBoyUnlocked1", "SkinEricUnlocked", "SkinTrendyUnlocked",
        "SkinGirlUnlocked", "SkinGirlUnlocked1", "SkinSamUnlocked", "SkinGirl2Unlocked",
        "SkinGirl2Unlocked1", "LeonSkinUnlocked", "BubblesSkinUnlock", "ShuriSkinUnlock",
        "DangerDaveSkinUnlock", "AustinSkinUnlock", "BikeBoyUnlocked", "BikeEricUnlocked",
        "BikeGirlUnlocked", "BikeTrendyUnlocked", "BikeSamUnlock", "BikeRainbowUnlocked",
        "CactusBoardUnlocked", "HotDogBoardUnlocked", "HotDogWithFaceBoardUnlocked",
        "FeaterBoardUnlocked", "EagleBoardUnlocked", "RVBoardUnlocked", "RocketBoardUnlocked",
        "SharkBoardUnlocked", "MRSharkBoardUnlocked", "MoneySharkBoardUnlocked"};
    // The prefix is joined straight to the name, with nothing between: "M" and "Mission 1" give
    // "MMission 1", "Achiev" and "Point Horde" give "AchievPoint Horde". The two achievement
    // prefixes differ in their last letter, and one changed letter gives another scrambled key.
    for (const auto& family : {Prefixed({"M", "TimesCompletedM", "CompletedM"}, kMissionNames),
                               Prefixed({"Achiev", "CompletedAchieve"}, kAchievementNames)}) {
        keys.insert(keys.end(), family.begin(), family.end());
    }
    // Two keys a token: "Erica" gives "EricaTokens" and "EricaTokensCanReceive".
    for (const std::string& token : kTokenNames) {
        keys.push_back(token + "Tokens");
        keys.push_back(token + "TokensCanReceive");
    }
    return keys;
}

// Keys stored as they are.
std::vector<std::string> PlainKeys() {
    // The blank at the end of "TimeClickedVideo " and "TimeUpdatedFriends " belongs to the key;
    // trimmed, the test would compare a different string.
    std::vector<std::string> keys = {
        "SAVEDNUMBEROFRUNS", "Coins", "QLPref_EventCoins", "BestScore", "FurthestDistance",
        "MostCoins", "TotalDistance", "TotalCoins", "Magnet", "DoubleJump", "ScoreDoubler",
        "GliderLevel", "Helmet", "SuperBoost", "DeathRocket", "CharacterSelected",
        "CharacterCostumeSelected", "BikeSelected", "GliderSelected", "QLPref_PlayerBackUpSkin",
        "QLPref_PlayerBackUpBoard", "RunsDone", "TimesPlayed", "OnboardingCompletedStep", "Rated",
        "SignInFB", "liktK", "likfK", "Tutorial", "QLPref_IsLowEndDevice", "TimeClickedVideo ",
        "TimeUpdatedFriends ", "TimeBeforeNextFriendCheck", "Sensitivity", "Music", "Sound",
        "QLPref_EventReward", "QLPref_UnlockedReward",
        // Timed events, the daily task and the services.
        "QLPref_CurrentEvent", "QLPref_CurrentEventStarted", "QLPref_NumberEventsPlayered",
        "QLPref_MinimumStartTime", "QLPref_EventStartTime", "CurrentWord", "CurrentDay",
        "NumLetters", "StartingDate", "TimeOfLastCheck", "ShowPersonalisedAds", "IsInEU",
        "ShownGDPRConsentForm", "QLFirebaseUniqueRefId", "QLFirebaseLastHardwareEvent",
        "TimesOpened", "HasRated"};
    // A guarded integer keeps its check text under its plain key.
    const std::vector<std::string> guarded = GuardedKeys();
    // With these added, a scrambled key may not equal the plain name of any guarded key either,
    // its own included.
    keys.insert(keys.end(), guarded.begin(), guarded.end());
    return keys;
}

} // namespace

TEST(Scrambler, KeysInUseNeverMeet) {
    const std::vector<std::string> guarded = GuardedKeys();
    const std::vector<std::string> plainList = PlainKeys();
    // Repeats in the plain list merge here and do no harm, unlike repeats among the guarded keys.
    const std::set<std::string> plain(plainList.begin(), plainList.end());
    std::map<std::string, std::string> scrambledFrom;
    for (const std::string& key : guarded) {
        const std::string scrambled = QLUtility::ScrambleStringFlip(key);
        // emplace leaves an existing entry alone, so on a clash the iterator points to the key
        // that came first and the message can name both.
        const auto [it, added] = scrambledFrom.emplace(scrambled, key);
        // A key listed twice passes here, since the earlier owner of its scrambled form is the key
        // itself; the size comparison after the loop catches it.
        EXPECT_TRUE(added || it->second == key)
            << '"' << key << "\" and \"" << it->second << "\" both scramble to " << scrambled;
        EXPECT_FALSE(plain.contains(scrambled))
            << '"' << key << "\" scrambles to the plain key " << scrambled;
    }
    // Falls short by one for each clash or repeated key.
    EXPECT_EQ(scrambledFrom.size(), guarded.size());
}

// Counting from 0, "GemValue" has e, V, l, e at the odd positions. Reversed and lowered by one
// they give "dkUd"; G, m, a, u at the even positions keep their order and drop by three to "Dj^r".
TEST(Scrambler, FormIsFixed) {
    // Stored progress depends on these forms: odd positions reversed, then even positions.
    EXPECT_EQ(QLUtility::ScrambleStringFlip("GemValue"), "dkUdDj^r");
    // The shortest case with both shifts: '5' at position 1 comes first as '4', then '2' at
    // position 0 drops by three to '/', the character just below '0'.
    EXPECT_EQ(QLUtility::ScrambleStringFlip("25"), "4/");
    EXPECT_EQ(QLUtility::ScrambleStringFlip(""), "");
}

// Length counts UTF-16 units, not bytes: the two bytes C3 A9 are one unit and give one character,
// while the four-byte sequence is two units and gives two. Clamping makes the scrambling lossy, as
// different characters can end up as the same '!' or 'z', which is why the keys in use need
// checking against each other.
TEST(Scrambler, KeepsLengthAndClampsToThePrintableRange) {
    const struct {
        std::string src;
        std::string scrambled;
    } cases[] = {
        {" ", "!"},                 // a blank shifted below '!' stays '!'
        {"  ", "!!"},               // at both positions
        {"~~", "zz"},               // above 'z' stays 'z'
        {"\xC3\xA9", "z"},          // one UTF-16 unit outside ASCII
        {"\xF0\x9F\x98\x80", "zz"}, // two units: a surrogate pair
        {"abc", "a^`"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.src);
        EXPECT_EQ(QLUtility::ScrambleStringFlip(c.src), c.scrambled);
    }
}
