#pragma once
// A coin row: a short line of coins from its position, straight or bowed upward, whose coin
// positions are baked into the level data. The row follows the editor's coin settings
// (TWSettings) for as long as it lives.
//
//     TWCoinSetData row;                        // 4 coins from (0, 0.5, 0) to (0, 0.5, 8)
//     row.SetCurved(true);                      // the middle coins rise to about 1.03
//     std::string baked = row.ConstructJSONString();
#include "editor/TWCoinSetDataListener.h"
#include "editor/TWSubscribers.h"
#include "engine/math/Math.h"
#include "services/QLJSONNode.h"

#include <cstdint>
#include <string>
#include <vector>

class TWCoinSetData {
public:
    // Whatever the offset and the settings say, a row holds no more than this.
    static constexpr int32_t MaxCoins = 100;

    TWCoinSetData();
    // The six values; no subscribers.
    TWCoinSetData(const TWCoinSetData& source);
    // A coin-row form of the level data; keys that are missing take their defaults. Throws
    // std::invalid_argument for a "Position" that is no vector.
    explicit TWCoinSetData(const QLJSONNode& node);
    TWCoinSetData& operator=(const TWCoinSetData&) = delete;
    ~TWCoinSetData();

    // Stores the six values as they are and lays the coins out.
    void Init(const engine::Vec3& position, bool curved, float xOffset, float yOffset,
              float zOffset, int32_t coinNumOffset);

    const engine::Vec3& Position() const { return m_Position; }
    void SetPosition(const engine::Vec3& value);
    bool Curved() const { return m_Curved; }
    void SetCurved(bool value);
    float XOffset() const { return m_LaneXOffset; }
    void SetXOffset(float value);
    float YOffset() const { return m_LaneYOffset; }
    void SetYOffset(float value);
    float ZOffset() const { return m_LaneZOffset; }
    void SetZOffset(float value);
    int32_t CoinNumOffset() const { return m_CoinNumOffset; }
    // An offset that would leave the row with no coin is taken as 0.
    void SetCoinNumOffset(int32_t value);
    const std::vector<engine::Vec3>& CoinPositions() const { return m_CoinPositions; }

    // Lays the coins out for the current settings and tells every subscriber.
    void OnGlobalCoinSettingsChanged();

    // The coin-row form: {"Position":..,"Curved":..,"XOffset":..,..}.
    std::string ConstructEditorJSONString() const;
    // The baked positions as comma-separated vector texts, for a "CoinLocations" array.
    std::string ConstructJSONString() const;

    TWSubscribers<TWCoinSetDataListener> SubscribedEditorCoinSets;

private:
    void UpdateCoinPositions();
    void Follow();
    void OnPositionChanged();
    template <class Handler> void Changed(Handler handler);

    engine::Vec3 m_Position{0, 0.5f, 0};
    bool m_Curved = false;
    float m_LaneXOffset = 0;
    float m_LaneYOffset = 0;
    float m_LaneZOffset = 0;
    int32_t m_CoinNumOffset = 0;
    std::vector<engine::Vec3> m_CoinPositions;
    int32_t m_SettingsSubscription = 0;
};
