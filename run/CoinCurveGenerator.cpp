/*
 * Places coins along a raised curve and files each of them in the given cell. The jump type picks
 * the curve's length, height and free ends, and the run's speed picks the number of coins. ShapeOf
 * leaves the free ends in static members that GenerateCurve reads afterwards, so it has to run
 * first for each arc.
 */
#include "run/CoinCurveGenerator.h"

#include "core/GameConstants.h"
#include "core/GameData.h"
#include "core/QLUtility.h"
#include "run/Coin.h"
#include "run/EnumNames.h"
#include "run/GameCoinManager.h"
#include "run/stCell.h"

#include <algorithm>
#include <vector>

namespace {

// The index is the enumeration value, so the order here must match JumpType.
constexpr EnumNames<CoinCurveGenerator::JumpType, 3> kNames{{"STANDARD", "SPRING", "RAMP"}};
constexpr float kBaseSpeed = 0.4f;
constexpr float kFillRate = 2.5f;
constexpr float kFillBias = 0.1f;
constexpr float kFirstThird = 0.33f;
constexpr float kSecondThird = 0.66f;

struct Shape {
    float length;
    float height;
};

Shape ShapeOf(CoinCurveGenerator::JumpType type, float length) {
    using G = GameConstants;
    switch (type) {
    case CoinCurveGenerator::JumpType::SPRING:
        CoinCurveGenerator::curveStartOffset = G::CoinCurveOffsetStartSpring;
        CoinCurveGenerator::curveEndOffset = G::CoinCurveOffsetEndSpring;
        return {G::CoinCurveLengthSpring * length, G::CoinCurveHeightSpring};
    case CoinCurveGenerator::JumpType::RAMP:
        CoinCurveGenerator::curveStartOffset = G::CoinCurveOffsetStartRamp;
        CoinCurveGenerator::curveEndOffset = G::CoinCurveOffsetEndRamp;
        return {G::CoinCurveLengthRamp * length, G::CoinCurveHeightRamp};
    case CoinCurveGenerator::JumpType::STANDARD:
        CoinCurveGenerator::curveStartOffset = 0;
        CoinCurveGenerator::curveEndOffset = 0;
        return {G::CoinCurveLengthJump * length, G::CoinCurveHeightJump};
    }
    return {length, G::CoinCurveHeightJump};
}

} // namespace

std::string_view ToString(CoinCurveGenerator::JumpType value) {
    return kNames.Name(value);
}

bool TryParse(std::string_view name, CoinCurveGenerator::JumpType& value) {
    return kNames.Parse(name, value);
}

// With 6 and 10 coins, a speed of 0.6 and a boost of 1, fill is 0.2 * 2.5 + 0.1 = 0.6, which adds
// 2.4, cut to 2, for 8 coins. Slow runs can fall below minCoins, as fill may be negative. The
// clamp comes before the cast because converting a float too large for the integer is undefined.
int32_t CoinCurveGenerator::CoinCount(int32_t minCoins, int32_t maxCoins, float boostMult) {
    const float fill = (GameData::PlayerRunSpeed / boostMult - kBaseSpeed) * kFillRate + kFillBias;
    const float extra =
        std::clamp(fill * static_cast<float>(maxCoins - minCoins), -static_cast<float>(MaxArcCoins),
                   static_cast<float>(MaxArcCoins));
    return std::min(minCoins + static_cast<int32_t>(extra), MaxArcCoins);
}

void CoinCurveGenerator::GenerateCurve(const engine::Vec3& position, float length, stCell& cell,
                                       GameCoinManager& pool, int32_t minCoins, int32_t maxCoins,
                                       JumpType jumpType, bool fromCenter, float boostMult) {
    const Shape shape = ShapeOf(jumpType, length);
    engine::Vec3 start = position;
    if (fromCenter) {
        // Half the scaled length, not half the argument, so that the arc's middle falls on the
        // given position.
        start -= engine::axis::kForward * (shape.length / 2);
    }
    const engine::Vec3 end = start + engine::Vec3(0, 0, shape.length);
    const engine::Vec3 up(0, shape.height, 0);
    thread_local std::vector<engine::Vec3> points(4);
    points[0] = start;
    points[1] = start + kFirstThird * (end - start) + up;
    points[2] = start + kSecondThird * (end - start) + up;
    points[3] = end;
    const int32_t n = CoinCount(minCoins, maxCoins, boostMult);
    // With 0.1 free at both ends and 5 coins, span is 0.8 and t runs 0.1, 0.3, 0.5, 0.7, 0.9. A
    // count of zero or less places nothing.
    const float span = 1 - (curveStartOffset + curveEndOffset);
    for (int32_t i = 0; i < n; ++i) {
        // A single coin divides by zero and lands out of reach, as the coin's guard decides.
        const float t = curveStartOffset + static_cast<float>(i) * span / static_cast<float>(n - 1);
        Coin& coin = pool.SpawnCoin(QLUtility::Bezier(points, t));
        // Set after spawning, because activation clears this flag.
        coin.FromCurve = true;
        cell.m_Coins.emplace_back(&coin);
    }
}
