#pragma once
// The editor's scene object for one coin arc of a tile, shown at its own preview speed: a coin mesh
// at every baked position, under the parent's mesh so that the arc moves with it.
#include "editor/GUIPopup.h"
#include "editor/TWCoinCurveDataListener.h"
#include "editor/TWCoinRowInstance.h"
#include "editor/TWGUIFloatWidget.h"

#include <memory>
#include <string>
#include <vector>

class TWCoinCurveData;

class TWCoinCurveInstance : public TWCoinRowInstance<TWCoinCurveData, TWCoinCurveDataListener> {
public:
    TWCoinCurveInstance(TWBaseInstance& parent, std::shared_ptr<TWCoinCurveData> data);

    bool _DrawInspectorWindow() override;
    void _UpdateGUIWidgets() override;

    void OnJumpTypeChanged() override { Changed(); }
    void OnFromCenterChanged() override { Changed(); }

private:
    // The drop-downs' entries, one list for every object of this kind.
    static inline std::vector<std::string> m_JumpTypeDropdownContent;
    TWGUIFloatWidget m_CurrentSpeed;
    TWGUIFloatWidget m_MinCoin;
    TWGUIFloatWidget m_MaxCoin;
    GUIPopup m_JumpTypeDropdown;
};
