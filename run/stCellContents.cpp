/*
 * Passes frame, sound and pause calls on to what stands in the cell, finds the obstacle at a
 * point, and empties the cell. The loops run from the last index down, so erasing an entry never
 * moves one still to be visited. Release builds on RemoveObstacles, which can also be called alone
 * to clear a cell that stays in use.
 */
#include "core/GameData.h"
#include "core/PoolingManager.h"
#include "engine/scene/Transform.h"
#include "player/PowerUpObject.h"
#include "progression/DailyTaskManager.h"
#include "run/CarSceneryObjectManager.h"
#include "run/Coin.h"
#include "run/CoinCircleGenerator.h"
#include "run/GameCoinManager.h"
#include "run/TRObstacle.h"
#include "run/stCell.h"

#include <cmath>

namespace {

constexpr float kNearObstacleDistance = 60;

} // namespace

void stCell::OnUpdate() {
    // The test reads i before lowering it: three entries give 2, 1, 0, and an empty list is
    // skipped without the wrapped index being used.
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        m_ObstacleList[i]->OnUpdate();
    }
    for (size_t i = m_CoinCircles.size(); i-- > 0;) {
        m_CoinCircles[i]->OnUpdate();
    }
}

void stCell::StopSounds() {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        m_ObstacleList[i]->StopIdleSounds();
    }
}

void stCell::StopMovement() {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        m_ObstacleList[i]->StopMovement();
    }
}

void stCell::Mute(bool mute) {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (mute) {
            m_ObstacleList[i]->Mute();
        } else {
            m_ObstacleList[i]->UnMute();
        }
    }
}

void stCell::Pause(bool paused) {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (paused) {
            m_ObstacleList[i]->Pause();
        } else {
            m_ObstacleList[i]->UnPause();
        }
    }
}

std::shared_ptr<TRObstacle> stCell::CheckIfCollideWithAnObstacle(const engine::Vec3& position) {
    lastCollidedTransform.Reset();
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        // The part that was hit stays in lastCollidedTransform for the caller; after a miss on
        // every obstacle it is null.
        lastCollidedTransform = m_ObstacleList[i]->CheckIfCollides(position);
        if (lastCollidedTransform) {
            return m_ObstacleList[i];
        }
    }
    return nullptr;
}

std::shared_ptr<TRObstacle> stCell::FindObstacle(const engine::Transform& part) const {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        if (m_ObstacleList[i]->Owns(part)) {
            return m_ObstacleList[i];
        }
    }
    return nullptr;
}

void stCell::RemovePowerups() {
    for (size_t i = PowerUps.size(); i-- > 0;) {
        DailyTaskManager* task = DailyTaskManager::Manager.Get();
        // The type is read before the power-up is released. Without a task manager the letter is
        // released like the others.
        if (PowerUps[i]->type == PowerUpType::DailyTaskLetter && task) {
            task->KillLetter();
        }
        PowerUps[i]->Release();
        PowerUps.erase(PowerUps.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void stCell::RemoveObstacleList() {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        m_ObstacleList[i]->Release();
        m_ObstacleList.erase(m_ObstacleList.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void stCell::RemoveCoinCircles() {
    for (size_t i = m_CoinCircles.size(); i-- > 0;) {
        m_CoinCircles[i]->Release();
        m_CoinCircles[i].reset();
        m_CoinCircles.erase(m_CoinCircles.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void stCell::RemoveCoins() {
    for (size_t i = m_Coins.size(); i-- > 0;) {
        // An entry whose coin no longer exists is skipped here but still erased.
        if (Coin* coin = m_Coins[i].Get()) {
            GameCoinManager::RecycleCoin(*coin, CoinDestroyReason::RecycleType);
        }
        m_Coins.erase(m_Coins.begin() + static_cast<std::ptrdiff_t>(i));
    }
}

void stCell::RemoveObstacles() {
    RemovePowerups();
    if (CarSceneryObjectManager* cars = CarManager.Get()) {
        cars->Release();
        CarManager.Reset();
    }
    RemoveObstacleList();
    RemoveCoinCircles();
    RemoveCoins();
}

void stCell::RemoveObstaclesIfNear() {
    for (size_t i = m_ObstacleList.size(); i-- > 0;) {
        const engine::Transform* at = m_ObstacleList[i]->m_CachedTransform.Get();
        // Only z counts, ahead or behind: with the player at z 100, an obstacle at 150 goes and
        // one at 160 stays, since 60 is not below the limit. One without a cached transform stays
        // too.
        if (at && std::abs(GameData::PlayerPosition.z - at->Position().z) < kNearObstacleDistance) {
            m_ObstacleList[i]->Release();
            m_ObstacleList.erase(m_ObstacleList.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
}

// The object keeps its id, position and neighbours, so a holder can still read them and links to
// it still lock until Make constructs it anew.
void stCell::Release() {
    CleanUpCellSets();
    RemoveObstacles();
    for (size_t i = m_deco.size(); i-- > 0;) {
        PoolingManager::Recycle(m_deco[i]);
        m_deco.erase(m_deco.begin() + static_cast<std::ptrdiff_t>(i));
    }
    for (size_t i = m_Clouds.size(); i-- > 0;) {
        PoolingManager::Recycle(m_Clouds[i]);
        m_Clouds.erase(m_Clouds.begin() + static_cast<std::ptrdiff_t>(i));
    }
    if (m_CellModel) {
        PoolingManager::Recycle(m_CellModel);
    }
    HasInitialized = false;
    HasInitializedObstacles = false;
    // Tells Make that this cell needs no second Release before reuse.
    m_Released = true;
}
