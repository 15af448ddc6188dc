/*
 * Static accessors over two back ends: bools and integers go through PlayerData, while floats,
 * texts and integer arrays go to the main PreferenceStore. Dates are stored as texts and share
 * their check. Each setter that writes ends in Counted, and Save flushes the store and starts the
 * count again.
 */
#include "core/legacy/QLSharedScripts/Prefs.h"

#include "core/PlayerData.h"
#include "core/QLUtility.h"
#include "engine/storage/PreferenceStore.h"

#include <charconv>

namespace QLSharedScripts {

namespace {

constexpr char kSeparator = ',';

engine::PreferenceStore& Store() {
    return engine::PreferenceStore::Main();
}

// from_chars reports errors without throwing and leaves value untouched, so text that is no
// number, or one beyond 32 bits, gives 0. Parsing stops at the first foreign character: "12x"
// reads as 12.
int32_t ParseInt(std::string_view text) {
    int32_t value = 0;
    std::from_chars(text.data(), text.data() + text.size(), value);
    return value;
}

} // namespace

bool Prefs::HasKey(std::string_view key) {
    return Store().HasKey(key);
}

void Prefs::DeleteKey(std::string_view key) {
    Store().DeleteKey(key);
}

void Prefs::DeleteAll() {
    Store().DeleteAll();
}

bool Prefs::GetBool(std::string_view key, bool defaultValue) {
    return PlayerData::GetBoolSecure(key, defaultValue);
}

void Prefs::SetBool(std::string_view key, bool value) {
    PlayerData::SetBoolSecure(key, value);
    Counted();
}

int32_t Prefs::GetInt(std::string_view key, int32_t defaultValue) {
    return PlayerData::GetIntSecure(key, defaultValue);
}

void Prefs::SetInt(std::string_view key, int32_t value) {
    PlayerData::SetIntSecure(key, value);
    Counted();
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
    return Store().GetFloat(key, defaultValue);
}

void Prefs::SetFloat(std::string_view key, float value) {
    Store().SetFloat(key, value);
    Counted();
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
    // Undoes the pair written by SetString: the readable text lies under the scrambled key and its
    // scrambled form under the plain key. Scrambling the text again must reproduce the second
    // entry, so changing just one of them gives the default. An absent plain key also gives the
    // default, whatever the other entry holds.
    std::string text = Store().GetString(QLUtility::ScrambleStringFlip(key));
    const std::string check = Store().GetString(key);
    if (!Store().HasKey(key) || QLUtility::ScrambleStringFlip(text) != check) {
        return std::string(defaultValue);
    }
    return text;
}

void Prefs::SetString(std::string_view key, std::string_view value) {
    Store().SetString(QLUtility::ScrambleStringFlip(key), value);
    Store().SetString(key, QLUtility::ScrambleStringFlip(value));
    Counted();
}

engine::Clock::TimePoint Prefs::GetDateTimeSecure(std::string_view key,
                                                  engine::Clock::TimePoint defaultValue) {
    const std::string text = GetString(key);
    // Whatever Parse turns down ends as defaultValue, including the text GetString returns for a
    // failed check.
    return engine::Clock::Parse(text).value_or(defaultValue);
}

void Prefs::SetDateTimeSecure(std::string_view key, engine::Clock::TimePoint value) {
    SetString(key, engine::Clock::FormatUtc(value));
}

std::vector<int32_t> Prefs::LoadIntArray(std::string_view key) {
    const std::string text = Store().GetString(key);
    std::vector<int32_t> values;
    size_t start = 0;
    while (start <= text.size()) {
        // The min turns npos into the end of the text, so a last entry without a comma is read
        // too. "3,7," gives 3 and 7; the empty stretch after the last comma fails the test below.
        const size_t end = std::min(text.find(kSeparator, start), text.size());
        if (end > start) {
            values.push_back(ParseInt(std::string_view(text).substr(start, end - start)));
        }
        start = end + 1;
    }
    return values;
}

void Prefs::SaveIntArray(std::string_view key, const std::vector<int32_t>* list) {
    // A null list leaves the stored array as it was and is not counted, whereas an empty list
    // overwrites it.
    if (list == nullptr) {
        return;
    }
    std::string text;
    for (const int32_t value : *list) {
        text += std::to_string(value) + kSeparator;
    }
    Store().SetString(key, text);
    Counted();
}

bool Prefs::Save() {
    sb.clear();
    // The count restarts whether or not the store's Save succeeds.
    m_KeysSaved = 0;
    return Store().Save();
}

// Counts calls, not distinct keys: setting one key twice adds 2, and SetString adds 1 for its two
// entries.
void Prefs::Counted() {
    ++m_KeysSaved;
}

} // namespace QLSharedScripts
