#pragma once
// A coin arc: a jump arc given by its start (or middle), jump type and coin-count range. The level
// data keeps only these; the game lays the arc out for the live run speed, so the positions here
// are the editor's preview at the arc's own speed, never written.
//
//     TWCoinCurveData arc;               // at 0.4: 10 long, 6 coins, 1.4 high in the middle
//     arc.SetJumpType(CoinCurveGenerator::JumpType::SPRING);   // 25 long
#include "editor/TWCoinCurveDataListener.h"
#include "editor/TWSubscribers.h"
#include "engine/math/Math.h"
#include "run/CoinCurveGenerator.h"
#include "services/QLJSONNode.h"

#include <cstdint>
#include <string>
#include <vector>

class TWCoinCurveData {
public:
    static constexpr float ArcLengthPerSpeed = 25;
    static constexpr float ArcHeight = 1.25f;
    static constexpr float SpringLength = 2.5f;
    static constexpr float SpringHeight = 5.3f;
    static constexpr float RampLength = 1.6f;
    static constexpr float RampHeight = 1.95f;

    TWCoinCurveData();
    // The six values; no subscribers.
    TWCoinCurveData(const TWCoinCurveData& source);
    // A coin-arc record of the level data; keys that are missing take their defaults. Throws
    // std::invalid_argument for a "Position" that is no vector.
    explicit TWCoinCurveData(const QLJSONNode& node);
    TWCoinCurveData& operator=(const TWCoinCurveData&) = delete;
    ~TWCoinCurveData();

    void Init(const engine::Vec3& position, float currentSpeed, int32_t minCoins, int32_t maxCoins,
              CoinCurveGenerator::JumpType jumpType, bool fromCenter);
    // The node's "JumpType"; STANDARD for anything that is no jump type's name.
    static CoinCurveGenerator::JumpType ParseJumpType(const QLJSONNode& node);

    const engine::Vec3& Position() const { return m_Position; }
    void SetPosition(const engine::Vec3& value);
    float CurrentSpeed() const { return m_CurrentSpeed; }
    void SetCurrentSpeed(float value);
    int32_t MinCoins() const { return m_MinCoins; }
    void SetMinCoins(int32_t value);
    int32_t MaxCoins() const { return m_MaxCoins; }
    void SetMaxCoins(int32_t value);
    CoinCurveGenerator::JumpType JumpType() const { return m_JumpType; }
    void SetJumpType(CoinCurveGenerator::JumpType value);
    bool FromCenter() const { return m_FromCenter; }
    void SetFromCenter(bool value);
    const std::vector<engine::Vec3>& CoinPositions() const { return m_CoinPositions; }

    void OnGlobalCoinSettingsChanged();
    // The number of coins at the arc's speed, within 0 and CoinCurveGenerator::MaxArcCoins.
    int32_t CoinCount() const;
    std::string ConstructJSONString() const;

    TWSubscribers<TWCoinCurveDataListener> SubscribedEditorCoinSets;

private:
    void UpdateCoinPositions();
    void Changed(void (TWCoinCurveDataListener::*handler)());

    engine::Vec3 m_Position{0, 0.5f, 0};
    float m_CurrentSpeed = 0.4f;
    int32_t m_MinCoins = 6;
    int32_t m_MaxCoins = 12;
    bool m_FromCenter = false;
    CoinCurveGenerator::JumpType m_JumpType = CoinCurveGenerator::JumpType::STANDARD;
    std::vector<engine::Vec3> m_CoinPositions;
    int32_t m_SettingsSubscription = 0;
};
