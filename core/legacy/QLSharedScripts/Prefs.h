#pragma once
// The older preference wrapper of the shared scripts. Bools and integers are tamper-guarded as
// the saved progress guards them; texts and dates carry a scrambled copy of the text under the
// plain key, so that an edited text reads as the default. Every set counts towards m_KeysSaved
// until the next Save.
#include "engine/scene/Clock.h"

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace QLSharedScripts {

class Prefs {
public:
    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();

    static bool GetBool(std::string_view key, bool defaultValue = false);
    static void SetBool(std::string_view key, bool value);
    static int32_t GetInt(std::string_view key, int32_t defaultValue = 0);
    static void SetInt(std::string_view key, int32_t value);
    static float GetFloat(std::string_view key, float defaultValue = 0);
    static void SetFloat(std::string_view key, float value);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    static void SetString(std::string_view key, std::string_view value);

    static engine::Clock::TimePoint GetDateTimeSecure(std::string_view key,
                                                      engine::Clock::TimePoint defaultValue = {});
    static void SetDateTimeSecure(std::string_view key, engine::Clock::TimePoint value);

    // A plain text of integers each followed by ","; empty entries are skipped and an entry that is
    // no number reads as 0.
    static std::vector<int32_t> LoadIntArray(std::string_view key);
    static void SaveIntArray(std::string_view key, const std::vector<int32_t>* list);

    // Flushes the store; false when it could not be written.
    static bool Save();

    static int32_t KeysSaved() { return m_KeysSaved; }

private:
    static void Counted();

    static inline int32_t m_KeysSaved = 0;
    static inline std::string sb;
};

} // namespace QLSharedScripts
