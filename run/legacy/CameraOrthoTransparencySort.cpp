/*
 * Records once, at start, whether its own object carries a camera.
 */
#include "run/legacy/CameraOrthoTransparencySort.h"

#include "engine/render/Camera.h"
#include "engine/scene/SceneObject.h"

void CameraOrthoTransparencySort::Start() {
    m_HasCamera = object().GetComponent<engine::Camera>() != nullptr;
}
