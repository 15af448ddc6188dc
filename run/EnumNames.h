#pragma once
// The value names of a track enumeration whose values run from 0 without gaps, as the level files
// spell them.
#include <array>
#include <cstddef>
#include <string_view>

template <class E, size_t N> struct EnumNames {
    std::array<std::string_view, N> names;

    // Empty for a value outside the enumeration.
    constexpr std::string_view Name(E value) const {
        const auto index = static_cast<size_t>(value);
        return index < N ? names[index] : std::string_view{};
    }
    // Letter case counts; false for a name that is no value.
    constexpr bool Parse(std::string_view text, E& value) const {
        for (size_t i = 0; i < N; ++i) {
            if (names[i] == text) {
                value = static_cast<E>(i);
                return true;
            }
        }
        return false;
    }
};
