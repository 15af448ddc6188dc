/*
 * Works out how cells join and how corners turn from the neighbour pointers, and estimates an
 * object's width. LinkCells sets those pointers in both directions; IsStraightCell and
 * GetCornerCellRotation then read which side a cell was entered from, so linking has to come
 * first.
 */
#include "engine/scene/SceneObject.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <algorithm>

// Chains the list in order, starting from the given cell. A null start leaves the first cell
// without a neighbour behind it, and an empty list changes nothing.
void csTottergo::LinkCells(const std::vector<std::shared_ptr<stCell>>& list,
                           std::shared_ptr<stCell> previous, enCellDir direction) {
    for (const std::shared_ptr<stCell>& cell : list) {
        cell->SetPrevious(previous);
        if (previous) {
            switch (direction) {
            case enCellDir::North:
                previous->NeighbourN = cell;
                cell->NeighbourS = previous;
                break;
            case enCellDir::South:
                previous->NeighbourS = cell;
                cell->NeighbourN = previous;
                break;
            case enCellDir::East:
                previous->NeighbourE = cell;
                cell->NeighbourW = previous;
                break;
            case enCellDir::West:
                previous->NeighbourW = cell;
                cell->NeighbourE = previous;
                break;
            default:
                break;
            }
        }
        previous = cell;
    }
}

// A cell is straight when its neighbour lies directly behind its heading, such as one to the south
// of a cell that heads north.
bool csTottergo::IsStraightCell(const stCell& cell) const {
    switch (cell.CellDirection) {
    case enCellDir::North:
        return static_cast<bool>(cell.NeighbourS);
    case enCellDir::East:
        return static_cast<bool>(cell.NeighbourW);
    case enCellDir::West:
        return static_cast<bool>(cell.NeighbourE);
    case enCellDir::South:
        return static_cast<bool>(cell.NeighbourN);
    default:
        return false;
    }
}

// The entry side tells the turn: a cell heading north with a neighbour to the west was entered
// eastwards, so it turns left. With yaw counted clockwise from north, the result is the heading
// less 90 for a left turn and plus 90 for a right one, kept within 0 to 270. Heading east gives 0
// or 180.
float csTottergo::GetCornerCellRotation(const stCell& cell, bool& left) const {
    constexpr float kQuarter = 90;
    constexpr float kHalf = 180;
    constexpr float kThreeQuarters = 270;
    switch (cell.CellDirection) {
    case enCellDir::North:
        left = static_cast<bool>(cell.NeighbourW);
        return left ? kThreeQuarters : kQuarter;
    case enCellDir::East:
        left = !cell.NeighbourS;
        return left ? 0 : kHalf;
    case enCellDir::West:
        left = static_cast<bool>(cell.NeighbourS);
        return left ? kHalf : 0;
    case enCellDir::South:
        left = !cell.NeighbourW;
        return left ? kQuarter : kThreeQuarters;
    default:
        left = false;
        return 0;
    }
}

// Compares local scales of the root and its direct children without multiplying them. A root of 1
// with children of 2.5 and 0.5 gives 2.5; deeper levels are not looked at.
float csTottergo::GetApproxXScale(const QLManagedGameObject& object) const {
    const engine::Transform* root = object.transform();
    if (!root) {
        return 0;
    }
    float largest = root->LocalScale().x;
    for (const engine::Transform* child : root->Children()) {
        largest = std::max(largest, child->LocalScale().x);
    }
    return largest;
}
