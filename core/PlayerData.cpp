/*
 * Turns typed calls into reads and writes on single keys of the main preference store. Integer
 * properties pass through ReadInt and WriteInt, whose flush argument decides whether the whole
 * store goes to disk at once. Table ranges are checked on reading and not on writing, so a setter
 * can store an index that its getter then replaces with a fallback. Selections also keep a copy in
 * the one Memory object behind Local(), so they must be changed through their setters.
 */
#include "core/PlayerData.h"

#include "core/DeviceProfiles.h"
#include "core/PlayerDataMemory.h"
#include "core/QLUtility.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Log.h"
#include "engine/scene/Random.h"
#include "engine/storage/PreferenceStore.h"

#include <cmath>
#include <optional>

namespace {

using player_data::kFlush;
using player_data::kKeep;
using player_data::kNotRead;

constexpr int64_t kSecondsBetweenGemVideos = 86400;
constexpr int32_t kDefaultFriendCheckWait = 10;
constexpr int64_t kPotatoMemoryMegabytes = 1536;

// The trailing space in this key and the next is part of the stored name; trimming it would orphan
// the times already saved.
constexpr const char* kTimeClickedVideo = "TimeClickedVideo ";
constexpr const char* kTimeUpdatedFriends = "TimeUpdatedFriends ";
constexpr const char* kTimeBeforeNextFriendCheck = "TimeBeforeNextFriendCheck";

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Main();
}

bool InTable(int32_t value, int32_t count) {
    return value >= 0 && value < count;
}

// The key of the monthly popup names the app version that the platform's ratings service gives;
// no such service answers on this platform.
std::optional<std::string> MonthlyPopupKey() {
    // With no key, ShownMonthlyPopup answers true and SetShownMonthlyPopup writes nothing.
    return std::nullopt;
}

} // namespace

PlayerData::Memory& PlayerData::Local() {
    // Read on first use, once the program has opened its store.
    static Memory memory;
    return memory;
}

bool PlayerData::SaveAll() {
    return Store().Save();
}

// Tamper-guarded values.

bool PlayerData::GetBoolSecure(std::string_view key, bool defaultVal) {
    // The default applies when the entry is absent; a stored number other than 1 reads as false
    // even where the default is true.
    return Store().GetInt(QLUtility::ScrambleStringFlip(key), defaultVal ? 1 : 0) == 1;
}

void PlayerData::SetBoolSecure(std::string_view key, bool flag) {
    WriteBoolSecure(key, flag, kKeep);
}

// Scrambles the number's decimal text again and compares it with the stored check. After 250 is
// saved, changing just the number to 9999 makes the scrambled "9999" miss the check made from
// "250", and the default comes back.
int32_t PlayerData::GetIntSecure(std::string_view key, int32_t defaultValue) {
    const int32_t value = Store().GetInt(QLUtility::ScrambleStringFlip(key), 0);
    const std::string check = Store().GetString(key);
    return QLUtility::ScrambleStringFlip(std::to_string(value)) == check ? value : defaultValue;
}

void PlayerData::SetIntSecure(std::string_view key, int32_t num) {
    WriteIntSecure(key, num, kKeep);
}

void PlayerData::WriteBoolSecure(std::string_view key, bool flag, bool flush) {
    WriteInt(QLUtility::ScrambleStringFlip(key), flag ? 1 : 0, flush);
}

// Both halves must change together, or GetIntSecure rejects the pair. The check text goes first
// because WriteInt may flush: the single flush at the end then carries text and number to disk as
// a matching pair.
void PlayerData::WriteIntSecure(std::string_view key, int32_t num, bool flush) {
    Store().SetString(key, QLUtility::ScrambleStringFlip(std::to_string(num)));
    WriteInt(QLUtility::ScrambleStringFlip(key), num, flush);
}

// Plain values.

int32_t PlayerData::ReadInt(std::string_view key, int32_t fallback) {
    return Store().GetInt(key, fallback);
}

void PlayerData::WriteInt(std::string_view key, int32_t value, bool flush) {
    Store().SetInt(key, value);
    if (flush) {
        SaveAll();
    }
}

// Replaces an out-of-table value with the fallback but leaves the stored one as it is. With a
// count of 8, a stored 7 is returned while 8 and -1 give the fallback, which is not itself
// checked.
int32_t PlayerData::ReadIndex(std::string_view key, int32_t count, int32_t fallback) {
    const int32_t value = ReadInt(key, fallback);
    return InTable(value, count) ? value : fallback;
}

// Reads the store while the cache still holds kNotRead, then answers from the cache. The raw value
// is cached and the range check runs on each call, so a bad index reads as 0 without being
// corrected in either place.
int32_t PlayerData::CachedIndex(int32_t& cache, std::string_view key, int32_t count) {
    if (cache == kNotRead) {
        cache = ReadInt(key);
    }
    return InTable(cache, count) ? cache : 0;
}

// Store and cache have to change together, since CachedIndex stops looking at the store once the
// cache is filled.
void PlayerData::WriteCached(int32_t& cache, std::string_view key, int32_t value) {
    WriteInt(key, value, kKeep);
    cache = value;
}

// One character stands for one flag: "101" gives true, false, true. The length comes from the
// saved text, so callers must check the size before indexing.
std::vector<bool> PlayerData::ReadFlags(std::string_view key) {
    std::vector<bool> flags;
    for (const char c : Store().GetString(key)) {
        flags.push_back(c == '1');
    }
    return flags;
}

// Replaces the whole list, so flags missing from a shorter vector are dropped. The text does not
// pass through WriteInt, hence the explicit flush.
void PlayerData::WriteFlags(std::string_view key, const std::vector<bool>& flags) {
    std::string text;
    for (const bool flag : flags) {
        text += flag ? '1' : '0';
    }
    Store().SetString(key, text);
    SaveAll();
}

// Unix seconds outgrow a signed 32-bit integer in 2038; the cast then holds the largest value
// where a plain narrowing would wrap to a negative time.
int32_t PlayerData::Now() {
    return QLUtility::SaturatingCast(engine::Clock::UnixSeconds());
}

int32_t PlayerData::SavedNumberOfRuns() {
    return ReadInt(SAVED_NUMBER_OF_RUNS);
}
void PlayerData::SetSavedNumberOfRuns(int32_t value) {
    WriteInt(SAVED_NUMBER_OF_RUNS, value, kKeep);
}
int32_t PlayerData::Coins() {
    return ReadInt("Coins");
}
void PlayerData::SetCoins(int32_t value) {
    WriteInt("Coins", value, kFlush);
}
int32_t PlayerData::EventCoins() {
    return ReadInt("QLPref_EventCoins");
}
void PlayerData::SetEventCoins(int32_t value) {
    WriteInt("QLPref_EventCoins", value, kFlush);
}

// A float holds whole numbers exactly up to 16777216, so a stored 16777217 comes back as 16777216.
float PlayerData::BestScore() {
    return static_cast<float>(ReadInt("BestScore"));
}

// Overwrites without comparing, so the caller has to test for a new record first. 1234.9 is stored
// as 1234; NaN has no integer to truncate to and must be caught before the conversion.
void PlayerData::SetBestScore(float value) {
    if (std::isnan(value)) {
        engine::Log::Warning("PlayerData: BestScore - not a number, the best score is kept");
        return;
    }
    WriteInt("BestScore", QLUtility::SaturatingTruncate(value), kKeep);
}

int32_t PlayerData::FurthestDistance() {
    return ReadInt("FurthestDistance");
}
void PlayerData::SetFurthestDistance(int32_t value) {
    WriteInt("FurthestDistance", value, kKeep);
}
int32_t PlayerData::MostCoins() {
    return ReadInt("MostCoins");
}
void PlayerData::SetMostCoins(int32_t value) {
    WriteInt("MostCoins", value, kKeep);
}
int32_t PlayerData::TotalDistance() {
    return ReadInt("TotalDistance");
}
void PlayerData::SetTotalDistance(int32_t value) {
    WriteInt("TotalDistance", value, kKeep);
}
int32_t PlayerData::TotalCoins() {
    return ReadInt("TotalCoins");
}
void PlayerData::SetTotalCoins(int32_t value) {
    WriteInt("TotalCoins", value, kKeep);
}

// Upgrade levels.

int32_t PlayerData::Magnet() {
    // The count is one more than the top level, so level 7 is kept. At 7 the length tables still
    // have an entry (25.5 seconds for the magnet), but the price tables end at index 6; check for
    // the top level before looking up a price.
    return ReadIndex("Magnet", MaxUpgradeLevel + 1);
}
// Nothing is clamped here: storing 8 makes the level read as 0, not as 7.
void PlayerData::SetMagnet(int32_t value) {
    WriteInt("Magnet", value, kKeep);
}
int32_t PlayerData::DoubleJump() {
    return ReadIndex("DoubleJump", MaxUpgradeLevel + 1);
}
void PlayerData::SetDoubleJump(int32_t value) {
    WriteInt("DoubleJump", value, kKeep);
}
int32_t PlayerData::ScoreDoubler() {
    return ReadIndex("ScoreDoubler", MaxUpgradeLevel + 1);
}
void PlayerData::SetScoreDoubler(int32_t value) {
    WriteInt("ScoreDoubler", value, kKeep);
}
int32_t PlayerData::Glider() {
    return ReadIndex("GliderLevel", MaxUpgradeLevel + 1);
}
void PlayerData::SetGlider(int32_t value) {
    WriteInt("GliderLevel", value, kKeep);
}

// Consumable stocks.

int32_t PlayerData::Helmet() {
    // The six starting helmets apply while nothing is stored; a stock spent down to a stored 0
    // stays 0.
    return ReadInt("Helmet", DefaultHelmets);
}
void PlayerData::SetHelmet(int32_t value) {
    WriteInt("Helmet", value, kKeep);
}
int32_t PlayerData::SuperBoost() {
    return ReadInt("SuperBoost");
}
void PlayerData::SetSuperBoost(int32_t value) {
    WriteInt("SuperBoost", value, kKeep);
}
int32_t PlayerData::DeathRocket() {
    return ReadInt("DeathRocket");
}
void PlayerData::SetDeathRocket(int32_t value) {
    WriteInt("DeathRocket", value, kKeep);
}

// Selections.

int32_t PlayerData::CharacterSelected() {
    return CachedIndex(Local()._CharacterSelected, "CharacterSelected", CharacterCount);
}
void PlayerData::SetCharacterSelected(int32_t value) {
    WriteCached(Local()._CharacterSelected, "CharacterSelected", value);
}
int32_t PlayerData::CharacterCostumeSelected() {
    return CachedIndex(Local()._CharacterCostumeSelected, "CharacterCostumeSelected", CostumeCount);
}
void PlayerData::SetCharacterCostumeSelected(int32_t value) {
    WriteCached(Local()._CharacterCostumeSelected, "CharacterCostumeSelected", value);
}
int32_t PlayerData::BikeSelected() {
    return CachedIndex(Local()._BikeSelected, "BikeSelected", BoardCount);
}
void PlayerData::SetBikeSelected(int32_t value) {
    WriteCached(Local()._BikeSelected, "BikeSelected", value);
}
int32_t PlayerData::GliderSelected() {
    return CachedIndex(Local()._GliderSelected, "GliderSelected", GliderCount);
}
void PlayerData::SetGliderSelected(int32_t value) {
    WriteCached(Local()._GliderSelected, "GliderSelected", value);
}
// A getter despite its name; SetSetBackUpSkin is the setter. Until a backup is saved it follows
// the current selection, so save the backup before selecting the temporary character.
// CharacterSelected is already range-checked, which keeps the fallback inside the table.
int32_t PlayerData::SetBackUpSkin() {
    return ReadIndex("QLPref_PlayerBackUpSkin", CharacterCount, CharacterSelected());
}
void PlayerData::SetSetBackUpSkin(int32_t value) {
    WriteInt("QLPref_PlayerBackUpSkin", value, kFlush);
}
int32_t PlayerData::SetBackUpBoard() {
    return ReadIndex("QLPref_PlayerBackUpBoard", BoardCount, BikeSelected());
}
void PlayerData::SetSetBackUpBoard(int32_t value) {
    WriteInt("QLPref_PlayerBackUpBoard", value, kFlush);
}

// Counters and flags of the app.

int32_t PlayerData::RunsDone() {
    return ReadInt("RunsDone");
}
void PlayerData::SetRunsDone(int32_t value) {
    WriteInt("RunsDone", value, kKeep);
}
int32_t PlayerData::NumTimesPlayed() {
    return ReadInt("TimesPlayed");
}
void PlayerData::SetNumTimesPlayed(int32_t value) {
    WriteInt("TimesPlayed", value, kFlush);
}
int32_t PlayerData::OnboardingCompleted() {
    return ReadInt("OnboardingCompletedStep");
}
void PlayerData::SetOnboardingCompleted(int32_t value) {
    engine::Log::Info("Onboarding Step = {}", value);
    WriteInt("OnboardingCompletedStep", value, kKeep);
}
int32_t PlayerData::AskedToRate() {
    return ReadInt("Rated");
}
void PlayerData::SetAskedToRate(int32_t value) {
    WriteInt("Rated", value, kKeep);
}
bool PlayerData::SignedInToFacebook() {
    return ReadInt(FacebookSignedInKey) == 1;
}
void PlayerData::SetSignedInToFacebook(bool value) {
    WriteInt(FacebookSignedInKey, value ? 1 : 0, kKeep);
}
int32_t PlayerData::FacebookLiked() {
    return ReadInt(FacebookLikeKey);
}
void PlayerData::SetFacebookLiked(int32_t value) {
    WriteInt(FacebookLikeKey, value, kKeep);
}
int32_t PlayerData::TwitterLiked() {
    return ReadInt(TwitterLikeKey);
}
void PlayerData::SetTwitterLiked(int32_t value) {
    WriteInt(TwitterLikeKey, value, kKeep);
}
int32_t PlayerData::Tutorial() {
    return ReadInt("Tutorial");
}
void PlayerData::SetTutorial(int32_t value) {
    WriteInt("Tutorial", value, kKeep);
}
bool PlayerData::IsLowQualityDevice() {
    return ReadInt("QLPref_IsLowEndDevice") == 1;
}
void PlayerData::SetIsLowQualityDevice(bool value) {
    WriteInt("QLPref_IsLowEndDevice", value ? 1 : 0, kKeep);
}

float PlayerData::Sensitivity() {
    return Store().GetFloat("Sensitivity", DefaultSensitivity);
}
// Stored as given, with no range check and no flush; the music and sound levels are treated the
// same way.
void PlayerData::SetSensitivity(float value) {
    Store().SetFloat("Sensitivity", value);
}
float PlayerData::Music() {
    return Store().GetFloat("Music", DefaultMusicLevel);
}
void PlayerData::SetMusic(float value) {
    Store().SetFloat("Music", value);
}
float PlayerData::Sound() {
    return Store().GetFloat("Sound", DefaultSoundLevel);
}
void PlayerData::SetSound(float value) {
    Store().SetFloat("Sound", value);
}

std::vector<bool> PlayerData::OpenedEventRewards() {
    return ReadFlags("QLPref_EventReward");
}
void PlayerData::SetOpenedEventRewards(const std::vector<bool>& flags) {
    WriteFlags("QLPref_EventReward", flags);
}
std::vector<bool> PlayerData::UnlockedThisEvent() {
    return ReadFlags("QLPref_UnlockedReward");
}
void PlayerData::SetUnlockedThisEvent(const std::vector<bool>& flags) {
    WriteFlags("QLPref_UnlockedReward", flags);
}

bool PlayerData::ShownMonthlyPopup() {
    const std::optional<std::string> key = MonthlyPopupKey();
    return !key || ReadInt(*key) == 1;
}

void PlayerData::SetShownMonthlyPopup(bool shown) {
    if (const std::optional<std::string> key = MonthlyPopupKey()) {
        WriteInt(*key, shown ? 1 : 0, kKeep);
    }
}

// Device and timers.

bool PlayerData::IsDeviceAPotato() {
    const int64_t memory = DeviceProfiles::SystemMemoryMegabytes();
    // A reading of zero or less does not count as low memory. 1535 qualifies, 1536 does not.
    return memory > 0 && memory < kPotatoMemoryMegabytes;
}

bool PlayerData::CanShowGemVideo() {
    // Widened to 64 bits so that the subtraction cannot overflow. With no stored time the
    // difference is the full Unix time and the video is allowed; after a video, exactly 86400
    // seconds still fails and 86401 passes.
    const int64_t since = static_cast<int64_t>(Now()) - ReadInt(kTimeClickedVideo);
    return since > kSecondsBetweenGemVideos;
}

void PlayerData::GemVideoWatched() {
    WriteInt(kTimeClickedVideo, Now(), kKeep);
}

// A true answer uses up the turn: it stores the current time and a new random wait, so call it
// once per intended update. With a wait of 10 after an update at 1000, 1010 is refused and 1011
// passes.
bool PlayerData::TimeForFriendUpdate() {
    Memory& memory = Local();
    memory.TimeUpdatedFriends = ReadInt(kTimeUpdatedFriends);
    memory.TimeBeforeNextFriendCheck = ReadInt(kTimeBeforeNextFriendCheck, kDefaultFriendCheckWait);
    const int32_t now = Now();
    if (memory.TimeBeforeNextFriendCheck >= static_cast<int64_t>(now) - memory.TimeUpdatedFriends) {
        return false;
    }
    WriteInt(kTimeUpdatedFriends, now, kKeep);
    const int32_t wait = engine::Random::Range(MinTimeBeforeFriendCheck, MaxTimeBeforeFriendCheck);
    WriteInt(kTimeBeforeNextFriendCheck, wait, kKeep);
    return true;
}

// Each friend has a key of its own, such as "FacebookFriend42" for id 42; a friend never saved
// reads as 0.
int32_t PlayerData::LoadFacebookFriendRuns(std::string_view id) {
    return ReadInt("FacebookFriend" + std::string(id));
}

void PlayerData::SaveFacebookFriendRuns(std::string_view id, int32_t amount) {
    WriteInt("FacebookFriend" + std::string(id), amount, kKeep);
}
