#pragma once
// A behaviour that draws immediate-mode GUI: OnGUI() runs once in every drawn frame while the
// behaviour is enabled and its object active.
#include "engine/scene/Component.h"

namespace engine {

class GuiBehaviour : public Component {
protected:
    virtual void OnGUI() = 0;
    void OnEnable() override;
    void OnDisable() override;
};

} // namespace engine
