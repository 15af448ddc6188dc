#pragma once
// Keeps a plane turned to the main camera: it looks at the camera and then tips a quarter turn
// about its own x axis (or z when not `rotated`), so that its face rather than its edge shows.
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/Transform.h"

class BillboardPlane : public engine::Copyable<BillboardPlane> {
public:
    engine::Ref<engine::Transform> CameraTransform;
    bool rotated = true;

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_Transform;
};
