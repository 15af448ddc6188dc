/*
 * Keeps plain and event coins in separate active and inactive lists and moves them between these
 * as they are spawned and given back. Spawning takes a coin from the front of an inactive list,
 * activates it and records it as active; DestroyCoin reverses that and appends it at the back, so
 * coins are reused in turn. OnUpdate advances the shared spin angle and the event coin timer.
 */
#include "run/GameCoinManager.h"

#include "core/GameData.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "progression/EventHandler.h"
#include "run/csTottergo.h"
#include "run/stCell.h"

#include <algorithm>

namespace {

// Matches by address, so two coins with equal values are still told apart.
template <class List, class T> bool Holds(const List& list, const T& coin) {
    return std::find(list.begin(), list.end(), &coin) != list.end();
}

template <class List, class T> void Remove(List& list, const T& coin) {
    const auto it = std::find(list.begin(), list.end(), &coin);
    if (it != list.end()) {
        list.erase(it);
    }
}

} // namespace

void GameCoinManager::Awake() {
    instance = this;
    inactiveCoins.reserve(InactiveCapacity);
    inactiveEventCoins.reserve(EventCoinCount);
}

bool GameCoinManager::EventRunning() {
    return EventHandler::instance && EventHandler::ActiveEvent();
}

// The copy is left inactive and in no list, so the caller must store it. CreateEventCoins casts
// the result to EventCoin, which holds only because isEvent picks the component type.
Coin& GameCoinManager::MakeCoin(engine::SceneObject& original, bool isEvent) {
    engine::SceneObject& copy = engine::Instantiate(original, &transform());
    copy.SetName(isEvent ? "EventCoin" : "Coin");
    Coin& coin = isEvent ? copy.AddComponent<EventCoin>() : copy.AddComponent<Coin>();
    coin.Reset();
    copy.SetActive(false);
    return coin;
}

void GameCoinManager::CreateCoins(int32_t count) {
    engine::SceneObject* original = CoinPrefab.Get();
    if (!original) {
        // Without a model the coins still count and collect: empty objects stand in.
        original = &engine::World::Get().Create("Coin", &transform());
        original->SetActive(false);
        CoinPrefab = original;
    }
    for (int32_t i = 0; i < count; ++i) {
        inactiveCoins.emplace_back(&MakeCoin(*original, false));
    }
}

// The order matters: tiles let go of their event coins, those still out return to the pool, and
// only then is the whole stock destroyed and rebuilt. Without a prefab the stock stays empty and
// spawning falls back to plain coins.
void GameCoinManager::CreateEventCoins() {
    if (csTottergo* controller = csTottergo::Instance.Get()) {
        controller->RemoveEventCoinsFromActiveTiles();
    }
    // Runs backwards because DestroyCoin removes the coin from this same list.
    for (size_t i = eventCoin.size(); i-- > 0;) {
        if (EventCoin* coin = eventCoin[i].Get()) {
            DestroyCoin(*coin, CoinDestroyReason::Default);
        }
    }
    eventCoin.clear();
    for (const auto& pooled : inactiveEventCoins) {
        if (EventCoin* coin = pooled.Get()) {
            engine::Destroy(coin->object());
        }
    }
    inactiveEventCoins.clear();
    engine::SceneObject* original = EventCointPrefab.Get();
    for (int32_t i = 0; original && i < EventCoinCount; ++i) {
        inactiveEventCoins.emplace_back(static_cast<EventCoin*>(&MakeCoin(*original, true)));
    }
}

Coin* GameCoinManager::TakeEventCoin() {
    // The timer also runs while no event does, so an event's first coin can come at once. It
    // restarts only when a coin is taken from the stock.
    if (!EventRunning() || currentTime < EventCoinInterval || inactiveEventCoins.empty()) {
        return nullptr;
    }
    currentTime = 0;
    // May be null if the coin was destroyed elsewhere; TakeCoin then hands out a plain one.
    EventCoin* coin = inactiveEventCoins.front().Get();
    inactiveEventCoins.erase(inactiveEventCoins.begin());
    return coin;
}

Coin& GameCoinManager::TakeCoin() {
    if (Coin* coin = TakeEventCoin()) {
        return *coin;
    }
    // Coins destroyed behind the pool's back are dropped from it.
    while (!inactiveCoins.empty() && !inactiveCoins.front()) {
        inactiveCoins.erase(inactiveCoins.begin());
    }
    // Checked after the dead entries are dropped, so that the front is a live coin below.
    if (inactiveCoins.empty()) {
        CreateCoins(1);
    }
    Coin* coin = inactiveCoins.front().Get();
    inactiveCoins.erase(inactiveCoins.begin());
    return *coin;
}

// Counts the coin towards the run, which the overload with a parent does not.
Coin& GameCoinManager::SpawnCoin(const engine::Vec3& position) {
    ++coinsSpawnedThisRun;
    return ActivateCoin(TakeCoin(), position);
}

Coin& GameCoinManager::SpawnCoin(const engine::Vec3& position, engine::SceneObject* parent) {
    return ActivateCoin(TakeCoin(), position, parent);
}

Coin& GameCoinManager::ActivateCoin(Coin& coin, const engine::Vec3& position) {
    return ActivateCoin(coin, position, nullptr);
}

Coin& GameCoinManager::ActivateCoin(Coin& coin, const engine::Vec3& position,
                                    engine::SceneObject* parent) {
    // The phase is the number of plain coins already out, read before this one joins: with 12 out
    // it is 12, so neighbours in a row start at different phases.
    coin.Activate(position, parent, Phase());
    // Clears what the last use left behind. A caller that wants other values must set them after
    // spawning.
    coin.MonetaryValue = 1;
    coin.FromCurve = false;
    if (auto* event = dynamic_cast<EventCoin*>(&coin)) {
        eventCoin.emplace_back(event);
    } else {
        coins.emplace_back(&coin);
    }
    coin.object().SetActive(true);
    return coin;
}

void GameCoinManager::DestroyCoin(Coin& coin, CoinDestroyReason reason) {
    auto* event = dynamic_cast<EventCoin*>(&coin);
    // A coin listed twice as inactive could be handed out to two places at once, so a repeated
    // return is refused.
    if (Holds(inactiveCoins, coin) || (event && Holds(inactiveEventCoins, *event))) {
        engine::Log::Warning("Inactive coins already has this coin!");
        return;
    }
    coin.Deactivate(reason);
    // Out of any ring it stood in, so that the ring lets go of it.
    coin.transform().SetParent(&transform(), true);
    if (event) {
        Remove(eventCoin, *event);
        inactiveEventCoins.emplace_back(event);
    } else {
        Remove(coins, coin);
        inactiveCoins.emplace_back(&coin);
    }
    coin.object().SetActive(false);
}

// For callers that hold no pool; does nothing when none exists.
void GameCoinManager::RecycleCoin(Coin& coin, CoinDestroyReason reason) {
    if (GameCoinManager* pool = instance.Get()) {
        pool->DestroyCoin(coin, reason);
    }
}

// The coins only vanish from view: they stay on the track until the cells that hold them give
// them back, once, when the course is rebuilt.
void GameCoinManager::HideAllCoins() {
    for (const auto& ref : coins) {
        if (Coin* coin = ref.Get()) {
            coin->object().SetActive(false);
        }
    }
}

void GameCoinManager::SpinCoinsOf(const stCell* cell, const engine::Quat& spin) {
    if (!cell) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // Going backwards, a coin that left the list during its own update would shift only entries
    // already visited.
    for (size_t i = cell->m_Coins.size(); i-- > 0;) {
        if (Coin* coin = cell->m_Coins[i].Get()) {
            coin->UpdateCoin(dt, spin, rot);
        }
    }
}

void GameCoinManager::OnUpdate() {
    const float dt = engine::Time::DeltaTime();
    // At 180 degrees a second, half a second adds 90 degrees. The angle and the timer advance even
    // when the rider is in no cell.
    rot += RotationSpeed * dt;
    currentTime += dt;
    const engine::Quat spin = engine::Euler(0, rot, 0);
    const std::shared_ptr<stCell>& cell = GameData::PlayerCurrentCell;
    if (!cell) {
        return;
    }
    // Each cell pointer lives until its call returns, which keeps the cell alive meanwhile. A
    // missing neighbour arrives as null and is skipped.
    SpinCoinsOf(cell->Previous().get(), spin);
    SpinCoinsOf(cell.get(), spin);
    SpinCoinsOf(cell->NeighbourN.lock().get(), spin);
}
