#pragma once
// Sizes the Sprite on its object to cover the whole view, keeping the picture's shape: a
// backdrop that fills tall and wide windows alike.
#include "engine/scene/Component.h"

class CoverScreen : public engine::Component {
protected:
    void Start() override { Apply(); }
    void LateUpdate() override { Apply(); }

private:
    void Apply();
};
