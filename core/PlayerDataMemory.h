/*
 * Mirrors a handful of stored player values in plain members. The used and picked-up flags and the
 * two counts are fetched through the secure getters while a Memory is being constructed, whereas
 * the four selections start at a marker and the tutorial pair starts false. Constructing a Memory
 * therefore needs a store that can already be read.
 */
#pragma once
// What PlayerData keeps in memory beside the store, and the keys of the values it mirrors; shared
// by the files that make up PlayerData and by nothing else.
#include "core/PlayerData.h"

#include <cstdint>

namespace player_data {

inline constexpr bool kFlush = true;
inline constexpr bool kKeep = false;
// Starting value of the four selections below; a stored value of -1 could not be told from one
// that is not read yet.
inline constexpr int32_t kNotRead = -1;

// These texts name entries of the store, so a changed spelling reads another entry and leaves the
// saved value behind.
inline constexpr const char* kHelmetUsed = "HelmetUsed";
inline constexpr const char* kSuperBoostUsed = "SuperBoostUsed";
inline constexpr const char* kDeathRocketUsed = "DeathRocketUsed";
inline constexpr const char* kPickedUpMagnet = "PickedUpMagnet";
inline constexpr const char* kPickedUpScoreMultiplier = "PickedUpScoreMultiplier";
inline constexpr const char* kPickedUpJetpack = "PickedUpJetpack";
inline constexpr const char* kNumDiffConsumablesUsed = "NumDiffConsumablesUsed";
inline constexpr const char* kNumDiffPowerupsUsed = "NumDiffPowerupsUsed";
// The text is shorter than the constant's name; lookups depend on the text alone.
inline constexpr const char* kCompletedTutorial = "CompTut";

} // namespace player_data

struct PlayerData::Memory {
    bool LoadedTutorial = false;
    bool compTut = false;
    int32_t _CharacterSelected = player_data::kNotRead;
    int32_t _CharacterCostumeSelected = player_data::kNotRead;
    int32_t _BikeSelected = player_data::kNotRead;
    int32_t _GliderSelected = player_data::kNotRead;
    bool LocalHelmet = GetBoolSecure(player_data::kHelmetUsed);
    bool LocalSuperBoost = GetBoolSecure(player_data::kSuperBoostUsed);
    bool LocalDeathRocket = GetBoolSecure(player_data::kDeathRocketUsed);
    bool LocalMagnet = GetBoolSecure(player_data::kPickedUpMagnet);
    bool LocalMult = GetBoolSecure(player_data::kPickedUpScoreMultiplier);
    bool LocalJetpack = GetBoolSecure(player_data::kPickedUpJetpack);
    int32_t LocalNumDiffConsumablesUsed = GetIntSecure(player_data::kNumDiffConsumablesUsed);
    int32_t LocalNumDiffPowerupsUsed = GetIntSecure(player_data::kNumDiffPowerupsUsed);
    int32_t TimeUpdatedFriends = 0;
    int32_t TimeBeforeNextFriendCheck = 0;
};
