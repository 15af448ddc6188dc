/*
 * Draws the word of the day and decides from the calendar when the word or the streak of days
 * starts over. Awake loads and checks the stored state; afterwards Update runs CheckForWordReset,
 * which draws a new word once the local date has changed. ResetWord, RestartStreak and
 * CheckForStreakReset call one another, so CurrentDay and the streak's start date must agree
 * before a word is drawn.
 */
#include "progression/DailyTaskManager.h"

#include "core/PlayerData.h"
#include "engine/scene/Random.h"
#include "engine/storage/PreferenceStore.h"

#include <algorithm>
#include <ctime>
#include <fmt/format.h>

namespace {

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Main();
}

std::tm LocalDate(engine::Clock::TimePoint time, int daysBack = 0) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(time);
    std::tm local{};
    localtime_r(&seconds, &local);
    // mktime turns an out-of-range day into a real date: 2 March less 3 days is day -1, which
    // becomes 27 February in a common year. A tm_isdst of -1 makes it work out daylight saving for
    // that date.
    local.tm_mday -= daysBack;
    local.tm_isdst = -1;
    std::mktime(&local);
    return local;
}

bool SameDay(const std::tm& a, const std::tm& b) {
    return a.tm_mday == b.tm_mday && a.tm_mon == b.tm_mon;
}

// A missing or unreadable date counts as now, so a first launch begins its streak today.
engine::Clock::TimePoint StoredDate(std::string_view key) {
    if (Store().HasKey(key)) {
        if (auto parsed = DailyTaskManager::ParseDate(Store().GetString(key))) {
            return *parsed;
        }
    }
    return engine::Clock::Now();
}

} // namespace

void DailyTaskManager::Awake() {
    Manager = this;
    Load();
    if (!StoredStateInRange()) {
        // What cannot be a day of this task starts afresh rather than crash a pickup.
        CurrentDay = 0;
        DateOfStartingTaskStreak = engine::Clock::Now();
        ResetWord();
    }
    CheckForWordReset();
    CheckForStreakReset();
}

void DailyTaskManager::Load() {
    TimeOfLastCheck = StoredDate(TimeOfLastCheckKey);
    m_WordLetterIndex = Store().GetInt(NumLettersKey, 0);
    m_CurrentWord = Store().GetString(CurrentWordKey, "");
    CurrentDay = Store().GetInt(CurrentDayKey, 0);
    DateOfStartingTaskStreak = StoredDate(StartingDateKey);
}

// A completed word leaves the word empty and its count at the word's length until the next draw.
bool DailyTaskManager::StoredStateInRange() const {
    const bool known = m_CurrentWord.empty() ||
                       std::find(Words.begin(), Words.end(), m_CurrentWord) != Words.end();
    // With no word stored its length is unknown, so any count up to the longest word's passes: 6
    // with this list.
    const size_t longest = std::max_element(Words.begin(), Words.end(), [](auto a, auto b) {
                               return a.size() < b.size();
                           })->size();
    const size_t letters = m_CurrentWord.empty() ? longest : m_CurrentWord.size();
    return known && m_WordLetterIndex >= 0 && static_cast<size_t>(m_WordLetterIndex) <= letters &&
           CurrentDay >= 0 && CurrentDay <= StreakDays;
}

void DailyTaskManager::Save() {
    Store().SetString(CurrentWordKey, m_CurrentWord);
    Store().SetInt(CurrentDayKey, CurrentDay);
    Store().SetInt(NumLettersKey, m_WordLetterIndex);
    Store().SetString(StartingDateKey, FormatDate(DateOfStartingTaskStreak));
}

std::string DailyTaskManager::GetCurrentProgress() const {
    const auto count = static_cast<size_t>(std::max(m_WordLetterIndex, 0));
    return m_CurrentWord.substr(0, std::min(count, m_CurrentWord.size()));
}

int32_t DailyTaskManager::GetDaysCompleted() const {
    return std::clamp(CurrentDay, 0, LastRewardDay);
}

bool DailyTaskManager::LettersCollectedSinceLastCheck() {
    const bool dirty = m_WordDirty;
    m_WordDirty = false;
    return dirty;
}

// The calendar, compared about every 11 s: the seconds part of the time since the last look.
void DailyTaskManager::CheckForWordReset() {
    if (m_CurrentWord.empty()) {
        ResetWord();
        return;
    }
    const engine::Clock::TimePoint now = engine::Clock::Now();
    const auto elapsed = std::chrono::duration_cast<std::chrono::seconds>(now - TimeOfLastCheck);
    // 75 s since the last look leaves 15, so the dates are compared; 65 s leaves 5 and waits.
    if (elapsed.count() % 60 < CheckEverySeconds) {
        return;
    }
    if (!SameDay(LocalDate(now), LocalDate(TimeOfLastCheck))) {
        ResetWord();
        CheckForStreakReset();
    }
    TimeOfLastCheck = now;
}

int32_t DailyTaskManager::FindStreakDay() const {
    const std::tm start = LocalDate(DateOfStartingTaskStreak);
    const engine::Clock::TimePoint now = engine::Clock::Now();
    for (int32_t k = 0; k < StreakSearchDays; ++k) {
        if (SameDay(LocalDate(now, k), start)) {
            return k;
        }
    }
    return -1;
}

void DailyTaskManager::CheckForStreakReset() {
    const int32_t k = FindStreakDay();
    if (k < 0) {
        RestartStreak();
        return;
    }
    DaysSinceStarting = k;
    // For a start on the 1st and today the 3rd, k is 2: a CurrentDay of 1 is a missed day, 2
    // leaves today's word open, 3 means it is done.
    if (CurrentDay < k) {
        RestartStreak(); // a past day of the streak ended with its word unfinished
        return;
    }
    if (k < CurrentDay) {
        SpawningLetters = false; // today's word is done
    }
    // A streak finished on day k = 4 stays until tomorrow, when k and CurrentDay are both 5.
    if (k >= StreakDays && CurrentDay == k) {
        RestartStreak();
    }
}

// Both fields are reset before ResetWord, whose streak check then finds k and CurrentDay at 0;
// with the old values it would call back here without end.
void DailyTaskManager::RestartStreak() {
    CurrentDay = 0;
    DateOfStartingTaskStreak = engine::Clock::Now();
    ResetWord();
    CheckForStreakReset();
}

void DailyTaskManager::ResetWord() {
    PlayerData::SetShowingNewDailyMissionTag(true);
    m_CurrentWord = Words[static_cast<size_t>(engine::Random::Range(0, WordCount))];
    m_WordLetterIndex = 0;
    // Set before the streak check, which turns it off again when today's word is already done.
    SpawningLetters = true;
    CheckForStreakReset();
    Save();
}

std::string DailyTaskManager::RewardText(int32_t reward) {
    // Negative rewards are gems: -5 gives "5 gem reward!". Widening first keeps the negation of
    // the smallest int32_t from overflowing.
    return reward > 0 ? fmt::format("{} coin reward!", reward)
                      : fmt::format("{} gem reward!", -static_cast<int64_t>(reward));
}
