#pragma once
// Asks the camera on its object to sort transparent things by their depth along the view direction.
// The renderer sorts every perspective camera's transparent queue that way already, so the first
// frame only checks that there is a camera to ask.
#include "engine/scene/Component.h"

class CameraOrthoTransparencySort : public engine::Copyable<CameraOrthoTransparencySort> {
public:
    bool HasCamera() const { return m_HasCamera; }

protected:
    void Start() override;

private:
    bool m_HasCamera = false;
};
