/*
 * A missing target or renderer does not stop the cycle; the index still moves on.
 */
#include "run/legacy/MeshFilterTest.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/Time.h"

void MeshFilterTest::Update() {
    m_Timer += engine::Time::DeltaTime();
    if (m_Timer < Interval || m_MeshArray.empty()) {
        return;
    }
    m_Timer = 0;
    if (engine::SceneObject* target = Target.Get()) {
        if (auto* renderer = target->GetComponent<engine::MeshRenderer>()) {
            renderer->mesh = m_MeshArray[static_cast<size_t>(m_MeshArrayIndex)];
        }
    }
    // With three meshes the index runs 0, 1, 2, 0. The empty list has returned above, so the
    // divisor is not zero.
    m_MeshArrayIndex = (m_MeshArrayIndex + 1) % static_cast<int32_t>(m_MeshArray.size());
}
