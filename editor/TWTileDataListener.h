#pragma once
// What a tile object hears from its tile record (TWTileData): a new type, and each child record
// made or taken away.
#include "run/enCellType.h"

#include <memory>

class TWPowerupData;
class TWObstacleData;
class TWCoinData;
class TWCoinSetData;
class TWCoinCurveData;

class TWTileDataListener {
public:
    virtual ~TWTileDataListener() = default;

    virtual void OnTileTypeChanged(enCellType /*type*/) {}
    virtual void OnPowerupCreated(const std::shared_ptr<TWPowerupData>& /*powerup*/) {}
    virtual void OnPowerupRemoved(const std::shared_ptr<TWPowerupData>& /*powerup*/) {}
    virtual void OnObstacleCreated(const std::shared_ptr<TWObstacleData>& /*obstacle*/) {}
    virtual void OnObstacleRemoved(const std::shared_ptr<TWObstacleData>& /*obstacle*/) {}
    virtual void OnCoinCreated(const std::shared_ptr<TWCoinData>& /*coin*/) {}
    virtual void OnCoinRemoved(const std::shared_ptr<TWCoinData>& /*coin*/) {}
    virtual void OnCoinSetCreated(const std::shared_ptr<TWCoinSetData>& /*row*/) {}
    virtual void OnCoinSetRemoved(const std::shared_ptr<TWCoinSetData>& /*row*/) {}
    virtual void OnCoinCurveCreated(const std::shared_ptr<TWCoinCurveData>& /*arc*/) {}
    virtual void OnCoinCurveRemoved(const std::shared_ptr<TWCoinCurveData>& /*arc*/) {}
};
