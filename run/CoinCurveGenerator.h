#pragma once
// Lays a tile's coin arc out along the jump it follows: longer and fuller as the run speeds up.
//
//     CoinCurveGenerator::GenerateCurve(start, length, cell, pool, 6, 10,
//                                       CoinCurveGenerator::JumpType::STANDARD, false, 1);
#include "engine/math/Math.h"

#include <cstdint>
#include <memory>
#include <string_view>

class stCell;
class GameCoinManager;

class CoinCurveGenerator {
public:
    enum class JumpType : int32_t {
        STANDARD = 0,
        SPRING = 1,
        RAMP = 2,
    };

    // The most coins one arc may hold, whatever its file or the run's speed says.
    static constexpr int32_t MaxArcCoins = 100;

    // The part of the curve left free at its start and end, set by each arc from its jump type.
    static inline float curveStartOffset = 0;
    static inline float curveEndOffset = 0;

    static void GenerateCurve(const engine::Vec3& position, float length, stCell& cell,
                              GameCoinManager& pool, int32_t minCoins, int32_t maxCoins,
                              JumpType jumpType, bool fromCenter, float boostMult);
    // How many coins an arc holds at the run's speed, at most MaxArcCoins.
    static int32_t CoinCount(int32_t minCoins, int32_t maxCoins, float boostMult);
};

std::string_view ToString(CoinCurveGenerator::JumpType value);
bool TryParse(std::string_view name, CoinCurveGenerator::JumpType& value);
