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

// The turn about the up axis, in degrees, of a travel direction; `other` for those that are no
// single heading.
constexpr float YawOf(enCellDir direction, float other = 0) {
    switch (direction) {
    case enCellDir::North:
        return 0;
    case enCellDir::East:
        return 90;
    case enCellDir::West:
        return 270;
    case enCellDir::South:
        return 180;
    default:
        return other;
    }
}
