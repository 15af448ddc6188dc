#pragma once
// Bobs a pickup's model gently over its root once it has stood still for two seconds. The height is
// kept relative to the root, so that a pooled pickup placed again elsewhere bobs where it stands.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "engine/scene/Transform.h"

class MeshFloat : public engine::Copyable<MeshFloat> {
public:
    static constexpr float Height = 0.02f;
    static constexpr float Speed = 5; // radians a second
    static constexpr float StillTime = 2;

    // Bobs every drawn part just below a pickup template's root.
    static void AddTo(engine::SceneObject& pickup);

    float ActiveTime() const { return m_ActiveTime; }

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Transform> m_MeshTransform;
    engine::Vec3 m_Position{0};
    float m_ActiveTime = 0;
    float yOffset = 0; // above the root
};
