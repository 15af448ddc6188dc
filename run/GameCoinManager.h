#pragma once
// The coin pool of the game scene: makes the coins up front, hands out the one that has waited
// longest (making one more when it runs dry), takes them back and spins the coins of the three
// cells round the rider. While a timed event runs it hands out an event coin at most every 8 s.
//
//     Coin& coin = pool.SpawnCoin(cell->CellPosition + offset);
//     pool.DestroyCoin(coin, CoinDestroyReason::PlayerPickup);
#include "engine/math/Math.h"
#include "engine/scene/Component.h"
#include "engine/scene/Tracked.h"
#include "run/Coin.h"
#include "run/CoinDestroyReason.h"
#include "run/EventCoin.h"

#include <cstdint>
#include <vector>

namespace engine {
class SceneObject;
}

class GameCoinManager : public engine::Component {
public:
    static constexpr float RotationSpeed = 180;
    static constexpr float EventCoinInterval = 8;
    static constexpr int32_t EventCoinCount = 5;
    static constexpr size_t InactiveCapacity = 150;

    float rot = 0;
    engine::Ref<engine::SceneObject> CoinPrefab;
    engine::Ref<engine::SceneObject> EventCointPrefab;
    int32_t coinIndex = 0;
    std::vector<engine::Ref<Coin>> coins;
    std::vector<engine::Ref<Coin>> inactiveCoins;
    std::vector<engine::Ref<EventCoin>> eventCoin;
    std::vector<engine::Ref<EventCoin>> inactiveEventCoins;
    int32_t coinsSpawnedThisRun = 0;
    static inline engine::Ref<GameCoinManager> instance;
    float currentTime = 0;

    static GameCoinManager* GetInstance() { return instance.Get(); }

    void CreateCoins(int32_t count);
    // Rebuilds the five event coins from `EventCointPrefab`.
    void CreateEventCoins();
    Coin& SpawnCoin(const engine::Vec3& position);
    Coin& SpawnCoin(const engine::Vec3& position, engine::SceneObject* parent);
    Coin& SpawnCoin(float x, float y, float z) { return SpawnCoin(engine::Vec3(x, y, z)); }
    Coin& ActivateCoin(Coin& coin, const engine::Vec3& position);
    Coin& ActivateCoin(Coin& coin, const engine::Vec3& position, engine::SceneObject* parent);
    void DestroyCoin(Coin& coin, CoinDestroyReason reason);
    void DestroyCoin(Coin& coin) { DestroyCoin(coin, CoinDestroyReason::Default); }
    static void RecycleCoin(Coin& coin, CoinDestroyReason reason);
    void HideAllCoins();
    void OnUpdate();
    void CheckCoinLists() {}
    // Whether a timed event hands out event coins now; no event runs until the events exist.
    static bool EventRunning();

protected:
    void Awake() override;

private:
    Coin& TakeCoin();
    Coin* TakeEventCoin();
    Coin& MakeCoin(engine::SceneObject& original, bool isEvent);
    float Phase() const { return static_cast<float>(coins.size()); }
    void SpinCoinsOf(const stCell* cell, const engine::Quat& spin);
};
