/*
 * Reads the language from the locale variables and matches its leading code against a table.
 */
#include "run/SystemLanguage.h"

#include <array>
#include <cstdlib>
#include <string_view>
#include <utility>

namespace {

constexpr std::array<std::pair<std::string_view, std::string_view>, 14> kLanguages{{
    {"en", "English"},
    {"fr", "French"},
    {"de", "German"},
    {"es", "Spanish"},
    {"it", "Italian"},
    {"pt", "Portuguese"},
    {"nl", "Dutch"},
    {"ru", "Russian"},
    {"ja", "Japanese"},
    {"ko", "Korean"},
    {"zh", "Chinese"},
    {"pl", "Polish"},
    {"tr", "Turkish"},
    {"sv", "Swedish"},
}};

} // namespace

std::string SystemLanguage::Name() {
    // In POSIX order of precedence. The first variable that is set and not empty decides, even if
    // its language is not in the table.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(variable); // NOLINT: read once at start
        if (!value || !*value) {
            continue;
        }
        const std::string_view locale(value);
        for (const auto& [code, name] : kLanguages) {
            // Only the start is compared, so "en_US.UTF-8" and "en_GB" both give "English".
            if (locale.starts_with(code)) {
                return std::string(name);
            }
        }
        return locale == "C" || locale == "POSIX" ? "English" : "Unknown";
    }
    return "Unknown";
}
