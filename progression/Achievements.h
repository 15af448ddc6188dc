#pragma once
// The long-term feats. Gameplay, the shop and the mission settlement report progress by kind;
// a feat that reaches its goal is complete for good and stored at once.
//
//     Achievements::AddProgressToAchievements(AchievementType::Crash, 1);
//     Achievements::ResetOneRunAchievements();   // at the end of every run, before the save
//     Achievements::SaveAll();                   // the caller flushes
#include "engine/scene/Component.h"
#include "progression/AchievementType.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class Achievements : public engine::Component {
public:
    static constexpr int32_t AchievementCount = 23;
    // The game-service application's part of every achievement id.
    static constexpr const char* kGameServicePrefix = "CurbstormAchieve";

    // A feat that must be reached within one run.
    static Achievements OneRun(std::string_view name, AchievementType type, int32_t goal,
                               std::string_view idSuffix);
    // A feat that accumulates across runs and is reported to the game service in steps.
    static Achievements Incremental(std::string_view name, AchievementType type, int32_t goal,
                                    int32_t steps, std::string_view idSuffix);

    Achievements(const Achievements&) = delete;
    Achievements& operator=(const Achievements&) = delete;
    ~Achievements() override;

    const std::string& Name() const { return m_Name; }
    const std::string& PlayId() const { return m_PlayId; }
    AchievementType Type() const { return m_Type; }
    int32_t Goal() const { return m_Goal; }
    bool IsOneRun() const { return m_OneRun; }
    bool IsIncremental() const { return m_Incremental; }
    int32_t Steps() const { return m_Steps; }
    bool IsComplete() const { return isComplete; }

    float Progress() const { return m_Progress; }
    void SetProgress(float value);
    // Whole steps reached, as the game service counts them.
    int32_t StepCount() const;

    void Load();
    void Save();

    static void AddProgressToAchievements(AchievementType type, float amount);
    // Only to the feats whose goal is exactly the amount.
    static void AddExactProgressToAchievements(AchievementType type, float amount);
    static void AddProgressToSpecificAchievements(int32_t index, float amount);
    static void ResetOneRunAchievements();
    static void SaveAll();
    static void LoadAll();

    static bool SentToPlay();
    static void SetSentToPlay(bool sent);
    // Bulk reports to the game service after a sign-in.
    static void AddProgressForGooglePlayAndGameCenter();
    static void MakeSureCompleteOnServer();

    // The table, in index order; other code addresses it by index.
    static std::array<Achievements, AchievementCount> AchievementsArray;
    // Every feat made, in order.
    static inline std::vector<Achievements*> AchievementList;

protected:
    void Start() override {}
    void Update() override {}

private:
    Achievements(std::string_view name, AchievementType type, int32_t goal, bool oneRun,
                 int32_t steps, std::string_view idSuffix);

    bool KeepsProgressBetweenLaunches() const { return !m_OneRun || isComplete; }
    void Add(float amount);
    void ReportSteps() const;
    void Unlock() const;

    std::string m_Name;
    std::string m_PlayId;
    std::string m_GameCenterId;
    int32_t m_Goal = 0;
    bool m_OneRun = false;
    float m_Progress = 0;
    AchievementType m_Type = AchievementType::ScorePoints;
    bool m_IsDirty = false;
    bool isComplete = false;
    bool m_Incremental = false;
    int32_t m_Steps = 0;
};
