#pragma once
// One mission of the fixed table, and the shared mission state: the three active slots, the rank
// being filled and the score bonus that full ranks earn.
//
//     Mission::LoadAll();                                       // once, before the first run
//     Mission::UpdateCurrentMissionSet();                       // settle, at every run start
//     Mission::AddProgressToMissions(MissionType::Jumps, 1);    // from gameplay
//     const Mission& a = Mission::OneStarMissions[Mission::CurrentMissionA];
//
// A mission that reaches its goal stays complete in its slot until the next settlement turns it
// into stars, a rank step, its next level and a new mission for the slot.
#include "progression/MissionType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Track tile kinds, declared with the level data; their values are fixed by it.
enum class enCellType : int32_t;

class Mission {
public:
    static constexpr int32_t MissionCount = 38;
    static constexpr int32_t LevelCount = 4;
    static constexpr int32_t RankCount = 99;
    // Ranks past this many pay coins only.
    static constexpr int32_t MaxMultiplier = 35;

    enum class RankRewards : int32_t { Multiplier = 0, MysteryBox = 1 };

    class Rank {
    public:
        std::string Name = "INVALID NAME";
        int32_t StarsInLevel = 1;
        int32_t CoinReward = 200;
        RankRewards Reward = RankRewards::Multiplier;
    };

    // Goals of levels 1 to 4; the stars of a level are its number.
    Mission(std::string_view name, MissionType type, bool oneRun,
            std::array<int32_t, LevelCount> goals);
    Mission(const Mission&) = delete;
    Mission& operator=(const Mission&) = delete;
    ~Mission();

    const std::string& Name() const { return m_Name; }
    MissionType Type() const { return m_MissionType; }
    bool Loopable() const { return m_Loopable; }
    bool OneRun() const { return m_OneRun; }
    int32_t TimesCompleted() const { return timesCompleted; }
    void SetTimesCompleted(int32_t level) { timesCompleted = level; }
    bool IsComplete() const { return isComplete; }
    void SetIsComplete(bool complete) { isComplete = complete; }

    float Progress() const { return m_Progress; }
    // Completes the mission when the value reaches the goal; a complete mission takes nothing
    // but 0 until it is settled.
    void SetProgress(float value);
    // Goal and stars of the current level; score goals grow with the rank bonus.
    int32_t Goal() const;
    int32_t Stars() const;

    void Load();
    void Save();

    // Set before a purchased completion, so that it is logged as a skip.
    bool Skip = false;

    static void AddProgressToMissions(MissionType type, float amount);
    static std::string GenerateDescriptionFromMission(const Mission& mission);
    // The rider's per-frame check of the cell it is in: a tunnel or underpass start, or a
    // broken-bridge cell, counts once; the flag is the cell's own.
    static void UpdateCurrentTile(enCellType type, bool& checkedForMission);
    static void ResetOneRunMissions();
    static void LoadAll();
    static void SaveAll();

    // Settlement of completed missions, the slots and the rank.
    static void UpdateCurrentMissionSet();
    static void CheckComplete(int32_t& slot, std::string_view slotKey);
    static void UpdateIndividualMission(int32_t position);
    static void SaveRank();
    static void LoadRank();

    // The mission table; slot values index it.
    static std::array<Mission, MissionCount> OneStarMissions;
    static std::array<Rank, RankCount> Ranks;

    static inline int32_t CurrentMissionA = 0;
    static inline int32_t CurrentMissionB = 0;
    static inline int32_t CurrentMissionC = 0;
    static inline bool CompletedAMission = false;
    static inline int32_t CurrentRank = 0;
    static inline int32_t StarsInRank = 0;
    static inline int32_t CurrentMultiplier = 0;
    static inline bool M_IsRankDirty = false;

private:
    // Stars and goal of the level reached.
    const std::array<int32_t, 2>& CurrentLevel() const;
    float GoalValue() const;
    // A one-run mission's unfinished progress belongs to the run, never to a later launch.
    bool KeepsProgressBetweenLaunches() const { return !m_OneRun || isComplete; }
    void Complete();
    void Advance();

    static Mission* InSlot(int32_t slot);
    static bool IsSlotted(int32_t index);
    static int32_t ReadSlot(std::string_view key, int32_t fallback);
    static int32_t FirstFreeIndex();
    static void LoadSlots();
    static void AddStar();
    static void CompleteRank();
    static int32_t ChooseReplacement();

    std::string m_Name = "INVALID NAME";
    std::array<std::array<int32_t, 2>, LevelCount> goalsAndStars{};
    bool m_Loopable = true;
    float m_Progress = 0;
    int32_t timesCompleted = 0;
    bool isComplete = false;
    MissionType m_MissionType = MissionType::CollectCoins;
    bool m_OneRun = false;
    bool m_IsDirty = false;

    // Every mission made, in order; load, save and the one-run reset walk it.
    static inline std::vector<Mission*> m_MissionList;
};
