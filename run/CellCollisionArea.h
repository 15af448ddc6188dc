#pragma once
// An authored area of a cell where the rider may jump or duck; an authoring aid that nothing at run
// time reads.
#include "engine/math/Color.h"

class CellCollisionArea {
public:
    float LengthStart = 0; // 0 to 1 along the cell
    float LengthEnd = 0;
    float LeanStart = 0; // -1.5 to 1.5 across it
    float LeanEnd = 0;
    engine::Color color = engine::colors::kWhite;
    bool Jumpable = false;
    bool Duckable = false;
};
