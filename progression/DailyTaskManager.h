#pragma once
// The daily word task: every calendar day a word of the list to collect letter by letter from
// the track, one letter pickup at a time; the last letter pays the day's reward. Completed days
// form a streak of five; a missed day or a finished streak starts a new one. One component of
// the game scene, published in Manager; its state is kept in plain preference keys.
//
//     DailyTaskManager::Manager->SpawnLetter(cell, slotPosition);   // the run engine
//     DailyTaskManager::Manager->AwardLetter();                      // the rider's pickup
#include "core/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/render/Texture.h"
#include "engine/scene/Clock.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

class stCell;

class DailyTaskManager : public engine::Component {
public:
    static constexpr int32_t WordCount = 120;
    static constexpr int32_t StreakDays = 5;
    static constexpr int32_t StreakSearchDays = 10;
    // A word completed on the last streak day pays the last reward.
    static constexpr int32_t LastRewardDay = 4;
    static constexpr int64_t CheckEverySeconds = 11;
    static constexpr const char* CurrentWordKey = "CurrentWord";
    static constexpr const char* CurrentDayKey = "CurrentDay";
    static constexpr const char* NumLettersKey = "NumLetters";
    static constexpr const char* StartingDateKey = "StartingDate";
    static constexpr const char* TimeOfLastCheckKey = "TimeOfLastCheck";
    static constexpr const char* LetterTexturePrefix = "Letters/";

    static const std::array<std::string_view, WordCount> Words;
    static inline engine::Ref<DailyTaskManager> Manager;
    static inline bool SpawningLetters = true;
    static inline PoolingManager::Handle LetterObject;

    // The letter pickup's template (scene-set).
    engine::Ref<engine::SceneObject> LetterTemplate;
    std::shared_ptr<engine::Texture> m_CurrentTexture;
    std::string m_CurrentWord;
    int32_t m_WordLetterIndex = 0;
    int32_t CurrentDay = 0;
    int32_t DaysSinceStarting = 0;
    engine::Clock::TimePoint DateOfStartingTaskStreak;
    engine::Clock::TimePoint TimeOfLastCheck;
    engine::Clock::TimePoint DateOfMostRecentTaskComplete;
    bool m_WordDirty = true;

    static bool WordAvailable() { return SpawningLetters; }

    const std::string& GetCurrentWord() const { return m_CurrentWord; }
    std::string GetCurrentProgress() const;
    int32_t GetDaysCompleted() const;
    int32_t GetNumLettersCollected() const { return m_WordLetterIndex; }
    int32_t GetCurrentDayIntoStreak() const { return DaysSinceStarting; }
    int32_t GetDaysCompleted2() const { return CurrentDay; }
    bool LettersCollectedSinceLastCheck();

    void CheckForWordReset();
    void CheckForStreakReset();
    void ResetWord();
    void SpawnLetter(stCell& cell, const engine::Vec3& pos);
    void KillLetter();
    void AwardLetter();
    void Save();

    // The day's reward as the notification says it: "200 coin reward!", "5 gem reward!".
    static std::string RewardText(int32_t reward);
    // Date-time text as the process culture writes it ("01/03/2027 12:00:00"), in local time.
    static std::string FormatDate(engine::Clock::TimePoint time);
    static std::optional<engine::Clock::TimePoint> ParseDate(std::string_view text);

protected:
    void Awake() override;
    void Update() override { CheckForWordReset(); }

private:
    void Load();
    bool StoredStateInRange() const;
    void RestartStreak();
    int32_t FindStreakDay() const;
    void PayReward(int32_t reward);
    void ShowLetter(engine::SceneObject& letter);
};
