#pragma once
// The part of the course being ridden: it picks the segments and the tile models.
#include <cstdint>

enum class enCellSubTheme : int32_t {
    Default = 0,
    City = 1,
    Park = 2,
    Tutorial = 3,
};
