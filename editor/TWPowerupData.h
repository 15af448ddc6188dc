#pragma once
// A power-up slot of a tile: its kind, its spawn chance and where it stands.
#include "editor/TWPowerupDataListener.h"
#include "editor/TWSubscribers.h"
#include "engine/math/Math.h"
#include "run/PowerUpType.h"
#include "services/QLJSONNode.h"

#include <string>

class TWPowerupData {
public:
    TWPowerupData() = default;
    // The four values; no subscribers.
    TWPowerupData(const TWPowerupData& source) = default;
    // A power-up record of the level data. Throws std::invalid_argument when "location" is
    // missing or no vector, which fails the whole tile.
    explicit TWPowerupData(const QLJSONNode& node);
    TWPowerupData& operator=(const TWPowerupData&) = delete;

    PowerUpType PowType() const { return m_Type; }
    void SetPowType(PowerUpType value);
    // Percent.
    float SpawnChance() const { return m_SpawnChance; }
    void SetSpawnChance(float value);
    const engine::Vec3& Position() const { return m_Position; }
    void SetPosition(const engine::Vec3& value);
    bool UseGlobalChance() const { return m_UseGlobalChance; }
    void SetUseGlobalChance(bool value);

    std::string ConstructJSONString() const;

private:
    PowerUpType m_Type = PowerUpType::CoinMultiplier;
    float m_SpawnChance = 0;
    engine::Vec3 m_Position{0};
    bool m_UseGlobalChance = false;

public:
    TWSubscribers<TWPowerupDataListener> SubscribedPowerups;
};
