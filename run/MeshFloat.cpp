/*
 * Start() stores how high the part sits above its parent, and Update() adds a sine to that height
 * and writes an absolute position.
 */
#include "run/MeshFloat.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"
#include "engine/scene/Transform.h"

#include <cmath>

void MeshFloat::AddTo(engine::SceneObject& pickup) {
    for (engine::Transform* child : pickup.transform().Children()) {
        engine::SceneObject& part = child->object();
        // The second test keeps a part from getting two of these when AddTo() runs again on the
        // same template.
        if (part.GetComponent<engine::MeshRenderer>() && !part.GetComponent<MeshFloat>()) {
            part.AddComponent<MeshFloat>();
        }
    }
}

void MeshFloat::Start() {
    m_MeshTransform = &transform();
    const engine::Transform* parent = transform().Parent();
    const float base = parent ? parent->Position().y : 0.0f;
    yOffset = transform().Position().y - base;
}

void MeshFloat::Update() {
    m_ActiveTime += engine::Time::DeltaTime();
    if (m_ActiveTime <= StillTime) {
        return;
    }
    engine::Transform* mesh = m_MeshTransform.Get();
    if (!mesh) {
        return;
    }
    const engine::Transform* parent = mesh->Parent();
    const engine::Vec3 root = parent ? parent->Position() : engine::Vec3(0);
    // x and z come from the root, so a sideways offset of the part is dropped once bobbing starts.
    // One swing takes 2 pi / 5, about 1.26 s.
    m_Position =
        engine::Vec3(root.x, root.y + yOffset + std::sin(m_ActiveTime * Speed) * Height, root.z);
    mesh->SetPosition(m_Position);
}
