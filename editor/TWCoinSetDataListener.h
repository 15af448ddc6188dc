#pragma once
// What a coin-row object hears from its coin row (TWCoinSetData). Each handler of a stored change
// puts the object on the row's position, refreshes its widgets and has its parent mark the tile
// dirty.
class TWCoinSetDataListener {
public:
    virtual ~TWCoinSetDataListener() = default;

    virtual void OnCoinSetDataPositionChanged() {}
    virtual void OnCoinSetDataCurveChanged() {}
    virtual void OnCoinSetDataLaneOffsetChanged() {}
    virtual void OnCoinSetDataYOffsetChanged() {}
    virtual void OnCoinSetDataZOffsetChanged() {}
    // The number of coins may have changed: an object that shows coin meshes makes them again at
    // the row's position under its current parent. Comes before OnCoinSetDataPositionChanged.
    virtual void OnCoinSetDataRebuildCoins() {}
};
