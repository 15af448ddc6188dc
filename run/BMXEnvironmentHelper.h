#pragma once
// The model template of a cell, chosen by the current theme and sub-theme; none for any theme but
// NewYork, or while the record is not loaded. The cell is passed along but not read.
//
//     engine::SceneObject* model = BMXEnvironmentHelper::GetRandomStraightTile(cell,
//     nextIsStraight);
#include "run/enCellType.h"

namespace engine {
class SceneObject;
}

class stCell;

class BMXEnvironmentHelper {
public:
    using Model = engine::SceneObject*;

    static Model GetStartTile(const stCell& cell, bool playedBefore);
    static Model GetRandomStraightTile(const stCell& cell, bool nextIsStraight);
    static Model GetSmallBridge(const stCell& cell);
    static Model GetCityBridge(const stCell& cell, enCellType type);
    static Model GetRoadBridge(const stCell& cell, enCellType type);
    static Model GetBrokenBridge(const stCell& cell, enCellType type);
    static Model GetBrokenBridgeCenter(const stCell& cell, enCellType type);
    static Model GetBrokenBridgeLeft(const stCell& cell, enCellType type);
    static Model GetBrokenBridgeRight(const stCell& cell, enCellType type);
    static Model GetTunnelStart(const stCell& cell);
    static Model GetTunnelSection(const stCell& cell);
    static Model GetParkGate(const stCell& cell);
    static Model GetRandomHillTile(const stCell& cell);
    static Model GetRandomMegaRampTile(const stCell& cell);
    static Model GetRandomMegaRampStartTile(const stCell& cell);
    static Model GetRandomGliderTile(const stCell& cell);
    static Model GetCityBridgeStart(const stCell& cell);
    static Model GetCityBridgeEnd(const stCell& cell);
    static Model GetUnderpassSection(const stCell& cell);
    static Model GetUnderpassStart(const stCell& cell);
    static Model GetCityUnderpassEnd(const stCell& cell);
    static Model GetParkUnderpassEnd(const stCell& cell);
};
