/*
 * Parses a whole string, blanks at its ends aside, as one finite float, whatever the locale.
 */
#include "core/FloatExtensions.h"

#include <charconv>
#include <cmath>
#include <stdexcept>
#include <string>

namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

[[noreturn]] void Refuse(std::string_view text) {
    throw std::invalid_argument("Input string was not in a correct format: \"" + std::string(text) +
                                "\"");
}

} // namespace

float FloatExtensions::FloatForeignCharacterParse(std::string_view text) {
    std::string_view number = Trimmed(text);
    // from_chars takes a leading minus only.
    if (number.size() > 1 && number.front() == '+' && number[1] != '-') {
        // In "+-5" the plus is left on, so from_chars refuses it; removing it would let -5
        // through.
        number.remove_prefix(1);
    }
    float value = 0;
    const char* end = number.data() + number.size();
    const auto [stop, error] = std::from_chars(number.data(), end, value);
    // "1.5x" stops before the end and is refused. from_chars accepts "inf" and "nan", so the
    // finite test has to turn them away.
    if (number.empty() || error != std::errc() || stop != end || !std::isfinite(value)) {
        Refuse(text);
    }
    return value;
}
