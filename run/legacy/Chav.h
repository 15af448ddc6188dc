#pragma once
// A pedestrian standing in a cell at one of five spots, with a shadow under it. It can be knocked
// flying and shrink away; nothing in this game places one.
#include "core/PoolingManager.h"
#include "engine/math/Math.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/enCellDir.h"

class Chav : public engine::Component {
public:
    static constexpr float Speed = 1.0f;
    static constexpr float SmashSpeed = 7.0f;
    static constexpr float InitialSmashYSpeed = 2.0f;
    static constexpr float SmashYGravity = 2.0f;
    static constexpr int SlotCount = 5;

    void OnStart(const engine::Vec3& position, enCellDir direction, int32_t slot);
    engine::Vec3 Position() const { return _Position; }
    void SetPosition(const engine::Vec3& position);

    void OnUpdate(float /*dt*/) {}
    void UpdateWalkingPosition(float distance);
    void UpdateSmashedSize(float dt);
    void UpdateSmashedPosition(float dt);
    void SetInactiveAfterSmash();
    void SetShadowOffscreen();
    void SetShadowAtChavPosition();
    void SetObjectActive();
    void SetObjectInactive();

    bool ChavActive = false;
    float m_SmashTime = 0;
    float m_SmashScale = 1;
    engine::Vec3 m_CurrentScale{0};
    int32_t index = 0;
    float SmashYSpeed = 0;
    enCellDir Direction = enCellDir::North;
    bool Smashed = false;
    bool AttackAnimationApplied = false;
    float RandomSmashDirection = 0;
    engine::Ref<engine::SceneObject> ShadowTemplate;
    // The pooled model that carries this pedestrian.
    PoolingManager::Handle Model;

protected:
    void Awake() override;

private:
    void PlayRun();
    void TakeShadow();

    engine::Vec3 _Position{0};
    engine::Ref<engine::Transform> _Transform;
    PoolingManager::Handle m_ShadowObject;
    engine::Ref<engine::Transform> m_ShadowTransform;
    engine::Ref<engine::MeshRenderer> m_Renderer;
};
