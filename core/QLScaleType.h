#pragma once
// Which screen factor scales a rectangle of the legacy controls.
#include <cstdint>

enum class QLScaleType : int32_t {
    Width = 0,
    Height = 1,
    Both = 2,
    NoScale = 3,
};
