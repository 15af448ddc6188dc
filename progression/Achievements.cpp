/*
 * Tracks progress on the feats and stores it under keys built from their names. Each object
 * registers itself in AchievementList, which the bulk calls walk. Added progress goes through
 * SetProgress, which marks the feat dirty and, at the goal, completes it and saves at once. Other
 * changes stay in memory until Save or SaveAll writes the dirty feats. Loading overwrites the
 * progress in memory, so it belongs before any progress is reported.
 */
#include "progression/Achievements.h"

#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/scene/Log.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr const char* kProgressPrefix = "Achiev";
constexpr const char* kCompletePrefix = "CompletedAchieve";
constexpr const char* kSentToPlayKey = "SentToPlay";

} // namespace

// m_GameCenterId copies m_PlayId, which works because m_PlayId is declared earlier in the class
// and so is initialized first. Suffix "AA" gives "CurbstormAchieveAA" for both.
Achievements::Achievements(std::string_view name, AchievementType type, int32_t goal, bool oneRun,
                           int32_t steps, std::string_view idSuffix)
    : m_Name(name)
    , m_PlayId(std::string(kGameServicePrefix) + std::string(idSuffix))
    , m_GameCenterId(m_PlayId)
    , m_Goal(goal)
    , m_OneRun(oneRun)
    , m_Type(type)
    , m_Incremental(steps > 0)
    , m_Steps(steps) {
    AchievementList.push_back(this);
}

Achievements::~Achievements() {
    // The list holds plain pointers, so a destroyed feat must leave it or the next walk would
    // follow a dangling one.
    std::erase(AchievementList, this);
}

Achievements Achievements::OneRun(std::string_view name, AchievementType type, int32_t goal,
                                  std::string_view idSuffix) {
    return Achievements(name, type, goal, true, 0, idSuffix);
}

Achievements Achievements::Incremental(std::string_view name, AchievementType type, int32_t goal,
                                       int32_t steps, std::string_view idSuffix) {
    return Achievements(name, type, goal, false, steps, idSuffix);
}

int32_t Achievements::StepCount() const {
    // Integer division: 100000 in 100 steps is 1000 a step, so progress 2500 counts as 2. One-run
    // feats have 0 steps and return 0 here, which also avoids a division by zero.
    const int32_t stepSize = m_Steps > 0 ? m_Goal / m_Steps : 0;
    if (stepSize <= 0) {
        return 0;
    }
    return QLUtility::SaturatingTruncate(m_Progress / static_cast<float>(stepSize));
}

void Achievements::SetProgress(float value) {
    // A complete feat is frozen, so later resets and additions cannot undo it. Non-finite values
    // are dropped because infinity would complete the feat and NaN would stay in every later sum.
    if (isComplete || !std::isfinite(value)) {
        return;
    }
    m_IsDirty = true;
    m_Progress = value;
    if (value >= static_cast<float>(m_Goal)) {
        m_Progress = static_cast<float>(m_Goal);
        isComplete = true;
        Save();
    } else if (m_OneRun) {
        return;
    }
    if (m_Incremental) {
        ReportSteps();
    } else if (isComplete) {
        Unlock();
    }
}

// The game service takes steps and unlocks once it is connected; until then the feats are kept
// here only and sent in bulk after a sign-in.
void Achievements::ReportSteps() const {}

void Achievements::Unlock() const {}

void Achievements::Add(float amount) {
    SetProgress(m_Progress + amount);
}

void Achievements::AddProgressToAchievements(AchievementType type, float amount) {
    for (Achievements* achievement : AchievementList) {
        if (achievement->m_Type == type) {
            achievement->Add(amount);
        }
    }
}

void Achievements::AddExactProgressToAchievements(AchievementType type, float amount) {
    for (Achievements* achievement : AchievementList) {
        // Progress that misses the goal is ignored, not accumulated: an amount of 316 reaches the
        // feat with goal 316, and 317 leaves it untouched.
        if (achievement->m_Type == type && static_cast<float>(achievement->m_Goal) == amount) {
            achievement->Add(amount);
        }
    }
}

void Achievements::AddProgressToSpecificAchievements(int32_t index, float amount) {
    if (index < 0 || index >= AchievementCount) {
        engine::Log::Error("Achievements: AddProgressToSpecificAchievements() - no achievement {}",
                           index);
        return;
    }
    AchievementsArray[index].Add(amount);
}

void Achievements::ResetOneRunAchievements() {
    for (Achievements* achievement : AchievementList) {
        // Feats at their goal are skipped. The rest return to 0 and become dirty, so a following
        // SaveAll writes that 0.
        if (achievement->m_OneRun && achievement->m_Progress < achievement->m_Goal) {
            achievement->SetProgress(0);
        }
    }
}

void Achievements::Save() {
    if (!m_IsDirty) {
        return;
    }
    m_IsDirty = false;
    // An unfinished one-run feat is stored as 0, so 30000 of 100000 does not survive a restart.
    // Kept progress loses its fraction: 12.7 is stored as 12.
    const int32_t progress =
        KeepsProgressBetweenLaunches() ? QLUtility::SaturatingTruncate(m_Progress) : 0;
    PlayerData::SetIntSecure(kProgressPrefix + m_Name, progress);
    PlayerData::SetBoolSecure(kCompletePrefix + m_Name, isComplete);
}

void Achievements::Load() {
    isComplete = PlayerData::GetBoolSecure(kCompletePrefix + m_Name);
    const int32_t stored = std::max(PlayerData::GetIntSecure(kProgressPrefix + m_Name), 0);
    if (isComplete) {
        // Completion outranks the stored number, so the feat shows full progress even if its goal
        // in the table has changed.
        m_Progress = static_cast<float>(m_Goal);
    } else {
        m_Progress = KeepsProgressBetweenLaunches() ? static_cast<float>(stored) : 0;
    }
    m_IsDirty = false;
}

void Achievements::SaveAll() {
    for (Achievements* achievement : AchievementList) {
        achievement->Save();
    }
}

void Achievements::LoadAll() {
    for (Achievements* achievement : AchievementList) {
        achievement->Load();
    }
}

bool Achievements::SentToPlay() {
    return PlayerData::GetBoolSecure(kSentToPlayKey);
}

void Achievements::SetSentToPlay(bool sent) {
    PlayerData::SetBoolSecure(kSentToPlayKey, sent);
}

void Achievements::AddProgressForGooglePlayAndGameCenter() {
    for (const Achievements* achievement : AchievementList) {
        // Reads progress rather than isComplete, and passes on unfinished incremental feats too;
        // MakeSureCompleteOnServer handles complete ones only.
        const bool reached = achievement->m_Progress >= achievement->m_Goal;
        if (achievement->m_Incremental && (reached || !achievement->m_OneRun)) {
            engine::Log::Info("STEP UP 3");
            achievement->ReportSteps();
        } else if (reached) {
            achievement->Unlock();
        }
    }
}

void Achievements::MakeSureCompleteOnServer() {
    for (const Achievements* achievement : AchievementList) {
        if (!achievement->isComplete) {
            continue;
        }
        if (achievement->m_Incremental) {
            engine::Log::Info("STEP UP 1");
            achievement->ReportSteps();
        } else {
            achievement->Unlock();
        }
    }
}
