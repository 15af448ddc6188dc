/*
 * Holds one coin's position and tells the subscribed objects when a setter call really changes it.
 */
#include "editor/TWCoinData.h"

#include "editor/TWRecordValues.h"
#include "editor/TWUtilityJSONParsing.h"

void TWCoinData::SetPosition(const engine::Vec3& value) {
    if (TWRecordValues::SameVector(value, m_Position) ||
        !TWRecordValues::Acceptable(value, "TWCoinData.Position")) {
        return;
    }
    // Stored before the visit, because TWCoinInstance reads Position() again while it handles the
    // call.
    m_Position = value;
    SubscribedEditorCoins.Visit(
        [&](TWCoinDataListener& listener) { listener.OnCoinDataPositionChanged(m_Position); });
}

std::string TWCoinData::ConstructJSONString() const {
    return TWUtility::JSONParsing::Vec3ToJSON(m_Position);
}
