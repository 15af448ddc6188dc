/*
 * Reads, changes and writes one power-up record. The JSON constructor fills the fields without
 * telling anyone, while each setter drops an unchanged value, stores a new one and then visits the
 * subscribers. ConstructJSONString writes the same four keys that the constructor reads.
 */
#include "editor/TWPowerupData.h"

#include "editor/TWRecordValues.h"
#include "editor/TWUtilityJSONParsing.h"

#include <stdexcept>

namespace {

using P = TWUtility::JSONParsing;

} // namespace

TWPowerupData::TWPowerupData(const QLJSONNode& node) {
    if (!node.Has("location")) {
        throw std::invalid_argument("a power-up has no \"location\"");
    }
    m_Position = P::JSONToVec3(node["location"].Value());
    m_SpawnChance = P::SafeParse(node, "chance", 0.0f);
    if (!TryParse(node["type"].Value(), m_Type)) {
        // An unknown kind does not fail the tile; this assignment settles the result whatever
        // TryParse left in m_Type.
        m_Type = PowerUpType::CoinMultiplier;
    }
    m_UseGlobalChance = P::SafeParse(node, "UseGlobalChance", true);
}

void TWPowerupData::SetPowType(PowerUpType value) {
    if (value == m_Type) {
        return;
    }
    m_Type = value;
    SubscribedPowerups.Visit(
        [&](TWPowerupDataListener& listener) { listener.OnTypeChanged(value); });
}

void TWPowerupData::SetSpawnChance(float value) {
    if (value == m_SpawnChance || !TWRecordValues::Acceptable(value, "TWPowerupData.SpawnChance")) {
        return;
    }
    // Stored before the visit, because a listener may ignore the argument and read the record
    // again.
    m_SpawnChance = value;
    SubscribedPowerups.Visit(
        [&](TWPowerupDataListener& listener) { listener.OnSpawnChanceChanged(value); });
}

void TWPowerupData::SetPosition(const engine::Vec3& value) {
    // The threshold applies to the squared distance: a move of 0.000005 on one axis gives 2.5e-11
    // and is dropped, one of 0.00002 gives 4e-10 and is stored.
    if (TWRecordValues::SameVector(value, m_Position) ||
        !TWRecordValues::Acceptable(value, "TWPowerupData.Position")) {
        return;
    }
    m_Position = value;
    SubscribedPowerups.Visit(
        [&](TWPowerupDataListener& listener) { listener.OnPositionChanged(value); });
}

void TWPowerupData::SetUseGlobalChance(bool value) {
    if (value == m_UseGlobalChance) {
        return;
    }
    m_UseGlobalChance = value;
    SubscribedPowerups.Visit(
        [&](TWPowerupDataListener& listener) { listener.OnUseGlobalSpawnChanged(value); });
}

std::string TWPowerupData::ConstructJSONString() const {
    std::string text = "{";
    P::AppendKeyValueJSONPair("type", ToString(m_Type), text);
    text += ',';
    P::AppendKey("chance", text);
    text += P::QuotedNumber(m_SpawnChance);
    text += ',';
    P::AppendKeyValueJSONPair("location", m_Position, text);
    text += ',';
    P::AppendKeyValueJSONPair("UseGlobalChance", m_UseGlobalChance, text);
    return text + "}";
}
