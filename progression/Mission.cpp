/*
 * Keeps each mission's progress, level and completion, and moves them to and from the secure
 * preferences. Gameplay reports enter through AddProgressToMissions, which finds the matching
 * active slots and calls SetProgress; reaching the goal there runs Complete, which logs, notifies
 * and raises CompletedAMission. Changes set a dirty flag that Save consumes, and a mission keeps
 * its level here when it completes. LoadAll and SaveAll walk the shared list that the constructor
 * fills, then handle the rank.
 */
#include "progression/Mission.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "menus/NMenuManager.h"
#include "progression/Achievements.h"
#include "progression/MissionDescription.h"
#include "progression/ProgressSaver.h"
#include "services/QLFirebaseManager.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {

// Each prefix is joined to the mission's name to form a key, so a mission called X uses MX,
// TimesCompletedMX and CompletedMX. Renaming a mission cuts it off from its saved state.
constexpr const char* kProgressPrefix = "M";
constexpr const char* kLevelPrefix = "TimesCompletedM";
constexpr const char* kCompletePrefix = "CompletedM";

bool IsScoreMission(MissionType type) {
    return type == MissionType::GainPoints || type == MissionType::GainPointsWithMultiplier;
}

} // namespace

Mission::Mission(std::string_view name, MissionType type, bool oneRun,
                 std::array<int32_t, LevelCount> goals)
    : m_Name(name)
    , m_MissionType(type)
    , m_OneRun(oneRun) {
    // Pairs every goal with its star count: goals 10, 20, 30, 40 become {1, 10}, {2, 20}, {3, 30},
    // {4, 40}.
    for (int32_t level = 0; level < LevelCount; ++level) {
        goalsAndStars[level] = {level + 1, goals[level]};
    }
    m_MissionList.push_back(this);
}

Mission::~Mission() {
    std::erase(m_MissionList, this);
}

const std::array<int32_t, 2>& Mission::CurrentLevel() const {
    // SetTimesCompleted accepts any number, so the index is clamped; a level of 4 or more keeps
    // using the last goal.
    return goalsAndStars[std::clamp(timesCompleted, 0, LevelCount - 1)];
}

int32_t Mission::Goal() const {
    const int32_t goal = CurrentLevel()[1];
    if (!IsScoreMission(m_MissionType)) {
        return goal;
    }
    // Multiplied in 64 bits because the product can pass the 32-bit limit: 100,000,000 times 30 is
    // 3,000,000,000, above 2,147,483,647.
    return QLUtility::SaturatingCast(int64_t{goal} * GameData::ScoreMultipluerNoDouble());
}

int32_t Mission::Stars() const {
    return CurrentLevel()[0];
}

float Mission::GoalValue() const {
    return static_cast<float>(Goal());
}

void Mission::SetProgress(float value) {
    // A bad report must not poison the stored progress.
    if (!std::isfinite(value)) {
        return;
    }
    const float goal = GoalValue();
    // Both tests count: a score goal can grow with the multiplier after completion, leaving the
    // progress below it while isComplete still holds. Zero passes so that progress can be reset.
    if (value != 0 && (isComplete || m_Progress >= goal)) {
        return;
    }
    m_Progress = value;
    m_IsDirty = true;
    // With a goal of 10, progress 8 and a report of 5, the value is 13; Complete runs and sets the
    // progress back to exactly 10.
    if (value >= goal) {
        Complete();
    }
}

void Mission::Complete() {
    const char* outcome = Skip ? "Skipped" : "Completed";
    // Cleared as soon as it is read, so one skip cannot label a later completion.
    Skip = false;
    QLFirebaseManager::Analytics().LogEvent("Mission", outcome,
                                            fmt::format("{}-{}", m_Name, Stars()));
    m_Progress = GoalValue();
    isComplete = true;
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->SendNotification("Mission Complete", GenerateDescriptionFromMission(*this));
    }
    GameAudioController::PlayUIUnlock();
    CompletedAMission = true;
}

// Slot values may lie outside the table, and null stands for such a slot.
Mission* Mission::InSlot(int32_t slot) {
    if (slot < 0 || slot >= MissionCount) {
        return nullptr;
    }
    return &OneStarMissions[slot];
}

// SetProgress takes a total, not a step, hence the sum. Several slots may hold the same type and
// each gets the full amount.
void Mission::AddProgressToMissions(MissionType type, float amount) {
    for (const int32_t slot : {CurrentMissionA, CurrentMissionB, CurrentMissionC}) {
        Mission* mission = InSlot(slot);
        if (mission && mission->m_MissionType == type) {
            mission->SetProgress(mission->Progress() + amount);
        }
    }
}

std::string Mission::GenerateDescriptionFromMission(const Mission& mission) {
    return MissionDescription::Describe(mission.m_MissionType, mission.Goal(), mission.m_OneRun);
}

void Mission::ResetOneRunMissions() {
    for (Mission* mission : m_MissionList) {
        // Progress at or over the goal is kept. Missions already at 0 are passed over so that they
        // are not marked for a needless write.
        if (mission->m_OneRun && mission->m_Progress < mission->GoalValue() &&
            mission->m_Progress != 0) {
            mission->m_Progress = 0;
            // Stored with the next save, so that the next launch starts the mission afresh.
            mission->m_IsDirty = true;
        }
    }
}

void Mission::Save() {
    if (!m_IsDirty) {
        return;
    }
    m_IsDirty = false;
    // Stored as a whole number, so the fraction is dropped: 12.7 is saved as 12. An unfinished
    // one-run mission stores 0.
    const int32_t progress =
        KeepsProgressBetweenLaunches() ? QLUtility::SaturatingTruncate(m_Progress) : 0;
    PlayerData::SetIntSecure(kProgressPrefix + m_Name, progress);
    PlayerData::SetIntSecure(kLevelPrefix + m_Name, timesCompleted);
    PlayerData::SetBoolSecure(kCompletePrefix + m_Name, isComplete);
}

void Mission::Load() {
    const int32_t level = PlayerData::GetIntSecure(kLevelPrefix + m_Name);
    // A stored level outside 0 to 3 falls back to 0.
    timesCompleted = level >= 0 && level < LevelCount ? level : 0;
    // Has to be read before the progress below, because KeepsProgressBetweenLaunches depends on it
    // for one-run missions.
    isComplete = PlayerData::GetBoolSecure(kCompletePrefix + m_Name);
    const int32_t progress = PlayerData::GetIntSecure(kProgressPrefix + m_Name);
    m_Progress = KeepsProgressBetweenLaunches() ? static_cast<float>(std::max(progress, 0)) : 0;
    m_IsDirty = false;
}

// Missions without changes return at once from Save, so frequent calls write little.
void Mission::SaveAll() {
    for (Mission* mission : m_MissionList) {
        mission->Save();
    }
    SaveRank();
}

void Mission::LoadAll() {
    for (Mission* mission : m_MissionList) {
        mission->Load();
    }
    LoadRank();
    Achievements::LoadAll();
    // Progress reported after the end-of-run save must still reach the disk.
    ProgressSaver::Ensure();
}
