#pragma once
// On the screens' UI root: makes sure the root is active and lays every screen measured in
// virtual pixels out against a 1133-pixel-high screen, whatever the device.
#include "engine/scene/Component.h"

class UIResolutionManager : public engine::Component {
public:
    static constexpr float ManualHeight = 1133;

protected:
    void Awake() override;
};
