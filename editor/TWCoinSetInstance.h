#pragma once
// The editor's scene object for one coin row, on a tile or carried by an obstacle: a coin mesh
// at every baked position, under the parent's mesh so that the row moves with it.
#include "editor/TWCoinRowInstance.h"
#include "editor/TWCoinSetDataListener.h"
#include "editor/TWGUIFloatWidget.h"

#include <memory>

class TWCoinSetData;

class TWCoinSetInstance : public TWCoinRowInstance<TWCoinSetData, TWCoinSetDataListener> {
public:
    TWCoinSetInstance(TWBaseInstance& parent, std::shared_ptr<TWCoinSetData> data);

    bool _DrawInspectorWindow() override;
    void _UpdateGUIWidgets() override;

    void OnCoinSetDataCurveChanged() override { Changed(); }
    void OnCoinSetDataLaneOffsetChanged() override { Changed(); }
    void OnCoinSetDataYOffsetChanged() override { Changed(); }
    void OnCoinSetDataZOffsetChanged() override { Changed(); }

private:
    TWGUIFloatWidget m_XOffsetArea;
    TWGUIFloatWidget m_YOffsetArea;
    TWGUIFloatWidget m_ZOffsetArea;
    TWGUIFloatWidget m_CoinNumOffset;
};
