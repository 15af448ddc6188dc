#pragma once
// The look of the whole course; there is one.
#include <cstdint>

enum class enCellTheme : int32_t {
    NewYork = 0,
};
