/*
 * Holds the values of one obstacle and tells subscribers when one of them changes. Each setter
 * compares first, stores the value and then notifies, so a handler can read the new state back
 * from the obstacle, and setting the present value again has no effect. Numbers and vectors must
 * also pass a check in TWRecordValues before they are stored. Reading from JSON fills the fields
 * directly and notifies nobody, and ConstructJSONString writes them out as text. Coin rows are
 * shared pointers, told apart by identity and not by content.
 */
#include "editor/TWObstacleData.h"

#include "editor/TWRecordValues.h"
#include "editor/TWUtilityJSONParsing.h"

#include <fmt/format.h>
#include <stdexcept>

namespace {

using P = TWUtility::JSONParsing;
using L = TWObstacleDataListener;

// Two or more nodes: the first two; one: both; none: both stay.
void ReadNodes(const QLJSONNode& nodes, engine::Vec3& start, engine::Vec3& end) {
    // A record without nodes keeps the zero path of a new obstacle. A single node (0,0,5) sets
    // both ends to (0,0,5), which the editor takes as an obstacle that has no separate end.
    if (nodes.Count() == 0 || !nodes.IsArray()) {
        return;
    }
    start = P::JSONToVec3(nodes[size_t{0}].Value());
    end = nodes.Count() > 1 ? P::JSONToVec3(nodes[size_t{1}].Value()) : start;
}

// Writes two nodes even when they are equal, so ReadNodes gets both ends back.
std::string Nodes(const engine::Vec3& start, const engine::Vec3& end) {
    return "[" + P::Vec3ToJSON(start) + "," + P::Vec3ToJSON(end) + "]";
}

} // namespace

// Sharing the row pointers would let edits of the copy change the source's coins, so they are left
// out of this list. A new value field has to be added by hand, or copies will silently start with
// its default.
TWObstacleData::TWObstacleData(const TWObstacleData& source)
    : m_Type(source.m_Type)
    , m_HitSound(source.m_HitSound)
    , m_IdleSound(source.m_IdleSound)
    , m_Scale(source.m_Scale)
    , m_Speed(source.m_Speed)
    , m_RotationSpeed(source.m_RotationSpeed)
    , m_ActivationDistance(source.m_ActivationDistance)
    , m_RotationActivationDistance(source.m_RotationActivationDistance)
    , m_StartPosition(source.m_StartPosition)
    , m_EndPosition(source.m_EndPosition)
    , m_StartRotation(source.m_StartRotation)
    , m_EndRotation(source.m_EndRotation)
    , m_AnimationOverride(source.m_AnimationOverride) {}

TWObstacleData::TWObstacleData(const QLJSONNode& node) {
    const std::string type = node["type"].Value();
    if (!TryParse(type, m_Type)) {
        throw std::invalid_argument(fmt::format("\"{}\" is no obstacle type", type));
    }
    // One unreadable sound resets both: with a known hitSound and an unknown idleSound, the hit
    // sound already parsed goes back to DEFAULT.
    if (!TryParse(node["hitSound"].Value(), m_HitSound) ||
        !TryParse(node["idleSound"].Value(), m_IdleSound)) {
        m_HitSound = HitSound::DEFAULT;
        m_IdleSound = IdleSound::DEFAULT;
    }
    if (!TryParse(node["animation"].Value(), m_AnimationOverride)) {
        // This differs from a new obstacle, which starts with HIT_LARGE.
        m_AnimationOverride = AnimationType::DEFAULT;
    }
    // The fallback for both speeds is 0 here, while a new obstacle starts with 1.
    m_Speed = P::SafeParse(node, "speed", 0.0f);
    m_RotationSpeed = P::SafeParse(node, "rotationSpeed", 0.0f);
    m_ActivationDistance = P::SafeParse(node, "activationDistance", 0.0f);
    m_RotationActivationDistance = P::SafeParse(node, "rotationActivationDistance", 0.0f);
    ReadPath(node);
    // Rows go straight into the list, because nobody can have subscribed during construction.
    for (const QLJSONNode& row : node["CoinSetData"].Elements()) {
        CoinSetData.push_back(std::make_shared<TWCoinSetData>(row));
    }
}

void TWObstacleData::ReadPath(const QLJSONNode& node) {
    ReadNodes(node["locationNodes"], m_StartPosition, m_EndPosition);
    ReadNodes(node["rotationNodes"], m_StartRotation, m_EndRotation);
}

// The template body can stay in this source file because the method is private and its callers are
// here.
template <class F> void TWObstacleData::Notify(F&& notify) {
    SubscribedObstacles.Visit(notify);
}

// Returns true only when the field took a new value, which is the caller's cue to notify. The
// inspector passes its values back on every draw, so without the equality test each draw would
// mark the tile dirty.
bool TWObstacleData::SetNumber(float& field, float value, const char* property) {
    if (value == field || !TWRecordValues::Acceptable(value, property)) {
        return false;
    }
    field = value;
    return true;
}

// Works like SetNumber, with SameVector as the test for no change. Frames without a movement key
// add a zero step to the pose and end here.
bool TWObstacleData::SetVector(engine::Vec3& field, const engine::Vec3& value,
                               const char* property) {
    if (TWRecordValues::SameVector(value, field) || !TWRecordValues::Acceptable(value, property)) {
        return false;
    }
    field = value;
    return true;
}

void TWObstacleData::SetObsType(TRObstacleType value) {
    if (value != m_Type) {
        m_Type = value;
        Notify([&](L& listener) { listener.OnTypeChanged(value); });
    }
}

void TWObstacleData::SetScale(float value) {
    if (SetNumber(m_Scale, value, "TWObstacleData.Scale")) {
        Notify([&](L& listener) { listener.OnScaleChanged(value); });
    }
}

void TWObstacleData::SetSpeed(float value) {
    if (SetNumber(m_Speed, value, "TWObstacleData.Speed")) {
        Notify([](L& listener) { listener.OnSpeedChanged(); });
    }
}

void TWObstacleData::SetRotationSpeed(float value) {
    if (SetNumber(m_RotationSpeed, value, "TWObstacleData.RotationSpeed")) {
        Notify([](L& listener) { listener.OnRotationSpeedChanged(); });
    }
}

void TWObstacleData::SetActivationDistance(float value) {
    if (SetNumber(m_ActivationDistance, value, "TWObstacleData.ActivationDistance")) {
        Notify([](L& listener) { listener.OnActivationDistanceChanged(); });
    }
}

void TWObstacleData::SetRotationActivationDistance(float value) {
    if (SetNumber(m_RotationActivationDistance, value,
                  "TWObstacleData.RotationActivationDistance")) {
        Notify([](L& listener) { listener.OnRotationActivationDistanceChanged(); });
    }
}

// The handler gets both ends, read after the store, so either position setter reports the complete
// pair.
void TWObstacleData::SetStartPosition(const engine::Vec3& value) {
    if (SetVector(m_StartPosition, value, "TWObstacleData.StartPosition")) {
        Notify([&](L& listener) { listener.OnPositionsChanged(m_StartPosition, m_EndPosition); });
    }
}

void TWObstacleData::SetEndPosition(const engine::Vec3& value) {
    if (SetVector(m_EndPosition, value, "TWObstacleData.EndPosition")) {
        Notify([&](L& listener) { listener.OnPositionsChanged(m_StartPosition, m_EndPosition); });
    }
}

void TWObstacleData::SetStartRotation(const engine::Vec3& value) {
    if (SetVector(m_StartRotation, value, "TWObstacleData.StartRotation")) {
        Notify([&](L& listener) { listener.OnRotationsChanged(m_StartRotation, m_EndRotation); });
    }
}

void TWObstacleData::SetEndRotation(const engine::Vec3& value) {
    if (SetVector(m_EndRotation, value, "TWObstacleData.EndRotation")) {
        Notify([&](L& listener) { listener.OnRotationsChanged(m_StartRotation, m_EndRotation); });
    }
}

void TWObstacleData::SetAnimationOverride(AnimationType value) {
    if (value != m_AnimationOverride) {
        m_AnimationOverride = value;
        Notify([](L& listener) { listener.OnAnimationOverrideChanged(); });
    }
}

void TWObstacleData::SetHitSound(HitSound value) {
    if (value != m_HitSound) {
        m_HitSound = value;
        Notify([](L& listener) { listener.OnHitSoundChanged(); });
    }
}

void TWObstacleData::SetIdleSound(IdleSound value) {
    if (value != m_IdleSound) {
        m_IdleSound = value;
        Notify([](L& listener) { listener.OnIdleSoundChanged(); });
    }
}

// The row joins the list before the listeners hear of it, so a handler that walks CoinSetData
// already finds it.
void TWObstacleData::AddCoinSet(std::shared_ptr<TWCoinSetData> row) {
    CoinSetData.push_back(row);
    Notify([&](L& listener) { listener.OnCoinSetCreated(row); });
}

std::shared_ptr<TWCoinSetData> TWObstacleData::CreateNewCoinSet() {
    auto row = std::make_shared<TWCoinSetData>();
    AddCoinSet(row);
    return row;
}

std::shared_ptr<TWCoinSetData> TWObstacleData::DuplicateCoinSet(const TWCoinSetData& source) {
    auto row = std::make_shared<TWCoinSetData>(source);
    AddCoinSet(row);
    return row;
}

void TWObstacleData::RemoveCoinSet(const std::shared_ptr<TWCoinSetData>& row) {
    // Compares pointers, so two rows with equal values stay distinct, and a row that is not in the
    // list is ignored without a notification.
    const auto it = std::find(CoinSetData.begin(), CoinSetData.end(), row);
    if (it == CoinSetData.end()) {
        return;
    }
    // Out of the list first: `row` may be the list's own entry.
    const std::shared_ptr<TWCoinSetData> kept = std::move(*it);
    CoinSetData.erase(it);
    // The local pointer keeps the row alive while handlers look up their own object by its
    // address.
    Notify([&](L& listener) { listener.OnCoinSetRemoved(kept); });
}

std::string TWObstacleData::ConstructJSONString() const {
    std::string text = "{";
    P::AppendKeyValueJSONPair("type", ToString(m_Type), text);
    text += ",\"locationNodes\":" + Nodes(m_StartPosition, m_EndPosition);
    text += ",\"rotationNodes\":" + Nodes(m_StartRotation, m_EndRotation);
    std::string coins;
    std::string rows;
    for (const auto& row : CoinSetData) {
        const std::string baked = row->ConstructJSONString();
        // A row may bake to empty text and then adds no comma either: rows that give A, nothing
        // and B make A,B. The editor rows below get a comma each time, so their text must not be
        // empty.
        coins += (coins.empty() || baked.empty() ? "" : ",") + baked;
        rows += (rows.empty() ? "" : ",") + row->ConstructEditorJSONString();
    }
    // The constructor reads back only CoinSetData; CoinLocations carries the baked form of the
    // same rows.
    text += ",\"CoinLocations\":[" + coins + "],\"CoinSetData\":[" + rows + "],";
    P::AppendKeyValueJSONPair("scale", m_Scale, text);
    text += ',';
    P::AppendKeyValueJSONPair("activationDistance", m_ActivationDistance, text);
    text += ',';
    P::AppendKeyValueJSONPair("rotationActivationDistance", m_RotationActivationDistance, text);
    text += ",\"wrapMode\":\"\",";
    P::AppendKeyValueJSONPair("speed", m_Speed, text);
    text += ',';
    P::AppendKeyValueJSONPair("rotationSpeed", m_RotationSpeed, text);
    text += ',';
    P::AppendKeyValueJSONPair("animation", ToString(m_AnimationOverride), text);
    text += ',';
    P::AppendKeyValueJSONPair("hitSound", ToString(m_HitSound), text);
    text += ',';
    P::AppendKeyValueJSONPair("idleSound", ToString(m_IdleSound), text);
    return text + "}";
}
