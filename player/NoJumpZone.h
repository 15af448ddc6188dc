#pragma once
// A sphere on a track piece inside which the rider's jump swipe is refused.
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"

#include <vector>

class NoJumpZone : public engine::Copyable<NoJumpZone> {
public:
    float Radius = 1;

    // True when an active zone's centre lies closer than its radius.
    static bool IsInNoJumpZone(const engine::Vec3& position);

protected:
    void Start() override;
    void OnDestroy() override;

private:
    // The zones that still exist, in the order of their first frames.
    static inline std::vector<engine::Ref<NoJumpZone>> _JumpZones;

    engine::Ref<engine::SceneObject> m_CachedObject;
    engine::Ref<engine::Transform> m_CachedTransform;
};
