#pragma once
// One pooled coin. `Position` is where it stands, and what pickups and the magnet test against;
// on an obstacle it follows the obstacle until the magnet takes it.
#include "engine/math/Math.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Component.h"
#include "run/CoinDestroyReason.h"
#include "run/stCell.h"

#include <cstdint>
#include <memory>

namespace engine {
class MeshRenderer;
class SceneObject;
class Transform;
} // namespace engine

class Coin : public engine::Copyable<Coin> {
public:
    static constexpr float HiddenHeight = -10000;
    static constexpr float OutOfReachHeight = 100000;
    static constexpr float SpawnYaw = 180;

    engine::Quat rotationOffsetQuaternion = engine::Identity();
    float rotationOffset = 1;
    float rotationOffsetMult = 20; // degrees a phase step
    int32_t direction = 1;
    int32_t MonetaryValue = 1;
    engine::Vec3 startPos{0};
    engine::Ref<engine::Transform> ObjectTransform;
    engine::Vec3 Position{0};
    bool Magnetised = false;
    bool IsActive = false;
    bool FromCurve = false;
    stCell::Link CurrentCell;
    stCell::Link ParentCell;
    engine::Ref<engine::MeshRenderer> meshFilter;
    engine::Ref<engine::SceneObject> parentObject;

    // Event coins do not spin.
    virtual bool canRotate() const { return true; }

    void Activate(const engine::Vec3& position, engine::SceneObject* parent, float phase);
    void UpdateCoin(float deltaTime, const engine::Quat& spin, float angle);
    void Deactivate(CoinDestroyReason reason);
    void Deactivate();
    void Reset();
    void UpdatePosition(const engine::Vec3& position) { Position = position; }

protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;
};
