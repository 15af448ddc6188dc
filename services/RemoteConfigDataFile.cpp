/*
 * Parses the stored text afresh on each call; booleans accept four words in any letter case.
 */
#include "services/RemoteConfigDataFile.h"

#include <algorithm>
#include <cctype>
#include <charconv>

namespace {

// The unsigned char parameter matters: tolower is undefined for negative values, which plain char
// can give for bytes above 127.
std::string Lower(std::string text) {
    std::transform(text.begin(), text.end(), text.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return text;
}

// The whole text must be the number: "12abc", " 5" and "+5" give 0, and so does a value outside
// T's range.
template <class T> T Number(const std::string& text) {
    T value{};
    const char* end = text.data() + text.size();
    const auto [at, error] = std::from_chars(text.data(), end, value);
    return error == std::errc() && at == end ? value : T{};
}

} // namespace

bool RemoteConfigDataFile::BooleanValue() const {
    const std::string text = Lower(text_);
    return text == "true" || text == "1" || text == "yes" || text == "on";
}

double RemoteConfigDataFile::DoubleValue() const {
    return Number<double>(text_);
}

int64_t RemoteConfigDataFile::LongValue() const {
    return Number<int64_t>(text_);
}
