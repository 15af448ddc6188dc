/*
 * Builds a ring of pooled coins under a holder object, eases its radius open or shut on every
 * update, and pays the coins out shortly after it is triggered. OnStart comes first; after that
 * OnUpdate does the work, since CollectAllCoins only sets a new target radius and lets the
 * countdown run. A coin belongs to the ring only while its parent is the holder, so one picked up
 * on its own is neither moved nor paid by the ring.
 */
#include "run/CoinCircleGenerator.h"

#include "core/GameAudioController.h"
#include "core/GameData.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "menus/NMenuManager.h"
#include "player/GamePlayer.h"
#include "progression/Mission.h"
#include "run/Coin.h"
#include "run/GameCoinManager.h"
#include "run/stCell.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr engine::Vec3 kGone{0, 1000, 0};

void BackToPool(Coin& ringCoin) {
    if (GameCoinManager* pool = GameCoinManager::GetInstance()) {
        ringCoin.transform().SetParent(&pool->transform(), true);
    }
}

} // namespace

void CoinCircleGenerator::OnStart(const std::shared_ptr<stCell>& cell, GameCoinManager& pool,
                                  int32_t amount, const engine::Vec3& start) {
    coinsInCircle = amount;
    m_Cell = cell;
    engine::SceneObject& holder = engine::World::Get().Create("CoinRing");
    holder.transform().SetPosition(start);
    coinHolder = &holder;
    coinHolderTran = &holder.transform();
    coins.clear();
    for (int32_t i = 0; i < amount; ++i) {
        // Spawning activates the coin without a parent, so it has to be put under the holder
        // afterwards. The cell lists it as well, because the pool updates coins through their
        // cells.
        Coin& ringCoin = pool.SpawnCoin(start);
        if (cell) {
            cell->m_Coins.emplace_back(&ringCoin);
        }
        ringCoin.transform().SetParent(&holder.transform(), true);
        coins.emplace_back(&ringCoin);
    }
    collectTime = 0;
    collected = false;
    active = true;
    m_PaidOut = false;
    moveTarget = radius;
    ringSpeed = OpenSpeed;
}

engine::Vec3 CoinCircleGenerator::GetRingPos() const {
    const engine::Transform* holder = coinHolderTran.Get();
    return holder ? holder->Position() : kGone;
}

bool CoinCircleGenerator::IsWithinReach(const engine::Vec3& point) const {
    const engine::Vec3 ring = GetRingPos();
    return std::abs(point.x - ring.x) <= ReachX && std::abs(point.z - ring.z) <= ReachZ &&
           std::abs(point.y - ring.y) <= ReachY;
}

// Pays nothing yet: the coins are paid from OnUpdate, which must keep running after this call. A
// second call is ignored.
void CoinCircleGenerator::CollectAllCoins(GameCoinManager& pool) {
    if (collected) {
        return;
    }
    m_CoinManager = &pool;
    moveTarget = 0;
    collected = true;
    ringSpeed = CloseSpeed;
}

void CoinCircleGenerator::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    // Closes a share of the remaining gap: at 0.1 s and speed 3 a radius of 0 moves 30% of the way
    // to 0.55, giving 0.165. The clamp keeps a long frame from overshooting.
    currentMoveAmount += (moveTarget - currentMoveAmount) * engine::Clamp01(dt * ringSpeed);
    engine::Transform* holder = coinHolderTran.Get();
    if (holder) {
        holder->RotateAround(holder->Position(), engine::axis::kForward, TurnPerFrame);
    }
    if (collected) {
        // The delay is tested before it grows: with updates of 0.2 s it reads 0, 0.2, 0.4 and then
        // 0.6, so the fourth update pays.
        if (collectTime > timeTillCollect) {
            PayOut();
        } else {
            collectTime += dt;
        }
    }
    const auto n = static_cast<float>(coins.size());
    for (size_t i = 0; i < coins.size(); ++i) {
        if (Coin* ringCoin = coins[i].Get(); ringCoin && Holds(*ringCoin)) {
            // Seven coins stand about 51.4 degrees apart. The angle comes from the slot, so a lost
            // coin leaves a gap and the others stay put.
            MoveAtAngle(*ringCoin, 360.0f / n * static_cast<float>(i));
        }
    }
}

// A coin is the ring's while it stands under the holder. Once picked up it is back under the
// pool, and may already stand in another cell or ring.
bool CoinCircleGenerator::UnderHolder(const Coin& ringCoin) const {
    const engine::Transform* holder = coinHolderTran.Get();
    return holder && ringCoin.transform().Parent() == holder;
}

bool CoinCircleGenerator::Holds(const Coin& ringCoin) const {
    return ringCoin.IsActive && UnderHolder(ringCoin);
}

// Within 0.1 of the target the local position is left alone, but the holder still turns, so the
// world position is copied to the coin on each call for pickups to test against.
void CoinCircleGenerator::MoveAtAngle(Coin& ringCoin, float degrees) {
    if (std::abs(currentMoveAmount - moveTarget) > MoveSettled) {
        const float a = degrees * engine::kDegToRad;
        ringCoin.transform().SetLocalPosition(
            engine::Vec3(std::cos(a) * currentMoveAmount, std::sin(a) * currentMoveAmount, 0));
    }
    ringCoin.Position = ringCoin.transform().Position();
}

void CoinCircleGenerator::PayOut() {
    // OnUpdate keeps calling this once the delay has passed; the flag lets only the first call
    // pay.
    if (m_PaidOut) {
        return;
    }
    m_PaidOut = true;
    for (size_t i = 0; i < coins.size(); ++i) {
        Coin* ringCoin = coins[i].Get();
        if (ringCoin && Holds(*ringCoin)) {
            PayCoin(*ringCoin, i + 1 == coins.size());
        }
    }
    active = false;
}

void CoinCircleGenerator::PayCoin(Coin& ringCoin, bool last) {
    GameData::AddCoinsToRun(ringCoin.MonetaryValue);
    if (GamePlayer::GamePlayerPlayerState() == PlayerState::Flying) {
        Mission::AddProgressToMissions(MissionType::CollectCoinsWithGlider,
                                       static_cast<float>(ringCoin.MonetaryValue));
    }
    if (NMenuManager* menus = NMenuManager::Manager.Get()) {
        menus->UpdateCoinDisplay();
    }
    GameData::CoinHUDString = std::to_string(GameData::CoinsCollectedOnRun);
    GameData::AddScoreToRun(static_cast<float>(GameData::ScoreMultiplier()) * CoinScore);
    // The cell must forget the coin before the pool takes it back, or it would still list a coin
    // that may be handed out elsewhere.
    if (std::shared_ptr<stCell> cell = m_Cell.lock()) {
        auto& list = cell->m_Coins;
        list.erase(std::remove(list.begin(), list.end(), &ringCoin), list.end());
    }
    if (GameCoinManager* pool = m_CoinManager.Get()) {
        pool->DestroyCoin(ringCoin, CoinDestroyReason::PlayerPickup);
    }
    if (last) {
        GameAudioController::PlayCoin(false);
    }
}

void CoinCircleGenerator::Release() {
    // Coins leave the holder before it is destroyed. Only their parent changes here; they stay in
    // the pool's list of active coins.
    for (const auto& ref : coins) {
        if (Coin* ringCoin = ref.Get(); ringCoin && UnderHolder(*ringCoin)) {
            BackToPool(*ringCoin);
        }
    }
    if (engine::SceneObject* holder = coinHolder.Get()) {
        engine::Destroy(*holder);
    }
    coinHolderTran.Reset();
    active = false;
}
