#pragma once
// Switches the game's touch input off while its own object is active (a loading overlay), and on
// again when the object goes inactive.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "player/InputManager.h"

class PreLoaderEventDisabler : public engine::Component {
public:
    engine::Ref<InputManager> inputManager;

protected:
    void OnEnable() override { SetInputEnabled(false); }
    void OnDisable() override { SetInputEnabled(true); }

private:
    void SetInputEnabled(bool enabled);
};
