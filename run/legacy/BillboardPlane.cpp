/*
 * Turns a plane towards the main camera again on each update, using transforms looked up once in
 * Start.
 */
#include "run/legacy/BillboardPlane.h"

#include "engine/render/Camera.h"

namespace {
constexpr float kQuarterTurn = 90;
}

void BillboardPlane::Start() {
    if (engine::Camera* camera = engine::Camera::Main()) {
        CameraTransform = &camera->transform();
    }
    m_Transform = &transform();
}

void BillboardPlane::Update() {
    engine::Transform* camera = CameraTransform.Get();
    engine::Transform* self = m_Transform.Get();
    if (!camera || !self) {
        return;
    }
    // LookAt sets the rotation afresh, so the quarter turn does not add up over frames.
    self->LookAt(camera->Position());
    self->Rotate(rotated ? engine::Vec3(kQuarterTurn, 0, 0) : engine::Vec3(0, 0, kQuarterTurn));
}
