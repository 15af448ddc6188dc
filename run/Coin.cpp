/*
 * Places a coin, spins it and keeps it with its parent object until it is deactivated. With a
 * parent, startPos is an offset added to the parent's position on each update; without one it is
 * the world position. A magnetised coin stops following, and UpdateCoin then applies Position as
 * it stands.
 */
#include "run/Coin.h"

#include "engine/render/MeshRenderer.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"

#include <cmath>

void Coin::Awake() {
    ObjectTransform = &transform();
    meshFilter = object().GetComponentInChildren<engine::MeshRenderer>(true);
    transform().SetLocalRotation(engine::Euler(0, SpawnYaw, 0));
}

void Coin::RemapReferences(const engine::CloneMap& map) {
    // A clone's references must point at its own parts, not at the original's.
    map.Remap(ObjectTransform);
    map.Remap(meshFilter);
    map.Remap(parentObject);
}

void Coin::Activate(const engine::Vec3& position, engine::SceneObject* parent, float phase) {
    Magnetised = false;
    engine::Vec3 at = position;
    // NaN or infinity on any axis would spread into Position, so a fixed point replaces it.
    if (!std::isfinite(at.x) || !std::isfinite(at.y) || !std::isfinite(at.z)) {
        at = engine::Vec3(0, OutOfReachHeight, 0);
    }
    parentObject = parent;
    IsActive = true;
    Position = startPos = at;
    rotationOffset = rotationOffsetMult * phase;
    rotationOffsetQuaternion = engine::Euler(0, rotationOffset, 0);
    if (parent) {
        Position = parent->transform().Position() + startPos;
    }
    transform().SetPosition(Position);
}

void Coin::UpdateCoin(float /*deltaTime*/, const engine::Quat& spin, float /*angle*/) {
    if (canRotate()) {
        transform().SetRotation(spin * rotationOffsetQuaternion);
    }
    if (engine::SceneObject* parent = parentObject.Get(); parent && !Magnetised) {
        Position = parent->transform().Position() + startPos;
    }
    transform().SetPosition(Position);
}

void Coin::Deactivate(CoinDestroyReason /*reason*/) {
    Deactivate();
}

void Coin::Deactivate() {
    Magnetised = false;
    IsActive = false;
    // The coin is hidden by height and keeps parentObject, so UpdateCoin on an inactive coin would
    // bring it back to its parent.
    Position = engine::Vec3(0, HiddenHeight, 0);
    transform().SetPosition(Position);
    CurrentCell.reset();
}

void Coin::Reset() {
    Deactivate();
    ParentCell.reset();
    object().SetActive(true);
}
