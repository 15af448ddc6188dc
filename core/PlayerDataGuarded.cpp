// The values PlayerData keeps behind the tamper guard: gems, the coin doubler, the tutorial and
// first-time flags, and the once-only flags that count how many kinds of help a player has tried.
#include "core/PlayerData.h"
#include "core/PlayerDataMemory.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"

// The keys and in-memory copies are shared with PlayerData.cpp.
using namespace player_data;

// Ten gems come back both for a new player and when number and check disagree; a balance saved as
// 0 still reads as 0.
int32_t PlayerData::Gems() {
    return GetIntSecure("GemValue", DefaultGems);
}
void PlayerData::SetGems(int32_t value) {
    WriteIntSecure("GemValue", value, kFlush);
}
int32_t PlayerData::CoinDoubler() {
    return GetIntSecure(DoubleCoinsKey);
}
void PlayerData::SetCoinDoubler(int32_t value) {
    WriteIntSecure(DoubleCoinsKey, value, kFlush);
}
int32_t PlayerData::CoinSkinPack() {
    return GetIntSecure("CoinSkinPack");
}
void PlayerData::SetCoinSkinPack(int32_t value) {
    engine::Log::Info("Accessed");
    WriteIntSecure("CoinSkinPack", value, kFlush);
}
int32_t PlayerData::NumDiffConsumablesUsed() {
    return GetIntSecure(kNumDiffConsumablesUsed);
}
// Record and in-memory count are set together, because LocalNumDiffConsumablesUsed reports the
// copy; writing the key directly with SetIntSecure would leave that count stale.
void PlayerData::SetNumDiffConsumablesUsed(int32_t value) {
    SetIntSecure(kNumDiffConsumablesUsed, value);
    Local().LocalNumDiffConsumablesUsed = value;
}
int32_t PlayerData::NumDiffPowerupsUsed() {
    return GetIntSecure(kNumDiffPowerupsUsed);
}
void PlayerData::SetNumDiffPowerupsUsed(int32_t value) {
    SetIntSecure(kNumDiffPowerupsUsed, value);
    Local().LocalNumDiffPowerupsUsed = value;
}

bool PlayerData::CompletedTutorial() {
    Memory& memory = Local();
    // LoadedTutorial records that compTut has been read; a false compTut alone could not be told
    // from one not yet loaded.
    if (!memory.LoadedTutorial) {
        memory.compTut = GetBoolSecure(kCompletedTutorial);
        memory.LoadedTutorial = true;
    }
    return memory.compTut;
}

// The copy is marked loaded here, so later reads take it instead of the store; the disk has the
// value after the next flush.
void PlayerData::SetCompletedTutorial(bool value) {
    SetBoolSecure(kCompletedTutorial, value);
    Local().compTut = value;
    Local().LoadedTutorial = true;
}

// Reads true until false is stored, so the caller has to clear it.
bool PlayerData::FirstTime() {
    return GetBoolSecure("FirstTime", true);
}
void PlayerData::SetFirstTime(bool value) {
    WriteBoolSecure("FirstTime", value, kKeep);
}
// The key "FirstPlay" holds the opposite of its wording: 1 means the player has played before.
bool PlayerData::PlayedBefore() {
    return GetBoolSecure("FirstPlay");
}
void PlayerData::SetPlayedBefore(bool value) {
    WriteBoolSecure("FirstPlay", value, kFlush);
}
bool PlayerData::FirstOpen() {
    return GetBoolSecure("QLPref_FirstOpen", true);
}
void PlayerData::SetFirstOpen(bool value) {
    WriteBoolSecure("QLPref_FirstOpen", value, kFlush);
}
bool PlayerData::BeenOnHill() {
    return GetBoolSecure("BeenOnHill");
}
void PlayerData::SetBeenOnHill(bool value) {
    WriteBoolSecure("BeenOnHill", value, kFlush);
}
bool PlayerData::Glided() {
    return GetBoolSecure("Glided");
}
void PlayerData::SetGlided(bool value) {
    WriteBoolSecure("Glided", value, kFlush);
}
bool PlayerData::Revived() {
    return GetBoolSecure("Revived");
}
void PlayerData::SetRevived(bool value) {
    WriteBoolSecure("Revived", value, kKeep);
}
bool PlayerData::ShowingNewMissionTag() {
    return GetBoolSecure("ShowingNewMissionTag", true);
}
void PlayerData::SetShowingNewMissionTag(bool value) {
    WriteBoolSecure("ShowingNewMissionTag", value, kFlush);
}
bool PlayerData::ShowingNewDailyMissionTag() {
    return GetBoolSecure("ShowingNewDailyMissionTag", true);
}
void PlayerData::SetShowingNewDailyMissionTag(bool value) {
    WriteBoolSecure("ShowingNewDailyMissionTag", value, kFlush);
}

// Once-only flags.

void PlayerData::MarkUsed(bool& local, std::string_view key, Counter counter, bool value) {
    // The in-memory flag is tested, not the stored key, so it must already be true for an item
    // counted in an earlier launch. A false value returns here as well, so these flags cannot be
    // cleared through their setters.
    if (!value || local) {
        return;
    }
    if (counter == Counter::Consumables) {
        // Adds to the guarded record and not to the in-memory count; the setter then brings both
        // level. With helmets already counted, a first super boost takes 1 to 2.
        SetNumDiffConsumablesUsed(QLUtility::SaturatingAdd(NumDiffConsumablesUsed(), 1));
    } else {
        SetNumDiffPowerupsUsed(QLUtility::SaturatingAdd(NumDiffPowerupsUsed(), 1));
    }
    // The parameter refers to a field of Memory, so this stops the next call at the guard above.
    // Neither the counter nor the key is flushed here, so both wait for the same next flush.
    local = true;
    SetBoolSecure(key, true);
}

bool PlayerData::HelmetUsed() {
    return GetBoolSecure(kHelmetUsed);
}
// Helmet, super boost and death rocket feed one counter, the three pickups below the other.
void PlayerData::SetHelmetUsed(bool value) {
    MarkUsed(Local().LocalHelmet, kHelmetUsed, Counter::Consumables, value);
}
bool PlayerData::SuperBoostUsed() {
    return GetBoolSecure(kSuperBoostUsed);
}
void PlayerData::SetSuperBoostUsed(bool value) {
    MarkUsed(Local().LocalSuperBoost, kSuperBoostUsed, Counter::Consumables, value);
}
bool PlayerData::DeathRocketUsed() {
    return GetBoolSecure(kDeathRocketUsed);
}
void PlayerData::SetDeathRocketUsed(bool value) {
    MarkUsed(Local().LocalDeathRocket, kDeathRocketUsed, Counter::Consumables, value);
}
bool PlayerData::PickedUpMagnet() {
    return GetBoolSecure(kPickedUpMagnet);
}
void PlayerData::SetPickedUpMagnet(bool value) {
    MarkUsed(Local().LocalMagnet, kPickedUpMagnet, Counter::Powerups, value);
}
bool PlayerData::PickedUpScoreMultiplier() {
    return GetBoolSecure(kPickedUpScoreMultiplier);
}
void PlayerData::SetPickedUpScoreMultiplier(bool value) {
    MarkUsed(Local().LocalMult, kPickedUpScoreMultiplier, Counter::Powerups, value);
}
bool PlayerData::PickedUpJetpack() {
    return GetBoolSecure(kPickedUpJetpack);
}
void PlayerData::SetPickedUpJetpack(bool value) {
    MarkUsed(Local().LocalJetpack, kPickedUpJetpack, Counter::Powerups, value);
}

// Answers from memory without the guard check that NumDiffConsumablesUsed runs on each call.
int32_t PlayerData::LocalNumDiffConsumablesUsed() {
    return Local().LocalNumDiffConsumablesUsed;
}
int32_t PlayerData::LocalNumDiffPowerupsUsed() {
    return Local().LocalNumDiffPowerupsUsed;
}
