#pragma once
// The player's saved progress and settings over the main preference store: one property per key,
// the shop's price and duration tables, and the tamper-guarded calls that the progression records
// store themselves with.
//
//     PlayerData::SetCoins(QLUtility::SaturatingAdd(PlayerData::Coins(), 250));
//     PlayerData::SetIntSecure("M" + name, progress);   // guarded: an edited value reads as 0
//     PlayerData::SaveAll();
//
// Reads never fail: a missing, mistyped or out-of-table value reads as its default. Setters that
// do not flush reach the disk with the next flush.
#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class PlayerData {
public:
    // Table sizes that stored indexes are checked against.
    static constexpr int32_t MaxUpgradeLevel = 7;
    static constexpr int32_t CharacterCount = 11;
    static constexpr int32_t CostumeCount = 1;
    static constexpr int32_t BoardCount = 16;
    static constexpr int32_t GliderCount = 16;

    static constexpr int32_t ResurrectionGemPrice = 5;
    static constexpr float DefaultSensitivity = 0.5f;
    static constexpr float DefaultMusicLevel = 1;
    static constexpr float DefaultSoundLevel = 1;
    static constexpr int32_t MinTimeBeforeFriendCheck = 10;
    static constexpr int32_t MaxTimeBeforeFriendCheck = 100;
    static constexpr int32_t DefaultGems = 10;
    static constexpr int32_t DefaultHelmets = 6;

    static constexpr const char* SAVED_NUMBER_OF_RUNS = "SAVEDNUMBEROFRUNS";
    static constexpr const char* FacebookSignedInKey = "SignInFB";
    static constexpr const char* FacebookLikeKey = "liktK";
    static constexpr const char* TwitterLikeKey = "likfK";
    static constexpr const char* DoubleCoinsKey = "dblCoins";

    // Prices of the next upgrade level, indexed by the current level.
    static constexpr std::array<int32_t, 7> MagnetPrices{1000,  2000,  4000, 10000,
                                                         25000, 50000, 75000};
    static constexpr std::array<int32_t, 7> DoubleJumpPrices{500,   1000,  2000, 5000,
                                                             15000, 30000, 45000};
    static constexpr std::array<int32_t, 7> ScoreDoublerPrices{750,   1500,  3000, 7500,
                                                               20000, 40000, 60000};
    static constexpr std::array<int32_t, 7> GliderPrices{750,   1500,  3000, 7500,
                                                         20000, 40000, 60000};
    // Seconds of each power-up by upgrade level; only the first eight entries are reached.
    static constexpr std::array<float, 11> MagnetLengths{8,     9,     10.5f, 12.5f, 15, 18,
                                                         21.5f, 25.5f, 14,    15,    16};
    static constexpr std::array<float, 11> DoubleJumpLengths{10,    11.5f, 13.5f, 16, 19, 22.5f,
                                                             26.5f, 32,    14,    15, 16};
    static constexpr std::array<float, 11> ScoreDoublerLengths{10,    11.5f, 13.5f, 16, 19, 22.5f,
                                                               26.5f, 32,    14,    15, 16};
    static constexpr std::array<float, 8> GliderLengths{3, 4, 5.5f, 7.5f, 10, 13, 16.5f, 20.5f};
    // Streak days 1 to 5; a negative entry is that many gems.
    static constexpr std::array<int32_t, 5> DailyRewards{200, 500, 1000, 1500, -5};
    static constexpr int32_t SuperBoostPrice = 2500;
    static constexpr int32_t MysteryCardPrice = 500;
    static constexpr int32_t HelmetPrice = 500;
    static constexpr int32_t DeathRockePrice = 2500;

    // Flushes the store to disk; false, with the error logged, when it could not be written.
    static bool SaveAll();

    // Tamper-guarded values. A guarded int keeps the value under the scrambled key and the
    // scrambled decimal text of it under the plain key; a mismatch reads as the default. A
    // guarded bool keeps 1 or 0 under the scrambled key only. None of the setters flush.
    static bool GetBoolSecure(std::string_view key, bool defaultVal = false);
    static void SetBoolSecure(std::string_view key, bool flag);
    static int32_t GetIntSecure(std::string_view key, int32_t defaultValue = 0);
    static void SetIntSecure(std::string_view key, int32_t num);

    // Plain values.
    static int32_t SavedNumberOfRuns();
    static void SetSavedNumberOfRuns(int32_t value);
    static int32_t Coins();
    static void SetCoins(int32_t value);
    static int32_t EventCoins();
    static void SetEventCoins(int32_t value);
    static float BestScore();
    // Stored truncated; beyond the 32-bit range it stops at the end, and NaN is refused.
    static void SetBestScore(float value);
    static int32_t FurthestDistance();
    static void SetFurthestDistance(int32_t value);
    static int32_t MostCoins();
    static void SetMostCoins(int32_t value);
    static int32_t TotalDistance();
    static void SetTotalDistance(int32_t value);
    static int32_t TotalCoins();
    static void SetTotalCoins(int32_t value);

    // Upgrade levels 0 to MaxUpgradeLevel.
    static int32_t Magnet();
    static void SetMagnet(int32_t value);
    static int32_t DoubleJump();
    static void SetDoubleJump(int32_t value);
    static int32_t ScoreDoubler();
    static void SetScoreDoubler(int32_t value);
    static int32_t Glider();
    static void SetGlider(int32_t value);

    // Consumable stocks.
    static int32_t Helmet();
    static void SetHelmet(int32_t value);
    static int32_t SuperBoost();
    static void SetSuperBoost(int32_t value);
    static int32_t DeathRocket();
    static void SetDeathRocket(int32_t value);

    // Selections, read once and kept.
    static int32_t CharacterSelected();
    static void SetCharacterSelected(int32_t value);
    static int32_t CharacterCostumeSelected();
    static void SetCharacterCostumeSelected(int32_t value);
    static int32_t BikeSelected();
    static void SetBikeSelected(int32_t value);
    static int32_t GliderSelected();
    static void SetGliderSelected(int32_t value);
    // The character and board to return to after an event one; default the current selection.
    static int32_t SetBackUpSkin();
    static void SetSetBackUpSkin(int32_t value);
    static int32_t SetBackUpBoard();
    static void SetSetBackUpBoard(int32_t value);

    static int32_t RunsDone();
    static void SetRunsDone(int32_t value);
    static int32_t NumTimesPlayed();
    static void SetNumTimesPlayed(int32_t value);
    static int32_t OnboardingCompleted();
    static void SetOnboardingCompleted(int32_t value);
    static int32_t AskedToRate();
    static void SetAskedToRate(int32_t value);
    static bool SignedInToFacebook();
    static void SetSignedInToFacebook(bool value);
    static int32_t FacebookLiked();
    static void SetFacebookLiked(int32_t value);
    static int32_t TwitterLiked();
    static void SetTwitterLiked(int32_t value);
    static int32_t Tutorial();
    static void SetTutorial(int32_t value);
    static bool IsLowQualityDevice();
    static void SetIsLowQualityDevice(bool value);
    static float Sensitivity();
    static void SetSensitivity(float value);
    static float Music();
    static void SetMusic(float value);
    static float Sound();
    static void SetSound(float value);
    static std::vector<bool> OpenedEventRewards();
    static void SetOpenedEventRewards(const std::vector<bool>& flags);
    static std::vector<bool> UnlockedThisEvent();
    static void SetUnlockedThisEvent(const std::vector<bool>& flags);
    // True when the version cannot be told, so that the popup is never shown twice.
    static bool ShownMonthlyPopup();
    static void SetShownMonthlyPopup(bool shown);

    // Guarded values.
    static int32_t Gems();
    static void SetGems(int32_t value);
    static int32_t CoinDoubler();
    static void SetCoinDoubler(int32_t value);
    static int32_t CoinSkinPack();
    static void SetCoinSkinPack(int32_t value);
    static int32_t NumDiffConsumablesUsed();
    static void SetNumDiffConsumablesUsed(int32_t value);
    static int32_t NumDiffPowerupsUsed();
    static void SetNumDiffPowerupsUsed(int32_t value);
    static bool CompletedTutorial();
    static void SetCompletedTutorial(bool value);
    static bool FirstTime();
    static void SetFirstTime(bool value);
    static bool PlayedBefore();
    static void SetPlayedBefore(bool value);
    static bool FirstOpen();
    static void SetFirstOpen(bool value);
    static bool BeenOnHill();
    static void SetBeenOnHill(bool value);
    static bool Glided();
    static void SetGlided(bool value);
    static bool Revived();
    static void SetRevived(bool value);
    static bool ShowingNewMissionTag();
    static void SetShowingNewMissionTag(bool value);
    static bool ShowingNewDailyMissionTag();
    static void SetShowingNewDailyMissionTag(bool value);

    // Once-only flags: the first true of a launch for an item not yet counted adds one to the
    // distinct-use counter; false and repeats change nothing.
    static bool HelmetUsed();
    static void SetHelmetUsed(bool value);
    static bool SuperBoostUsed();
    static void SetSuperBoostUsed(bool value);
    static bool DeathRocketUsed();
    static void SetDeathRocketUsed(bool value);
    static bool PickedUpMagnet();
    static void SetPickedUpMagnet(bool value);
    static bool PickedUpScoreMultiplier();
    static void SetPickedUpScoreMultiplier(bool value);
    static bool PickedUpJetpack();
    static void SetPickedUpJetpack(bool value);
    // The in-memory counts of distinct items used, which the achievement checks read.
    static int32_t LocalNumDiffConsumablesUsed();
    static int32_t LocalNumDiffPowerupsUsed();

    // Less than 1536 MB of system memory.
    static bool IsDeviceAPotato();
    static bool CanShowGemVideo();
    static void GemVideoWatched();
    static bool TimeForFriendUpdate();
    static int32_t LoadFacebookFriendRuns(std::string_view id);
    static void SaveFacebookFriendRuns(std::string_view id, int32_t amount);

private:
    struct Memory;
    enum class Counter { Consumables, Powerups };

    static Memory& Local();
    static int32_t ReadInt(std::string_view key, int32_t fallback = 0);
    static void WriteInt(std::string_view key, int32_t value, bool flush);
    static int32_t ReadIndex(std::string_view key, int32_t count, int32_t fallback = 0);
    static int32_t CachedIndex(int32_t& cache, std::string_view key, int32_t count);
    static void WriteCached(int32_t& cache, std::string_view key, int32_t value);
    static void WriteBoolSecure(std::string_view key, bool flag, bool flush);
    static void WriteIntSecure(std::string_view key, int32_t num, bool flush);
    static std::vector<bool> ReadFlags(std::string_view key);
    static void WriteFlags(std::string_view key, const std::vector<bool>& flags);
    static void MarkUsed(bool& local, std::string_view key, Counter counter, bool value);
    static int32_t Now();
};
