#pragma once
// What a coin-arc object hears from its coin arc (TWCoinCurveData), as for coin rows.
class TWCoinCurveDataListener {
public:
    virtual ~TWCoinCurveDataListener() = default;

    // Position, preview speed or coin counts changed.
    virtual void OnCoinSetDataPositionChanged() {}
    virtual void OnJumpTypeChanged() {}
    virtual void OnFromCenterChanged() {}
    // The coins were laid out again: an object that shows coin meshes makes them again at the
    // arc's position under its current parent. Comes before the change's own handler.
    virtual void OnCoinSetDataRebuildCoins() {}
};
