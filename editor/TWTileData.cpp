/*
 * Reads a tile record from JSON, changes it while telling the subscribed tile objects, and writes
 * it back as JSON. The create, duplicate and remove methods for the child kinds all go through
 * Append or Remove, which change the list, visit the listeners and then raise the dirty flag.
 * Reading fills the lists directly, without listener calls, and ends with a clean record.
 */
#include "editor/TWTileData.h"

#include "editor/TWUtilityJSONParsing.h"

#include <algorithm>

namespace {

using P = TWUtility::JSONParsing;
using L = TWTileDataListener;

template <class T> std::string Records(const TWTileData::Children<T>& list) {
    std::string text = "[";
    for (const auto& child : list) {
        // The text starts as "[", so a size above 1 means that a child has been written and a
        // comma is due.
        text += (text.size() > 1 ? "," : "") + child->ConstructJSONString();
    }
    return text + "]";
}

// Every coin of every row, row after row; a row without coins adds nothing.
std::string BakedCoins(const TWTileData::Children<TWCoinSetData>& rows) {
    std::string text = "[";
    for (const auto& row : rows) {
        const std::string baked = row->ConstructJSONString();
        // A row may bake to empty text, and a comma for it would break the array. Rows giving a,
        // nothing and b become [a,b]; if the first row is empty, the size is still 1 and the next
        // one gets no comma.
        text += (text.size() > 1 && !baked.empty() ? "," : "") + baked;
    }
    return text + "]";
}

std::string RowForms(const TWTileData::Children<TWCoinSetData>& rows) {
    std::string text = "[";
    for (const auto& row : rows) {
        text += (text.size() > 1 ? "," : "") + row->ConstructEditorJSONString();
    }
    return text + "]";
}

template <class T> void ReadAll(const QLJSONNode& elements, TWTileData::Children<T>& list) {
    for (const QLJSONNode& element : elements.Elements()) {
        // An exception from a child's constructor leaves through CreateFromJSONNode, and the
        // partly read tile is released with its only shared_ptr.
        list.push_back(std::make_shared<T>(element));
    }
}

} // namespace

std::shared_ptr<TWTileData> TWTileData::CreateFromJSONNode(const QLJSONNode& node) {
    auto tile = std::make_shared<TWTileData>();
    tile->Name = node["Name"].Value();
    enCellType type = enCellType::StartTile;
    // A type that does not parse leaves the tile a StartTile, the default of a new record.
    if (TryParse(node["Type"].Value(), type) && type != enCellType::StartTile) {
        tile->SetType(type);
    }
    tile->CameraEffect = node["CameraEffect"].Value();
    tile->ReadChildren(node);
    // Must come last: a new record starts dirty, and SetType raises the flag again.
    tile->m_IsDirty = false;
    return tile;
}

void TWTileData::ReadChildren(const QLJSONNode& node) {
    ReadAll(node["Powerups"], Powerups);
    ReadAll(node["Obstacles"], Obstacles);
    ReadAll(node["CoinSetData"], CoinSetData);
    ReadAll(node["CoinCurveData"], CoinCurveData);
}

void TWTileData::SetType(enCellType value) {
    if (value == m_Type) {
        return;
    }
    // The type is stored before the listeners run, so one that reads Type() gets the new value.
    // The flag follows them, so during the visit IsDirty() may still be false.
    m_Type = value;
    SendTileTypeChanged();
    m_IsDirty = true;
}

void TWTileData::SendTileTypeChanged() {
    SubscribedTiles.Visit([this](L& listener) { listener.OnTileTypeChanged(m_Type); });
}

template <class T, class Handler>
std::shared_ptr<T> TWTileData::Append(Children<T>& list, std::shared_ptr<T> child,
                                      Handler created) {
    // The list takes a copy of the pointer, because `child` is still needed for the listeners and
    // the return value. It goes in first, so a listener already finds the new record in the list.
    list.push_back(child);
    SubscribedTiles.Visit([&](L& listener) { (listener.*created)(child); });
    m_IsDirty = true;
    return child;
}

template <class T, class Handler>
void TWTileData::Remove(Children<T>& list, const std::shared_ptr<T>& child, Handler removed) {
    // Compares pointers, not contents: an equal copy of a record does not match.
    const auto it = std::find(list.begin(), list.end(), child);
    if (it != list.end()) {
        // Out of the list first: `child` may be the list's own entry.
        const std::shared_ptr<T> kept = std::move(*it);
        list.erase(it);
        // Listeners get `kept`, which also holds the record alive until the last of them has
        // returned. `child` may be null or refer to another entry by now.
        SubscribedTiles.Visit([&](L& listener) { (listener.*removed)(kept); });
    }
    m_IsDirty = true;
}

std::shared_ptr<TWPowerupData> TWTileData::CreateNewPowerup() {
    return Append(Powerups, std::make_shared<TWPowerupData>(), &L::OnPowerupCreated);
}

std::shared_ptr<TWPowerupData> TWTileData::DuplicatePowerup(const TWPowerupData& source) {
    // The copy constructor makes a separate record, so later edits to the duplicate's own values
    // leave the source alone. It is added at the end of the list, not next to the source.
    return Append(Powerups, std::make_shared<TWPowerupData>(source), &L::OnPowerupCreated);
}

void TWTileData::RemovePowerup(const std::shared_ptr<TWPowerupData>& powerup) {
    Remove(Powerups, powerup, &L::OnPowerupRemoved);
}

std::shared_ptr<TWObstacleData> TWTileData::CreateNewObstacle() {
    return Append(Obstacles, std::make_shared<TWObstacleData>(), &L::OnObstacleCreated);
}

std::shared_ptr<TWObstacleData> TWTileData::DuplicateObstacle(const TWObstacleData& source) {
    return Append(Obstacles, std::make_shared<TWObstacleData>(source), &L::OnObstacleCreated);
}

void TWTileData::RemoveObstacle(const std::shared_ptr<TWObstacleData>& obstacle) {
    Remove(Obstacles, obstacle, &L::OnObstacleRemoved);
}

std::shared_ptr<TWCoinData> TWTileData::CreateNewCoin() {
    return Append(CoinData, std::make_shared<TWCoinData>(), &L::OnCoinCreated);
}

std::shared_ptr<TWCoinData> TWTileData::DuplicateCoin(const TWCoinData& source) {
    return Append(CoinData, std::make_shared<TWCoinData>(source), &L::OnCoinCreated);
}

void TWTileData::RemoveCoin(const std::shared_ptr<TWCoinData>& coin) {
    Remove(CoinData, coin, &L::OnCoinRemoved);
}

std::shared_ptr<TWCoinSetData> TWTileData::CreateNewCoinSet() {
    return Append(CoinSetData, std::make_shared<TWCoinSetData>(), &L::OnCoinSetCreated);
}

std::shared_ptr<TWCoinSetData> TWTileData::DuplicateCoinSet(const TWCoinSetData& source) {
    return Append(CoinSetData, std::make_shared<TWCoinSetData>(source), &L::OnCoinSetCreated);
}

void TWTileData::RemoveCoinSet(const std::shared_ptr<TWCoinSetData>& row) {
    Remove(CoinSetData, row, &L::OnCoinSetRemoved);
}

std::shared_ptr<TWCoinCurveData> TWTileData::CreateNewCoinCurve() {
    return Append(CoinCurveData, std::make_shared<TWCoinCurveData>(), &L::OnCoinCurveCreated);
}

std::shared_ptr<TWCoinCurveData> TWTileData::DuplicateCoinCurve(const TWCoinCurveData& source) {
    return Append(CoinCurveData, std::make_shared<TWCoinCurveData>(source), &L::OnCoinCurveCreated);
}

void TWTileData::RemoveCoinCurve(const std::shared_ptr<TWCoinCurveData>& arc) {
    Remove(CoinCurveData, arc, &L::OnCoinCurveRemoved);
}

std::string TWTileData::ConstructJSONString() const {
    std::string text = "{";
    P::AppendKeyValueJSONPair("Name", Name, text);
    text += ',';
    P::AppendKeyValueJSONPair("Type", ToString(m_Type), text);
    text += ",\"Powerups\":" + Records(Powerups);
    text += ",\"Obstacles\":" + Records(Obstacles);
    // The rows are written twice: here as finished coins, and below in the editor's form.
    // ReadChildren takes only the second, so the finished coins are worked out anew from the rows
    // at each write.
    text += ",\"CoinLocations\":" + BakedCoins(CoinSetData);
    text += ",\"CoinSetData\":" + RowForms(CoinSetData);
    text += ",\"CoinCurveData\":" + Records(CoinCurveData);
    text += ',';
    P::AppendKeyValueJSONPair("CameraEffect", CameraEffect, text);
    return text + "}";
}
