/*
 * Turns numbers into display text, with N0 rounding and grouping while Plain passes integers
 * through.
 */
#include "menus/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <fmt/format.h>

namespace {
constexpr int kGroup = 3;
// Beyond this a double no longer holds whole numbers exactly.
constexpr double kLargest = 9.0e15;
} // namespace

std::string NumberFormat::N0(double value) {
    if (std::isnan(value)) {
        return "NaN";
    }
    const double rounded = std::round(std::clamp(value, -kLargest, kLargest));
    // Taken after rounding, so -0.4 becomes "0" and not "-0".
    const bool negative = rounded < 0;
    std::string digits = fmt::format("{:.0f}", std::fabs(rounded));
    // Works from the right, so earlier commas do not shift later positions: 1234567 gets one at 4,
    // then at 1. Three digits start at 0 and get none.
    for (auto i = static_cast<std::ptrdiff_t>(digits.size()) - kGroup; i > 0; i -= kGroup) {
        digits.insert(static_cast<size_t>(i), ",");
    }
    return negative ? "-" + digits : digits;
}

std::string NumberFormat::Plain(int64_t value) {
    return std::to_string(value);
}
