// Settling completed missions: stars into ranks, rank rewards, the next level and a new mission for
// the freed slot; and the storage of the slots and of the rank.
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Random.h"
#include "progression/Achievements.h"
#include "progression/Mission.h"

#include <algorithm>
#include <vector>

namespace {

constexpr const char* kSlotA = "CurrentMissionA";
constexpr const char* kSlotB = "CurrentMissionB";
constexpr const char* kSlotC = "CurrentMissionC";
constexpr const char* kRankKey = "CurrentRank";
constexpr const char* kMultiplierKey = "CurrentMultiplier";
constexpr const char* kStarsKey = "StarsInRank";

// Below these ranks the new missions are held to their first, then their second level.
constexpr int32_t kFirstLevelRanks = 5;
constexpr int32_t kSecondLevelRanks = 10;

int32_t StarCap(int32_t rank) {
    if (rank < kFirstLevelRanks) {
        return 1;
    }
    return rank < kSecondLevelRanks ? 2 : 3;
}

int32_t PickFrom(const std::vector<int32_t>& indexes) {
    return indexes[engine::Random::Range(0, static_cast<int>(indexes.size()))];
}

} // namespace

bool Mission::IsSlotted(int32_t index) {
    return index == CurrentMissionA || index == CurrentMissionB || index == CurrentMissionC;
}

int32_t Mission::ReadSlot(std::string_view key, int32_t fallback) {
    const int32_t slot = PlayerData::GetIntSecure(key);
    return slot >= 0 && slot < MissionCount ? slot : fallback;
}

int32_t Mission::FirstFreeIndex() {
    for (int32_t index = 0; index < MissionCount; ++index) {
        if (!IsSlotted(index)) {
            return index;
        }
    }
    return 0;
}

// A fresh install has nothing stored and starts with missions 0, 1 and 2; a slot that repeats an
// earlier one would count every report twice, so it takes the first free mission instead.
void Mission::LoadSlots() {
    CurrentMissionA = ReadSlot(kSlotA, 0);
    CurrentMissionB = ReadSlot(kSlotB, 1);
    CurrentMissionC = ReadSlot(kSlotC, 2);
    if (CurrentMissionB == CurrentMissionA) {
        CurrentMissionB = -1;
        CurrentMissionB = FirstFreeIndex();
        PlayerData::SetIntSecure(kSlotB, CurrentMissionB);
    }
    if (CurrentMissionC == CurrentMissionA || CurrentMissionC == CurrentMissionB) {
        CurrentMissionC = -1;
        CurrentMissionC = FirstFreeIndex();
        PlayerData::SetIntSecure(kSlotC, CurrentMissionC);
    }
}

void Mission::UpdateCurrentMissionSet() {
    LoadSlots();
    CheckComplete(CurrentMissionA, kSlotA);
    CheckComplete(CurrentMissionB, kSlotB);
    CheckComplete(CurrentMissionC, kSlotC);
    M_IsRankDirty = true;
}

void Mission::UpdateIndividualMission(int32_t position) {
    static constexpr const char* keys[] = {kSlotA, kSlotB, kSlotC};
    int32_t* slots[] = {&CurrentMissionA, &CurrentMissionB, &CurrentMissionC};
    const int32_t at = std::clamp(position, 0, 2);
    const int32_t slot = ReadSlot(keys[at], at);
    *slots[at] = slot == 0 ? at : slot;
    CheckComplete(*slots[at], keys[at]);
}

void Mission::CheckComplete(int32_t& slot, std::string_view slotKey) {
    Mission* completed = InSlot(slot);
    if (completed && completed->isComplete) {
        completed->SetProgress(0);
        for (int32_t star = 0; star < completed->Stars(); ++star) {
            AddStar();
        }
        const int32_t replacement = ChooseReplacement();
        if (replacement >= 0) {
            slot = replacement;
            OneStarMissions[slot].SetProgress(0);
            PlayerData::SetIntSecure(slotKey, slot);
        }
        completed->Advance();
        PlayerData::SetIntSecure(slotKey, slot);
    }
    SaveAll();
    Achievements::SaveAll();
}

void Mission::AddStar() {
    StarsInRank += 1;
    M_IsRankDirty = true;
    if (StarsInRank < Ranks[CurrentRank].StarsInLevel) {
        return;
    }
    CompleteRank();
}

void Mission::CompleteRank() {
    const Rank& rank = Ranks[CurrentRank];
    if (rank.Reward == RankRewards::Multiplier) {
        CurrentMultiplier += 1;
    }
    GameData::SetCoinsToSpend(QLUtility::SaturatingAdd(GameData::CoinsToSpend(), rank.CoinReward));
    PlayerData::SetCoins(GameData::CoinsToSpend());
    if (CurrentRank + 1 < RankCount) {
        CurrentRank += 1;
        Achievements::AddProgressToAchievements(AchievementType::RankUp, 1);
    }
    StarsInRank = 0;
    AddProgressToMissions(MissionType::GainRank, 1);
}

// A mission outside the slots: one that fits the rank's level cap when there is one, else any
// loopable one; -1 when there is none at all.
int32_t Mission::ChooseReplacement() {
    const int32_t cap = StarCap(CurrentRank);
    std::vector<int32_t> fitting;
    std::vector<int32_t> loopable;
    for (int32_t index = 0; index < MissionCount; ++index) {
        const Mission& mission = OneStarMissions[index];
        if (mission.isComplete || IsSlotted(index)) {
            continue;
        }
        const bool lastLevel = mission.timesCompleted >= LevelCount - 1 && LevelCount > 1;
        if (mission.Stars() <= cap && !lastLevel) {
            fitting.push_back(index);
        } else if (mission.m_Loopable) {
            loopable.push_back(index);
        }
    }
    PlayerData::SetShowingNewMissionTag(true);
    if (!fitting.empty()) {
        return PickFrom(fitting);
    }
    return loopable.empty() ? -1 : PickFrom(loopable);
}

void Mission::Advance() {
    if (timesCompleted < LevelCount - 1) {
        isComplete = false;
        SetProgress(0);
        timesCompleted += 1;
    } else if (m_Loopable) {
        // The last level repeats whenever the mission is drawn again.
        isComplete = false;
        SetProgress(0);
    } else {
        return;
    }
    Achievements::AddProgressToAchievements(AchievementType::CompleteMission, 1);
}

void Mission::SaveRank() {
    if (!M_IsRankDirty) {
        return;
    }
    M_IsRankDirty = false;
    PlayerData::SetIntSecure(kRankKey, CurrentRank);
    PlayerData::SetIntSecure(kMultiplierKey, std::min(CurrentRank, MaxMultiplier));
    PlayerData::SetIntSecure(kStarsKey, StarsInRank);
}

// The bonus is stored for other readers but follows from the rank: one per rank passed, up to the
// cap, so an edited bonus cannot inflate every score.
void Mission::LoadRank() {
    const int32_t rank = PlayerData::GetIntSecure(kRankKey);
    CurrentRank = rank >= 0 && rank < RankCount ? rank : 0;
    const int32_t stars = PlayerData::GetIntSecure(kStarsKey);
    StarsInRank = stars >= 0 && stars < Ranks[CurrentRank].StarsInLevel ? stars : 0;
    CurrentMultiplier = std::min(CurrentRank, MaxMultiplier);
}
