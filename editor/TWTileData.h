#pragma once
// A tile record: one square piece of track with its type and what stands on it (power-up slots,
// obstacles, single coins, coin rows and coin arcs), shared by every tile object that shows it in
// any segment. Its dirty flag says that it differs from the level server's copy: the record sets it
// on a type change and on every child made or taken away; the tile objects set it for edits of
// the children.
//
//     auto tile = TWTileData::CreateFromJSONNode(QLJSONNode::Parse(text));   // clean
//     tile->SetType(enCellType::Hill_Down);                                   // dirty
//     std::string record = tile->ConstructJSONString();
#include "editor/TWCoinCurveData.h"
#include "editor/TWCoinData.h"
#include "editor/TWCoinSetData.h"
#include "editor/TWObstacleData.h"
#include "editor/TWPowerupData.h"
#include "editor/TWSubscribers.h"
#include "editor/TWTileDataListener.h"
#include "run/enCellType.h"
#include "services/QLJSONNode.h"

#include <memory>
#include <string>
#include <vector>

class TWTileData {
public:
    template <class T> using Children = std::vector<std::shared_ptr<T>>;

    TWTileData() = default;
    TWTileData(const TWTileData&) = delete;
    TWTileData& operator=(const TWTileData&) = delete;

    // A tile record of the level data, clean. Throws std::invalid_argument for an obstacle whose
    // type does not read or a power-up without a readable "location"; every other key that is
    // missing or bad takes its default.
    static std::shared_ptr<TWTileData> CreateFromJSONNode(const QLJSONNode& node);

    bool IsDirty() const { return m_IsDirty; }
    void SetIsDirty(bool value) { m_IsDirty = value; }
    enCellType Type() const { return m_Type; }
    // A new type tells the tile objects and marks the tile dirty.
    void SetType(enCellType value);
    void SendTileTypeChanged();

    // Each of these tells the tile objects and marks the tile dirty; a remove of a record that
    // the tile does not hold only marks it dirty.
    std::shared_ptr<TWPowerupData> CreateNewPowerup();
    std::shared_ptr<TWPowerupData> DuplicatePowerup(const TWPowerupData& source);
    void RemovePowerup(const std::shared_ptr<TWPowerupData>& powerup);
    std::shared_ptr<TWObstacleData> CreateNewObstacle();
    std::shared_ptr<TWObstacleData> DuplicateObstacle(const TWObstacleData& source);
    void RemoveObstacle(const std::shared_ptr<TWObstacleData>& obstacle);
    std::shared_ptr<TWCoinData> CreateNewCoin();
    std::shared_ptr<TWCoinData> DuplicateCoin(const TWCoinData& source);
    void RemoveCoin(const std::shared_ptr<TWCoinData>& coin);
    std::shared_ptr<TWCoinSetData> CreateNewCoinSet();
    std::shared_ptr<TWCoinSetData> DuplicateCoinSet(const TWCoinSetData& source);
    void RemoveCoinSet(const std::shared_ptr<TWCoinSetData>& row);
    std::shared_ptr<TWCoinCurveData> CreateNewCoinCurve();
    std::shared_ptr<TWCoinCurveData> DuplicateCoinCurve(const TWCoinCurveData& source);
    void RemoveCoinCurve(const std::shared_ptr<TWCoinCurveData>& arc);

    // The tile record of the level data.
    std::string ConstructJSONString() const;

private:
    bool m_IsDirty = true;

public:
    // Unique among the tiles; the record's key on the level server.
    std::string Name;

private:
    enCellType m_Type = enCellType::StartTile;

public:
    // Carried as read; the editor does not edit it.
    std::string CameraEffect;
    Children<TWPowerupData> Powerups;
    Children<TWObstacleData> Obstacles;
    Children<TWCoinData> CoinData;
    Children<TWCoinSetData> CoinSetData;
    Children<TWCoinCurveData> CoinCurveData;
    TWSubscribers<TWTileDataListener> SubscribedTiles;

private:
    template <class T, class Handler>
    std::shared_ptr<T> Append(Children<T>& list, std::shared_ptr<T> child, Handler created);
    template <class T, class Handler>
    void Remove(Children<T>& list, const std::shared_ptr<T>& child, Handler removed);
    void ReadChildren(const QLJSONNode& node);
};
