/*
 * Each frame turns one object steadily and swings another about z, reversing when it leaves its
 * range.
 */
#include "run/SpinForever.h"

#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"

void SpinForever::RemapReferences(const engine::CloneMap& map) {
    map.Remap(spinningObject);
    map.Remap(turningObject);
}

void SpinForever::Update() {
    const float dt = engine::Time::DeltaTime();
    if (engine::SceneObject* spinning = spinningObject.Get()) {
        spinning->transform().Rotate(spinDirection * spinAmount * dt);
    }
    engine::SceneObject* turning = turningObject.Get();
    if (!turning) {
        return;
    }
    turning->transform().Rotate(
        engine::Vec3(0, 0, static_cast<float>(direction) * SwingSpeed * dt));
    // This is the quaternion's z, the sine of half the angle for a turn about z: SwingLimit 0.5 is
    // reached at 60 degrees.
    const float z = turning->transform().LocalRotation().z;
    if (z > SwingLimit || z < 0) {
        direction = -direction;
    }
}
