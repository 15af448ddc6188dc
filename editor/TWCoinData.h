#pragma once
// A single coin of a tile. Nothing in the editor makes one and the level data has no place for
// it: it is neither written nor read.
#include "editor/TWCoinDataListener.h"
#include "editor/TWSubscribers.h"
#include "engine/math/Math.h"

#include <string>

class TWCoinData {
public:
    TWCoinData() = default;
    // The position; no subscribers.
    TWCoinData(const TWCoinData& source) = default;
    TWCoinData& operator=(const TWCoinData&) = delete;

    const engine::Vec3& Position() const { return m_Position; }
    void SetPosition(const engine::Vec3& value);
    // The position as a vector text.
    std::string ConstructJSONString() const;

    TWSubscribers<TWCoinDataListener> SubscribedEditorCoins;

private:
    engine::Vec3 m_Position{0, 0.5f, 0};
};
