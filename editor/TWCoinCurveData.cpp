/*
 * Works out where the coins of a jump arc lie and keeps the objects showing the arc in step with
 * it. Each constructor goes through Init, which lays out the coins and subscribes to the global
 * coin settings. A setter leaves early on an equal value, and otherwise stores the new one and
 * runs Changed. ConstructJSONString writes the six values that the node constructor reads; coin
 * positions are not saved but worked out again.
 */
#include "editor/TWCoinCurveData.h"

#include "core/QLUtility.h"
#include "editor/TWRecordValues.h"
#include "editor/TWSettings.h"
#include "editor/TWUtilityJSONParsing.h"

#include <algorithm>
#include <cmath>

namespace {

using P = TWUtility::JSONParsing;

constexpr float kBaseSpeed = 0.4f;
constexpr float kFillRate = 2.5f;
constexpr float kFillBias = 0.1f;
constexpr float kFirstInner = 0.33f;
constexpr float kSecondInner = 0.66f;

struct Shape {
    float length;
    float height;
};

// Speed stretches only the length; the height is fixed by the jump type. A type that matches no
// case gets the standard shape.
Shape ShapeOf(CoinCurveGenerator::JumpType type, float speed) {
    using C = TWCoinCurveData;
    const float length = speed * C::ArcLengthPerSpeed;
    switch (type) {
    case CoinCurveGenerator::JumpType::SPRING:
        return {length * C::SpringLength, C::SpringHeight};
    case CoinCurveGenerator::JumpType::RAMP:
        return {length * C::RampLength, C::RampHeight};
    case CoinCurveGenerator::JumpType::STANDARD:
        break;
    }
    return {length, C::ArcHeight};
}

} // namespace

TWCoinCurveData::TWCoinCurveData() {
    Init(m_Position, m_CurrentSpeed, m_MinCoins, m_MaxCoins, m_JumpType, m_FromCenter);
}

TWCoinCurveData::TWCoinCurveData(const TWCoinCurveData& source) {
    // Only the six values are taken over. The new arc lays out its own coins and makes its own
    // subscription, so the source may go first.
    Init(source.m_Position, source.m_CurrentSpeed, source.m_MinCoins, source.m_MaxCoins,
         source.m_JumpType, source.m_FromCenter);
}

TWCoinCurveData::TWCoinCurveData(const QLJSONNode& node) {
    Init(P::SafeParse(node, "Position", engine::Vec3(0)), P::SafeParse(node, "CurrentSpeed", 0.0f),
         P::SafeParse(node, "MinCoins", int32_t{0}), P::SafeParse(node, "MaxCoins", int32_t{0}),
         ParseJumpType(node), P::SafeParse(node, "FromCenter", false));
}

TWCoinCurveData::~TWCoinCurveData() {
    // The subscribed callback holds this pointer, so it must not outlive the arc.
    TWSettings::OnCoinSettingsChanged().Unsubscribe(m_SettingsSubscription);
}

void TWCoinCurveData::Init(const engine::Vec3& position, float currentSpeed, int32_t minCoins,
                           int32_t maxCoins, CoinCurveGenerator::JumpType jumpType,
                           bool fromCenter) {
    m_Position = position;
    m_CurrentSpeed = currentSpeed;
    m_MinCoins = minCoins;
    m_MaxCoins = maxCoins;
    m_JumpType = jumpType;
    m_FromCenter = fromCenter;
    UpdateCoinPositions();
    // Zero means not yet subscribed, which keeps a further Init from subscribing twice.
    if (m_SettingsSubscription == 0) {
        m_SettingsSubscription = TWSettings::OnCoinSettingsChanged().Subscribe(
            [this] { OnGlobalCoinSettingsChanged(); });
    }
}

CoinCurveGenerator::JumpType TWCoinCurveData::ParseJumpType(const QLJSONNode& node) {
    auto type = CoinCurveGenerator::JumpType::STANDARD;
    // On failure the result is STANDARD, whatever TryParse has left in type.
    return TryParse(node["JumpType"].Value(), type) ? type : CoinCurveGenerator::JumpType::STANDARD;
}

int32_t TWCoinCurveData::CoinCount() const {
    // MinCoins and MaxCoins set a slope and are not hard limits. With 5 and 12, speed 0.6 gives a
    // fill of 0.6, so 0.6 * 7 = 4.2 adds 4 and makes 9 coins. Speed 1.0 gives 1.6 and 16 coins
    // before the last clamp, and speed 0 gives -0.9, so 5 - 6 = -1 becomes 0.
    const double fill = (m_CurrentSpeed - kBaseSpeed) * kFillRate + kFillBias;
    const double extra =
        std::trunc(static_cast<float>(fill) * static_cast<float>(int64_t{m_MaxCoins} - m_MinCoins));
    const double count = m_MinCoins + std::clamp(extra, -1e9, 1e9);
    return static_cast<int32_t>(std::clamp(count, 0.0, double{CoinCurveGenerator::MaxArcCoins}));
}

void TWCoinCurveData::UpdateCoinPositions() {
    const Shape shape = ShapeOf(m_JumpType, m_CurrentSpeed);
    // With a position at z = 100 and a length of 30, a centred arc runs from 85 to 115, any other
    // from 100 to 130.
    const engine::Vec3 s =
        m_FromCenter ? m_Position - engine::Vec3(0, 0, shape.length / 2) : m_Position;
    const engine::Vec3 e = s + engine::Vec3(0, 0, shape.length);
    const engine::Vec3 up(0, shape.height, 0);
    // Only the two inner control points are raised. A cubic Bezier curve does not reach them: its
    // top is at 3 * 0.5 * 0.5 = 0.75 of the shape's height.
    const std::vector<engine::Vec3> curve{s, s + kFirstInner * (e - s) + up,
                                          s + kSecondInner * (e - s) + up, e};
    const int32_t n = CoinCount();
    m_CoinPositions.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        // Five coins get t = 0, 0.25, 0.5, 0.75 and 1, so the first and last sit on the ends. A
        // single coin gets 0, which avoids dividing by zero.
        const float t = n > 1 ? static_cast<float>(i) / static_cast<float>(n - 1) : 0;
        m_CoinPositions[static_cast<size_t>(i)] = QLUtility::Bezier(curve, t);
    }
}

// Lays the coins out again, has the objects remake their meshes, then tells them of the change.
void TWCoinCurveData::Changed(void (TWCoinCurveDataListener::*handler)()) {
    UpdateCoinPositions();
    // The positions must be ready before this pass. The handler gets a second pass, so that no
    // listener hears of the change while another still has its old mesh.
    SubscribedEditorCoinSets.Visit(
        [](TWCoinCurveDataListener& listener) { listener.OnCoinSetDataRebuildCoins(); });
    SubscribedEditorCoinSets.Visit(
        [&](TWCoinCurveDataListener& listener) { (listener.*handler)(); });
}

void TWCoinCurveData::SetPosition(const engine::Vec3& value) {
    if (TWRecordValues::SameVector(value, m_Position) ||
        !TWRecordValues::Acceptable(value, "TWCoinCurveData.Position")) {
        return;
    }
    m_Position = value;
    Changed(&TWCoinCurveDataListener::OnCoinSetDataPositionChanged);
}

void TWCoinCurveData::SetCurrentSpeed(float value) {
    // A NaN equals nothing, so it always goes on to the Acceptable check.
    if (value == m_CurrentSpeed ||
        !TWRecordValues::Acceptable(value, "TWCoinCurveData.CurrentSpeed")) {
        return;
    }
    m_CurrentSpeed = value;
    Changed(&TWCoinCurveDataListener::OnCoinSetDataPositionChanged);
}

void TWCoinCurveData::SetMinCoins(int32_t value) {
    if (value == m_MinCoins) {
        return;
    }
    // MinCoins may exceed MaxCoins; the slope then turns negative, and 10 and 4 at speed 0.6 give
    // 10 - 3 = 7 coins.
    m_MinCoins = value;
    Changed(&TWCoinCurveDataListener::OnCoinSetDataPositionChanged);
}

void TWCoinCurveData::SetMaxCoins(int32_t value) {
    if (value == m_MaxCoins) {
        return;
    }
    m_MaxCoins = value;
    Changed(&TWCoinCurveDataListener::OnCoinSetDataPositionChanged);
}

void TWCoinCurveData::SetJumpType(CoinCurveGenerator::JumpType value) {
    if (value == m_JumpType) {
        return;
    }
    m_JumpType = value;
    Changed(&TWCoinCurveDataListener::OnJumpTypeChanged);
}

void TWCoinCurveData::SetFromCenter(bool value) {
    if (value == m_FromCenter) {
        return;
    }
    m_FromCenter = value;
    Changed(&TWCoinCurveDataListener::OnFromCenterChanged);
}

void TWCoinCurveData::OnGlobalCoinSettingsChanged() {
    // The arc's own six values stay as they are; going through Changed makes the listeners rebuild
    // their coins under the new settings.
    Changed(&TWCoinCurveDataListener::OnCoinSetDataPositionChanged);
}

std::string TWCoinCurveData::ConstructJSONString() const {
    // The keys must stay the same as those read by the node constructor and ParseJumpType. Commas
    // are added by hand between pairs, so a new pair needs its own.
    std::string text = "{";
    P::AppendKeyValueJSONPair("Position", m_Position, text);
    text += ',';
    P::AppendKey("CurrentSpeed", text);
    text += P::QuotedNumber(m_CurrentSpeed);
    text += ',';
    P::AppendKey("MinCoins", text);
    text += P::QuotedInteger(m_MinCoins);
    text += ',';
    P::AppendKey("MaxCoins", text);
    text += P::QuotedInteger(m_MaxCoins);
    text += ',';
    P::AppendKeyValueJSONPair("JumpType", ToString(m_JumpType), text);
    text += ',';
    P::AppendKeyValueJSONPair("FromCenter", m_FromCenter, text);
    return text + "}";
}
