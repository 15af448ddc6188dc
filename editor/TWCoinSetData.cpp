/*
 * Keeps a row of coins as a start position, offsets and a curve flag, and derives the coin
 * positions from these and the global coin settings. Setters check the value, store it, lay the
 * coins out again and only then tell the listeners, which read the finished positions. A change of
 * the coin number or of the global settings also asks for new meshes. Each row follows the
 * settings event from Init until its destructor.
 */
#include "editor/TWCoinSetData.h"

#include "core/QLUtility.h"
#include "editor/TWRecordValues.h"
#include "editor/TWSettings.h"
#include "editor/TWUtilityJSONParsing.h"

#include <algorithm>

namespace {

using P = TWUtility::JSONParsing;

// How far along the line from start to end the curve's two inner points stand.
constexpr float kFirstInner = 0.33f;
constexpr float kSecondInner = 0.66f;

// Adds in 64 bits, so a large offset cannot overflow before the clamp. With 5 coins per spawn, an
// offset of -3 gives 2 coins and -8 gives 0.
int32_t CountOf(int32_t offset) {
    const int64_t count = int64_t{offset} + TWSettings::CoinNumberPerSpawn();
    return static_cast<int32_t>(std::clamp<int64_t>(count, 0, TWCoinSetData::MaxCoins));
}

// Coin i of n; a single coin stands at the start.
float Step(int32_t i, int32_t n) {
    // Dividing by n - 1 puts the last coin right at the end: 5 coins get 0, 0.25, 0.5, 0.75 and 1.
    // For n = 1 that would be 0 / 0.
    return n > 1 ? std::clamp(static_cast<float>(i) / static_cast<float>(n - 1), 0.0f, 1.0f) : 0;
}

} // namespace

TWCoinSetData::TWCoinSetData() {
    Init(m_Position, m_Curved, 0, 0, 0, 0);
}

// Goes through Init so that the copy makes its own subscription. With a copied subscription
// number, the destructor of one row would end the other's.
TWCoinSetData::TWCoinSetData(const TWCoinSetData& source) {
    Init(source.m_Position, source.m_Curved, source.m_LaneXOffset, source.m_LaneYOffset,
         source.m_LaneZOffset, source.m_CoinNumOffset);
}

TWCoinSetData::TWCoinSetData(const QLJSONNode& node) {
    Init(P::SafeParse(node, "Position", engine::Vec3(0)), P::SafeParse(node, "Curved", false),
         P::SafeParse(node, "XOffset", 0.0f), P::SafeParse(node, "YOffset", 0.0f),
         P::SafeParse(node, "ZOffset", 0.0f), P::SafeParse(node, "CoinNumOffset", int32_t{0}));
}

TWCoinSetData::~TWCoinSetData() {
    // The event's callback captures this, so it must not outlast the row.
    TWSettings::OnCoinSettingsChanged().Unsubscribe(m_SettingsSubscription);
}

// Sets the values as given, without the setters' checks, and tells no listener.
void TWCoinSetData::Init(const engine::Vec3& position, bool curved, float xOffset, float yOffset,
                         float zOffset, int32_t coinNumOffset) {
    m_Position = position;
    m_Curved = curved;
    m_LaneXOffset = xOffset;
    m_LaneYOffset = yOffset;
    m_LaneZOffset = zOffset;
    m_CoinNumOffset = coinNumOffset;
    UpdateCoinPositions();
    Follow();
}

// The settings event holds the row only while it lives.
void TWCoinSetData::Follow() {
    // 0 stands for no subscription yet, so a repeated Init does not subscribe twice.
    if (m_SettingsSubscription == 0) {
        m_SettingsSubscription = TWSettings::OnCoinSettingsChanged().Subscribe(
            [this] { OnGlobalCoinSettingsChanged(); });
    }
}

// Puts n coins evenly in t between the start p and the end e. With p at the origin, a coin length
// of 10, a Z offset of 2 and no other offsets, e is at z 12, and 5 coins on a straight row stand
// at z 0, 3, 6, 9 and 12.
void TWCoinSetData::UpdateCoinPositions() {
    const int32_t n = CountOf(m_CoinNumOffset);
    const engine::Vec3 p = m_Position;
    const engine::Vec3 e =
        p + engine::Vec3(m_LaneXOffset, m_LaneYOffset, TWSettings::CoinLength() + m_LaneZOffset);
    const float bow = TWSettings::CoinHeightCurve();
    // With a length of 10, a bow of 2 and no offsets, the points in (y, z) are (0, 0), (2, 3.3),
    // (2, 6.6) and (0, 10).
    const std::vector<engine::Vec3> curve{
        p, p + kFirstInner * (e - p) + engine::Vec3(0, bow, 0),
        p + kSecondInner * (e - p) + engine::Vec3(0, bow + m_LaneYOffset, 0), e};
    m_CoinPositions.resize(static_cast<size_t>(n));
    for (int32_t i = 0; i < n; ++i) {
        const float t = Step(i, n);
        m_CoinPositions[static_cast<size_t>(i)] =
            m_Curved ? QLUtility::Bezier(curve, t) : p + (e - p) * t;
    }
}

// For changes that keep the number of coins: listeners get just the handler for their change and
// no call to rebuild meshes.
template <class Handler> void TWCoinSetData::Changed(Handler handler) {
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Visit([&](TWCoinSetDataListener& listener) { (listener.*handler)(); });
}

// Does not lay the coins out, so the caller must have done that.
void TWCoinSetData::OnPositionChanged() {
    SubscribedEditorCoinSets.Visit(
        [](TWCoinSetDataListener& listener) { listener.OnCoinSetDataPositionChanged(); });
}

void TWCoinSetData::SetPosition(const engine::Vec3& value) {
    if (TWRecordValues::SameVector(value, m_Position) ||
        !TWRecordValues::Acceptable(value, "TWCoinSetData.Position")) {
        return;
    }
    m_Position = value;
    Changed(&TWCoinSetDataListener::OnCoinSetDataPositionChanged);
}

void TWCoinSetData::SetCurved(bool value) {
    if (value == m_Curved) {
        return;
    }
    m_Curved = value;
    Changed(&TWCoinSetDataListener::OnCoinSetDataCurveChanged);
}

void TWCoinSetData::SetXOffset(float value) {
    // A NaN equals nothing, so it always gets past the first test and is left to Acceptable.
    if (value == m_LaneXOffset || !TWRecordValues::Acceptable(value, "TWCoinSetData.XOffset")) {
        return;
    }
    m_LaneXOffset = value;
    Changed(&TWCoinSetDataListener::OnCoinSetDataLaneOffsetChanged);
}

void TWCoinSetData::SetYOffset(float value) {
    if (value == m_LaneYOffset || !TWRecordValues::Acceptable(value, "TWCoinSetData.YOffset")) {
        return;
    }
    m_LaneYOffset = value;
    Changed(&TWCoinSetDataListener::OnCoinSetDataYOffsetChanged);
}

void TWCoinSetData::SetZOffset(float value) {
    if (value == m_LaneZOffset || !TWRecordValues::Acceptable(value, "TWCoinSetData.ZOffset")) {
        return;
    }
    m_LaneZOffset = value;
    Changed(&TWCoinSetDataListener::OnCoinSetDataZOffsetChanged);
}

void TWCoinSetData::SetCoinNumOffset(int32_t value) {
    // An offset that would leave no coins becomes 0, which is the plain spawn number. With 5 per
    // spawn, -4 stays and gives 1 coin, while -5 is stored as 0 and gives 5. There is no upper
    // limit here; CountOf caps the count instead.
    const int32_t offset = int64_t{value} + TWSettings::CoinNumberPerSpawn() <= 0 ? 0 : value;
    if (offset == m_CoinNumOffset) {
        return;
    }
    m_CoinNumOffset = offset;
    // The number of coins may differ now, so this takes the path that rebuilds meshes instead of
    // Changed.
    OnGlobalCoinSettingsChanged();
}

// The order matters: the layout comes first because the rebuild reads it, and the position call
// comes last so that it places the new meshes.
void TWCoinSetData::OnGlobalCoinSettingsChanged() {
    UpdateCoinPositions();
    SubscribedEditorCoinSets.Visit(
        [](TWCoinSetDataListener& listener) { listener.OnCoinSetDataRebuildCoins(); });
    OnPositionChanged();
}

// Writes the keys that the node constructor reads; a key renamed in one place must be renamed in
// the other.
std::string TWCoinSetData::ConstructEditorJSONString() const {
    std::string text = "{";
    P::AppendKeyValueJSONPair("Position", m_Position, text);
    text += ',';
    P::AppendKeyValueJSONPair("Curved", m_Curved, text);
    for (const auto& [key, value] :
         {std::pair{"XOffset", m_LaneXOffset}, std::pair{"YOffset", m_LaneYOffset},
          std::pair{"ZOffset", m_LaneZOffset}}) {
        text += ',';
        P::AppendKey(key, text);
        text += P::QuotedTwoDecimals(value);
    }
    text += ',';
    P::AppendKey("CoinNumOffset", text);
    text += P::QuotedInteger(m_CoinNumOffset);
    return text + "}";
}

// Gives the laid-out coins themselves, separated by commas and without enclosing brackets; a row
// of no coins gives an empty string.
std::string TWCoinSetData::ConstructJSONString() const {
    std::string text;
    for (const engine::Vec3& position : m_CoinPositions) {
        text += (text.empty() ? "" : ",") + P::Vec3ToJSON(position);
    }
    return text;
}
