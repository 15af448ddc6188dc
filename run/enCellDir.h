#pragma once
// Which way the rider travels through a cell. The stream only ever makes North cells; the others
// are complete all the same.
#include <cstdint>

enum class enCellDir : int32_t {
    North = 0,
    East = 1,
    West = 2,
    South = 3,
    NorthSouth = 4,
    EastWest = 5,
    None = 6,
};
