#pragma once
// A ring of coins ahead of a gliding rider, held by a cell: it opens from its centre, turns slowly,
// and once triggered shrinks back and pays its coins out.
//
//     auto ring = std::make_shared<CoinCircleGenerator>();
//     ring->OnStart(cell, pool, 7, position);
//     cell->m_CoinCircles.push_back(ring);
//     if (ring->active && ring->IsWithinReach(riderPoint)) { ring->CollectAllCoins(pool); }
#include "engine/math/Math.h"
#include "engine/scene/Tracked.h"
#include "run/stCell.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace engine {
class SceneObject;
class Transform;
} // namespace engine

class Coin;
class GameCoinManager;

class CoinCircleGenerator {
public:
    static constexpr float OpenSpeed = 3;
    static constexpr float CloseSpeed = 5;
    static constexpr float MoveSettled = 0.1f;
    static constexpr float TurnPerFrame = 1;
    static constexpr float CoinScore = 10;
    // How near the rider must come: across, along and up.
    static constexpr float ReachX = 0.45f;
    static constexpr float ReachZ = 1.8f;
    static constexpr float ReachY = 0.65f;

    engine::Ref<engine::SceneObject> coin;
    std::vector<engine::Ref<Coin>> coins;
    int32_t coinsInCircle = 30;
    float ringSpeed = 5;
    float radius = 0.55f;
    float moveTarget = 0;
    float currentMoveAmount = 0;
    engine::Ref<engine::SceneObject> coinHolder;
    engine::Ref<engine::Transform> coinHolderTran;
    bool collected = false;
    bool active = false;
    engine::Ref<GameCoinManager> m_CoinManager;
    float collectTime = 0;
    float timeTillCollect = 0.5f;

    void OnStart(const std::shared_ptr<stCell>& cell, GameCoinManager& pool, int32_t amount,
                 const engine::Vec3& start);
    // The ring's centre, or (0, 1000, 0) once its holder is gone.
    engine::Vec3 GetRingPos() const;
    // Whether a point lies within the ring's reach, on the same side of the track.
    bool IsWithinReach(const engine::Vec3& point) const;
    void CollectAllCoins(GameCoinManager& pool);
    void OnUpdate();
    void Release();

private:
    bool UnderHolder(const Coin& ringCoin) const;
    bool Holds(const Coin& ringCoin) const;
    void MoveAtAngle(Coin& ringCoin, float degrees);
    void PayOut();
    void PayCoin(Coin& ringCoin, bool last);

    stCell::Link m_Cell;
    bool m_PaidOut = false;
};
