#pragma once
// An obstacle of a tile: its kind, the start and end of its movement and rotation, their speeds
// and activation distances, the rider's death animation, its sounds, and the coin rows it carries
// (placed in the obstacle's own space).
//
//     auto obstacle = tile.CreateNewObstacle();
//     obstacle->SetObsType(TRObstacleType::FENCE_JUMP);
//     obstacle->CreateNewCoinSet();            // coins over the fence
#include "editor/TWCoinSetData.h"
#include "editor/TWObstacleDataListener.h"
#include "editor/TWSubscribers.h"
#include "engine/math/Math.h"
#include "run/TRObstacleDefinition.h"
#include "run/TRObstacleType.h"
#include "services/QLJSONNode.h"

#include <memory>
#include <string>
#include <vector>

class TWObstacleData {
public:
    using AnimationType = TRObstacleDefinition::AnimationType;
    using HitSound = TRObstacleDefinition::HitSound;
    using IdleSound = TRObstacleDefinition::IdleSound;

    TWObstacleData() = default;
    // Every value; the copy starts with no coin rows and no subscribers.
    TWObstacleData(const TWObstacleData& source);
    // An obstacle record of the level data. Throws std::invalid_argument when "type" is missing
    // or no obstacle's name, which fails the whole tile.
    explicit TWObstacleData(const QLJSONNode& node);
    TWObstacleData& operator=(const TWObstacleData&) = delete;

    TRObstacleType ObsType() const { return m_Type; }
    void SetObsType(TRObstacleType value);
    float Scale() const { return m_Scale; }
    void SetScale(float value);
    float Speed() const { return m_Speed; }
    void SetSpeed(float value);
    float RotationSpeed() const { return m_RotationSpeed; }
    void SetRotationSpeed(float value);
    float ActivationDistance() const { return m_ActivationDistance; }
    void SetActivationDistance(float value);
    float RotationActivationDistance() const { return m_RotationActivationDistance; }
    void SetRotationActivationDistance(float value);
    const engine::Vec3& StartPosition() const { return m_StartPosition; }
    void SetStartPosition(const engine::Vec3& value);
    const engine::Vec3& EndPosition() const { return m_EndPosition; }
    void SetEndPosition(const engine::Vec3& value);
    // Euler degrees.
    const engine::Vec3& StartRotation() const { return m_StartRotation; }
    void SetStartRotation(const engine::Vec3& value);
    const engine::Vec3& EndRotation() const { return m_EndRotation; }
    void SetEndRotation(const engine::Vec3& value);
    AnimationType AnimationOverride() const { return m_AnimationOverride; }
    void SetAnimationOverride(AnimationType value);
    HitSound GetHitSound() const { return m_HitSound; }
    void SetHitSound(HitSound value);
    IdleSound GetIdleSound() const { return m_IdleSound; }
    void SetIdleSound(IdleSound value);

    // These tell the obstacle's objects, whose handlers mark the tile dirty.
    std::shared_ptr<TWCoinSetData> CreateNewCoinSet();
    std::shared_ptr<TWCoinSetData> DuplicateCoinSet(const TWCoinSetData& source);
    void RemoveCoinSet(const std::shared_ptr<TWCoinSetData>& row);

    std::string ConstructJSONString() const;

    TWSubscribers<TWObstacleDataListener> SubscribedObstacles;
    std::vector<std::shared_ptr<TWCoinSetData>> CoinSetData;

private:
    void ReadPath(const QLJSONNode& node);
    void AddCoinSet(std::shared_ptr<TWCoinSetData> row);
    template <class F> void Notify(F&& notify);
    bool SetNumber(float& field, float value, const char* property);
    bool SetVector(engine::Vec3& field, const engine::Vec3& value, const char* property);

    TRObstacleType m_Type = TRObstacleType::BUS;
    HitSound m_HitSound = HitSound::DEFAULT;
    IdleSound m_IdleSound = IdleSound::DEFAULT;
    float m_Scale = 1;
    float m_Speed = 1;
    float m_RotationSpeed = 1;
    float m_ActivationDistance = 0;
    float m_RotationActivationDistance = 0;
    engine::Vec3 m_StartPosition{0};
    engine::Vec3 m_EndPosition{0};
    engine::Vec3 m_StartRotation{0};
    engine::Vec3 m_EndRotation{0};
    AnimationType m_AnimationOverride = AnimationType::HIT_LARGE;
};
