/*
 * Fills a cell with the coins, obstacles and power-ups that its tile definition lists, and takes
 * event coins and nearby obstacles away again. Coins come from the coin manager's pool, while
 * obstacle and power-up models are pooled copies of scene templates; the cell keeps what was made
 * in its own lists. Power-up slots pass through a chance and a shared clock,
 * timeSincePowerupSpawned, that spaces them out. A missing definition, pool or template leaves the
 * item out and the rest of the cell goes on.
 */
#include "core/GameConstants.h"
#include "core/GameData.h"
#include "engine/scene/Random.h"
#include "player/GamePlayer.h"
#include "player/PowerUpObject.h"
#include "progression/DailyTaskManager.h"
#include "run/Coin.h"
#include "run/CoinCurveGenerator.h"
#include "run/GameCoinManager.h"
#include "run/QLTile.h"
#include "run/TRObstacle.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

// Chances are compared with a whole number drawn from 0 to 99, so they read roughly as
// percentages.
constexpr int kDraws = 100;
constexpr float kArcLength = 25;

} // namespace

void csTottergo::CreateCoins(stCell& cell) {
    GameCoinManager* pool = CoinManager.Get();
    if (!cell.TileDefinition || !pool) {
        return;
    }
    const QLTile& tile = *cell.TileDefinition;
    for (const engine::Vec3& location : tile.CoinLocations) {
        cell.m_Coins.emplace_back(&pool->SpawnCoin(cell.CellPosition + location));
    }
    const ::GamePlayer* player = GamePlayer.Get();
    const float boost = player ? player->boostMult : 1;
    const float timeFactor = GameData::UpdateTimeMultiplier;
    // The boost is divided out of the run speed, so a boosted rider does not stretch the arc. With
    // a time factor of 1, a speed of 1.2 and a boost of 2 the length is 0.6 * 25 = 15.
    const float length = timeFactor * (GameData::PlayerRunSpeed / boost) * kArcLength;
    for (const QLCoinCurveDefinition& arc : tile.CoinCurves) {
        CoinCurveGenerator::GenerateCurve(cell.CellPosition + arc.Position, length, cell, *pool,
                                          arc.MinCoins, arc.MaxCoins, arc.JumpType, arc.FromCenter,
                                          boost);
    }
}

// Takes the shared pointer and not a plain reference because TRObstacle::Make is given the owning
// cell.
void csTottergo::CreateObstacles(const std::shared_ptr<stCell>& cell) {
    if (!cell->TileDefinition) {
        return;
    }
    for (const auto& definition : cell->TileDefinition->Obstacles) {
        PoolingManager::Handle model = CreateMeshForObstacleType(definition->Type);
        if (!model) {
            // The scene logged the missing model once; the obstacle is left out.
            continue;
        }
        std::shared_ptr<TRObstacle> obstacle = TRObstacle::Make(model, definition, cell);
        cell->m_ObstacleList.push_back(obstacle);
        for (const engine::Vec3& location : definition->CoinLocations) {
            // The location is passed on without the cell's position, since the coin is spawned
            // under the obstacle as its parent.
            CreateCoinsFromObstacle(*cell, obstacle->gameObject(), location);
        }
    }
}

void csTottergo::CreateCoinsFromObstacle(stCell& cell, engine::SceneObject* parent,
                                         const engine::Vec3& position) {
    if (GameCoinManager* pool = CoinManager.Get()) {
        cell.m_Coins.emplace_back(&pool->SpawnCoin(position, parent));
    }
}

// Bus kinds draw one of four colours; the other kinds have a single template. The result is null
// when the scene has no template, and the caller has to check for it.
PoolingManager::Handle csTottergo::CreateMeshForObstacleType(TRObstacleType kind) {
    engine::SceneObject* original = nullptr;
    switch (kind) {
    case TRObstacleType::BUS:
    case TRObstacleType::BENDY_BUS:
    case TRObstacleType::BENDY_BUS_2:
    case TRObstacleType::SAFE_BUS:
    case TRObstacleType::BENDY_BUS_2_TRIPLE:
    case TRObstacleType::BENDY_BUS_2_QUAD:
    case TRObstacleType::BENDY_BUS_2_FIVE:
        original = GetRandomBus(kind);
        break;
    default:
        original = ObstacleTemplate(kind);
        break;
    }
    return original ? PoolingManager::Create(original) : nullptr;
}

engine::SceneObject* csTottergo::PowerupTemplate(PowerUpType kind) const {
    switch (kind) {
    case PowerUpType::Magnet:
        return PowerupPrefabs.MagnetPrefab.Get();
    case PowerUpType::ScoreMultiplier:
        return PowerupPrefabs.ScoreMultiplierPrefab.Get();
    case PowerUpType::MonthlyCollectable:
        return PowerupPrefabs.MonthlyCollectable.Get();
    case PowerUpType::MysteryBox:
        return PowerupPrefabs.MysteryBox.Get();
    case PowerUpType::DoubleJump:
        return PowerupPrefabs.DoubleJump.Get();
    case PowerUpType::ChristmasPresent:
        return PowerupPrefabs.ChristmasPresent.Get();
    default:
        // Random and DailyTaskLetter end up here; PlacePowerupSlot resolves both before it asks
        // for a template.
        return nullptr;
    }
}

// Needs at least one entry in randomPowerupsForSpawn, as the draw is used directly as an index.
PowerUpType csTottergo::GetRandomPowerupIndexFromArray() {
    return randomPowerupsForSpawn[static_cast<size_t>(
        engine::Random::Range(0, static_cast<int>(randomPowerupsForSpawn.size())))];
}

void csTottergo::PlacePowerup(stCell& cell, engine::SceneObject* original, PowerUpType kind,
                              const engine::Vec3& at) {
    if (!original) {
        return;
    }
    if (PoolingManager::Handle model = PoolingManager::Create(original, at, engine::Identity())) {
        cell.PowerUps.push_back(std::make_shared<PowerUpObject>(model, kind));
    }
}

void csTottergo::PlaceMysteryBox(stCell& cell, const engine::Vec3& at) {
    engine::SceneObject* box = PowerupPrefabs.MysteryBox.Get();
    // The box appears only while none has been collected this run and the pool has a spare copy.
    // PrewarmTemplate makes the first spare, so without that step this test would have nothing to
    // find.
    if (box && !GameData::GotMysteryBoxThisRun && PoolingManager::GetIsOneInPool(box)) {
        PlacePowerup(cell, box, PowerUpType::MysteryBox, at);
    }
}

float csTottergo::GlobalPowerupChance(float runSpeed) {
    using G = GameConstants;
    constexpr float kHighSpeed = 0.7f;
    const float chance =
        runSpeed < kHighSpeed ? G::GlobalPowerupChance : G::GlobalPowerupChanceHighSpeed;
    // The chance per slot falls as speed rises: a chance of 3 at speed 1.5 gives 2. The lower
    // bound on the divisor keeps a slow or standing rider from getting a huge chance.
    return chance / std::max(runSpeed, G::PowerupMinSpeed);
}

bool csTottergo::PowerupSlotFires(const QLPowerupDefinition& slot) {
    using G = GameConstants;
    const float chance =
        slot.UseGlobalChance ? GlobalPowerupChance(GameData::PlayerRunSpeed) : slot.Chance;
    // After a long enough gap the slot fires without a draw, whatever its chance.
    if (timeSincePowerupSpawned > G::TimeBeforePowerupSpawn) {
        return true;
    }
    const auto r = static_cast<float>(engine::Random::Range(0, kDraws));
    // Equality counts, so a chance of 5 passes on the draws 0 to 5. The minimum gap must also be
    // over, which keeps two slots of one tile from firing together.
    return r <= chance && timeSincePowerupSpawned > G::MinTimeBetweenPowerups;
}

void csTottergo::PlaceLetterSlot(stCell& cell, const QLPowerupDefinition& slot,
                                 const engine::Vec3& at) {
    if (DailyTaskManager::SpawningLetters) {
        const auto r = static_cast<float>(engine::Random::Range(0, kDraws));
        const float chance = slot.UseGlobalChance ? GameConstants::GlobalLetterChance : slot.Chance;
        DailyTaskManager* task = DailyTaskManager::Manager.Get();
        if (r <= chance && task) {
            task->SpawnLetter(cell, at);
        }
        // While letters are being spawned a failed draw leaves the slot empty; it does not fall
        // through to the mystery box.
        return;
    }
    // While no letter is due the slot may become a mystery box, for this cell only.
    const ::GamePlayer* player = GamePlayer.Get();
    if (!GameData::GotMysteryBoxThisRun && player &&
        player->timeRunning >= GameConstants::TimeBeforePowerupSpawn) {
        const auto r = static_cast<float>(engine::Random::Range(0, kDraws));
        const float chance = slot.UseGlobalChance ? GameData::MysteryBoxChance : slot.Chance;
        // Strictly greater here, so a chance of 5 passes on the draws 0 to 4 and a chance of 0
        // does not pass at all.
        if (chance > r) {
            PlaceMysteryBox(cell, at);
        }
    }
}

void csTottergo::PlacePowerupSlot(stCell& cell, const QLPowerupDefinition& slot) {
    const engine::Vec3 at = cell.CellPosition + slot.Position;
    // Letter slots branch off before the clock is read or reset, so they neither wait for other
    // power-ups nor delay them.
    if (slot.Type == PowerUpType::DailyTaskLetter) {
        PlaceLetterSlot(cell, slot, at);
        return;
    }
    if (!PowerupSlotFires(slot)) {
        return;
    }
    // The clock restarts as soon as the slot fires, even if no model can be placed afterwards.
    timeSincePowerupSpawned = 0;
    if (slot.Type == PowerUpType::Random) {
        const PowerUpType kind = GetRandomPowerupIndexFromArray();
        PlacePowerup(cell, PowerupTemplate(kind), kind, at);
    } else if (slot.Type == PowerUpType::MysteryBox) {
        PlaceMysteryBox(cell, at);
    } else {
        PlacePowerup(cell, PowerupTemplate(slot.Type), slot.Type, at);
    }
}

void csTottergo::CreatePowerups(stCell& cell) {
    if (!cell.TileDefinition) {
        return;
    }
    for (const QLPowerupDefinition& slot : cell.TileDefinition->Powerups) {
        PlacePowerupSlot(cell, slot);
    }
}

void csTottergo::RemoveEventCoinsFromActiveTiles() {
    for (size_t i = cells.size(); i-- > 0;) {
        RemoveEventCoins(*cells[i]);
    }
}

void csTottergo::RemoveEventCoins(stCell& cell) {
    GameCoinManager* pool = CoinManager.Get();
    // Runs from the back so that an erase moves only entries that have already been looked at.
    for (size_t i = cell.m_Coins.size(); i-- > 0;) {
        auto* event = dynamic_cast<EventCoin*>(cell.m_Coins[i].Get());
        if (!event) {
            continue;
        }
        // The entry leaves the list before the pool destroys the coin, so the cell is not left
        // referring to a destroyed one. Without a pool the coin is just dropped from the list.
        cell.m_Coins.erase(cell.m_Coins.begin() + static_cast<std::ptrdiff_t>(i));
        if (pool) {
            pool->DestroyCoin(*event);
        }
    }
}

void csTottergo::RemoveNearbyObstacles() {
    for (size_t i = cells.size(); i-- > 0;) {
        cells[i]->RemoveObstaclesIfNear();
    }
}
