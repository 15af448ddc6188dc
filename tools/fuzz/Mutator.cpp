/*
 * Mutate copies the input and lets one random generator choose how many changes to make, which
 * kinds, and where. Each change edits the same copy, so later ones work on what earlier ones left.
 * Every choice goes through Below, so the result depends on the seed and on all calls made before.
 */
#include "tools/fuzz/Mutator.h"

#include <array>
#include <string_view>

namespace curbstorm::fuzz {

namespace {

constexpr int kMaxChanges = 4;
constexpr size_t kMaxRepeat = 64;
// Among the numbers are the first values past either end of a 32-bit int, one too large for a
// double and one too large for 64 bits. The last token gives its length because a bare "\0"
// literal would become an empty view.
constexpr std::array<std::string_view, 18> kTokens = {"{",
                                                      "}",
                                                      "[",
                                                      "]",
                                                      "\"",
                                                      ",",
                                                      ":",
                                                      "null",
                                                      "-1",
                                                      "0",
                                                      "2147483648",
                                                      "-2147483649",
                                                      "1e309",
                                                      "NaN",
                                                      "\\u0000",
                                                      "\"\":\"\"",
                                                      "99999999999999999999",
                                                      std::string_view("\0", 1)};

} // namespace

Mutator::Mutator(uint32_t seed, std::vector<std::string> donors)
    : random_(seed)
    , donors_(std::move(donors)) {}

// Gives 0 to bound - 1. A bound of 0 gives 0, as bound - 1 would wrap round to the largest size_t.
size_t Mutator::Below(size_t bound) {
    return bound == 0 ? 0 : std::uniform_int_distribution<size_t>(0, bound - 1)(random_);
}

void Mutator::FlipByte(std::string& text) {
    if (!text.empty()) {
        text[Below(text.size())] ^= static_cast<char>(1u << Below(8));
    }
}

// The start may equal the size, which erases nothing. With 4 bytes and a start of 3, the length is
// 0 or 1.
void Mutator::Cut(std::string& text) {
    const size_t from = Below(text.size() + 1);
    text.erase(from, Below(text.size() - from + 1));
}

void Mutator::Repeat(std::string& text) {
    const size_t from = Below(text.size() + 1);
    const std::string part = text.substr(from, Below(kMaxRepeat));
    text.insert(Below(text.size() + 1), part);
}

// Needs at least one donor, since it indexes donors_ even when Below gives 0. Both lengths are at
// most 63, and replace and substr shorten them at the end of the text.
void Mutator::Splice(std::string& text) {
    const std::string& donor = donors_[Below(donors_.size())];
    const size_t from = Below(donor.size() + 1);
    text.replace(Below(text.size() + 1), Below(kMaxRepeat), donor.substr(from, Below(kMaxRepeat)));
}

void Mutator::InsertToken(std::string& text) {
    text.insert(Below(text.size() + 1), kTokens[Below(kTokens.size())]);
}

std::string Mutator::Mutate(const std::string& input) {
    std::string text = input;
    const size_t changes = 1 + Below(kMaxChanges);
    for (size_t i = 0; i < changes; ++i) {
        switch (Below(5)) {
        case 0:
            FlipByte(text);
            break;
        case 1:
            Cut(text);
            break;
        case 2:
            Repeat(text);
            break;
        case 3:
            Splice(text);
            break;
        default:
            InsertToken(text);
            break;
        }
    }
    return text;
}

} // namespace curbstorm::fuzz
