#pragma once
// A tile definition from the tiles file: one square piece of track with its coins, coin arcs,
// power-up slots and obstacles. The loader's map owns it and every cell built from it shares it.
#include "engine/math/Math.h"
#include "run/QLCoinCurveDefinition.h"
#include "run/QLPowerupDefinition.h"
#include "run/TRObstacleDefinition.h"
#include "run/enCellType.h"

#include <memory>
#include <optional>
#include <string>
#include <vector>

class QLTile {
public:
    // Written by the scheduler each time it queues the tile: the segment it came from.
    float MinSpawn = 0;
    float MaxSpawn = 0;
    std::string Segment;

    std::string Name;
    enCellType Type = enCellType::Run;
    std::vector<engine::Vec3> CoinLocations; // relative to the cell
    std::vector<QLCoinCurveDefinition> CoinCurves;
    std::vector<QLPowerupDefinition> Powerups;
    std::vector<std::shared_ptr<const TRObstacleDefinition>> Obstacles;
    std::optional<std::string> CameraEffect; // never set

    // The filler: "Straight empty", a plain straight with nothing on it.
    static const std::shared_ptr<QLTile>& StraightEmpty();
};
