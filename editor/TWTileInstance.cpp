#include "editor/TWTileInstance.h"

#include "core/QLDebug.h"
#include "editor/TWCoinCurveInstance.h"
#include "editor/TWCoinInstance.h"
#include "editor/TWCoinSetInstance.h"
#include "editor/TWEditorMeshes.h"
#include "editor/TWEnumNames.h"
#include "editor/TWMain.h"
#include "editor/TWMaterialManager.h"
#include "editor/TWObstacleInstance.h"
#include "editor/TWPowerupInstance.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileData.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/render/Lines.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <fmt/format.h>

namespace {

constexpr int32_t kCellTypes = 29;
constexpr float kTileLength = 39.99f;
constexpr float kGridLift = 0.01f;

void AddTo(std::vector<std::pair<std::string, int32_t>>& counts, const std::string& key,
           int32_t value) {
    const auto it = std::find_if(counts.begin(), counts.end(),
                                 [&](const auto& entry) { return entry.first == key; });
    if (it == counts.end()) {
        counts.emplace_back(key, value);
    } else {
        it->second += value;
    }
}

template <class List, class Record> void Drop(List& list, const Record& record) {
    const auto it = std::find_if(list.begin(), list.end(),
                                 [&](const auto& child) { return &child->Record() == &record; });
    if (it != list.end()) {
        (*it)->_RemoveFromScene();
        list.erase(it);
    }
}

} // namespace

TWTileInstance::TWTileInstance(std::shared_ptr<TWTileData> tileData)
    : data(std::move(tileData)) {
    TWFillEnumNames<enCellType>(m_TileTypeDropdownContent, kCellTypes);
    data->SubscribedTiles.Add(*this);
    for (const auto& coin : data->CoinData) {
        EditorCoins.push_back(std::make_unique<TWCoinInstance>(*this, coin));
    }
    for (const auto& obstacle : data->Obstacles) {
        EditorObstacles.push_back(std::make_unique<TWObstacleInstance>(*this, obstacle));
    }
    for (const auto& powerup : data->Powerups) {
        EditorPowerups.push_back(std::make_unique<TWPowerupInstance>(*this, powerup));
    }
    for (const auto& row : data->CoinSetData) {
        EditorCoinSets.push_back(std::make_unique<TWCoinSetInstance>(*this, row));
    }
    for (const auto& arc : data->CoinCurveData) {
        EditorCoinCurves.push_back(std::make_unique<TWCoinCurveInstance>(*this, arc));
    }
    _UpdateGUIWidgets();
}

TWTileInstance::~TWTileInstance() {
    data->SubscribedTiles.Remove(*this);
    EditorCoins.clear();
    EditorObstacles.clear();
    EditorPowerups.clear();
    EditorCoinSets.clear();
    EditorCoinCurves.clear();
    _RemoveFromScene();
}

std::string TWTileInstance::GetResourcePathFromType(enCellType type) const {
    using T = enCellType;
    switch (type) {
    case T::Run:
    case T::TutorialEnd:
        return CurrentParent && CurrentParent->SegmentLocation() == SegmentSpawnLoc::Park
                   ? "Env/Park/Park_Pavement"
                   : "Env/NewYork/BMX_Tile_Straight";
    case T::Hill_Down:
        return "Env/NewYork/BMX_Tile_Hill";
    case T::Mega_Ramp:
        return "Env/NewYork/BMX_Tile_Ramp";
    case T::Mega_Ramp_Start:
        return "Env/NewYork/BMX_Tile_Ramp_Start";
    case T::Half_Pipe:
        return "Env/NewYork/BMX_Tile_Halfpipe";
    case T::Half_Pipe_End:
        return "Env/NewYork/BMX_Tile_HalfpipeEnd";
    case T::Small_Bridge:
        return "Env/Park/Park_Grass_Bridge";
    case T::Tunnel_Start:
        return "Env/NewYork/Tunnel/BMX_Tile_Tunnel_Start_1";
    case T::Tunnel:
        return "Env/NewYork/Tunnel/BMX_Tile_Tunnel_1";
    case T::Bridge:
        return "Env/NewYork/Bridges/BMX_Tile_Bridge";
    case T::Bridge_Left_Lane:
        return "Env/NewYork/Bridges/BMX_Tile_Bridge_1_Lane_Left";
    case T::Bridge_Right_Lane:
        return "Env/NewYork/Bridges/BMX_Tile_Bridge_1_Lane_Right";
    case T::Bridge_Middle_Lane:
        return "Env/NewYork/Bridges/BMX_Tile_Bridge_1_Lane_Middle";
    case T::Bridge_Two_Lane:
        return "Env/NewYork/Bridges/BMX_Tile_Bridge_2_Lanes";
    case T::Broken_Bridge:
        return "Env/NewYork/Bridges/BMX_Tile_Broke_Bridge";
    case T::Broken_Bridge_Center:
        return "Env/NewYork/Bridges/BMX_Tile_Broke_Bridge_Center";
    case T::Broken_Bridge_Left:
        return "Env/NewYork/Bridges/BMX_Tile_Broke_Bridge_Left";
    case T::Broken_Bridge_Right:
        return "Env/NewYork/Bridges/BMX_Tile_Broke_Bridge_Right";
    case T::RoadBridge:
        return "Env/NewYork/Bridges/BMX_Tile_Roadbridge";
    case T::Park_Gate:
        return "Env/NewYork/BMX_Tile_City2Park";
    case T::Park_Underpass_End:
    case T::City_Underpass_End:
        return "Env/NewYork/Underpass/BMX_Tile_Underpass_City_End";
    case T::Underpass_Start:
        return "Env/NewYork/Underpass/BMX_Tile_Underpass_City_Start";
    case T::Underpass_Tile:
        return "Env/NewYork/Underpass/BMX_Tile_Underpass";
    case T::City_Bridge_Start:
        return "Env/NewYork/Bridges/BMX_Tile_Roadbridge_City2Bridge";
    case T::City_Bridge_End:
        return "Env/NewYork/Bridges/BMX_Tile_Roadbridge_Bridge2City";
    default:
        return "Env/Park/Underpass/BMX_Tile_Underpass_Park_End";
    }
}

void TWTileInstance::Later(std::function<void()> operation) {
    if (TWMain* main = TWMain::Instance()) {
        main->PendingGUIOperations.push_back(std::move(operation));
    }
}

void TWTileInstance::_AddToScene(engine::Transform* parent, const engine::Vec3& position) {
    m_Parent = parent;
    m_ParentRef = parent;
    SetMeshFromType(data->Type());
    _SetPosition(position);
    AddChildrenToScene();
    UpdatePolyCounts();
}

void TWTileInstance::AddChildrenToScene() {
    for (const auto& coin : EditorCoins) {
        coin->_AddToScene(nullptr, coin->Record().Position());
    }
    for (const auto& obstacle : EditorObstacles) {
        obstacle->_AddToScene(nullptr, obstacle->Record().StartPosition());
    }
    for (const auto& powerup : EditorPowerups) {
        powerup->_AddToScene(nullptr, powerup->Record().Position());
    }
    for (const auto& row : EditorCoinSets) {
        row->_AddToScene(nullptr, row->Record().Position());
    }
    for (const auto& arc : EditorCoinCurves) {
        arc->_AddToScene(nullptr, arc->Record().Position());
    }
}

void TWTileInstance::SetMeshFromType(enCellType type) {
    _RemoveFromScene();
    engine::Transform* parent = m_ParentRef ? m_Parent : nullptr;
    engine::SceneObject* mesh = TWEditorMeshes::Instantiate(GetResourcePathFromType(type), parent);
    if (!mesh) {
        _PolyCount = 0;
        return;
    }
    TileMesh = mesh;
    TWMaterialManager::SetAllChildRenderersBasic(*mesh);
    TWUtility::ApplyMeshCollidersToSceneObject(*mesh);
    TWUtility::ApplyMouseSelectorsToSceneObject(*mesh, this);
    _PolyCount = TWUtility::CalculateObjectTriangleCount(*mesh);
}

void TWTileInstance::_SetPosition(const engine::Vec3& position) {
    m_Position = position;
    if (engine::SceneObject* mesh = TileMesh.Get()) {
        mesh->transform().SetLocalPosition(position);
    }
}

void TWTileInstance::_RemoveFromScene() {
    if (engine::SceneObject* mesh = TileMesh.Get()) {
        engine::World::Get().Destroy(*mesh);
    }
    TileMesh = nullptr;
    for (const auto& coin : EditorCoins) {
        coin->_RemoveFromScene();
    }
    for (const auto& obstacle : EditorObstacles) {
        obstacle->_RemoveFromScene();
    }
    for (const auto& powerup : EditorPowerups) {
        powerup->_RemoveFromScene();
    }
    for (const auto& row : EditorCoinSets) {
        row->_RemoveFromScene();
    }
    for (const auto& arc : EditorCoinCurves) {
        arc->_RemoveFromScene();
    }
}

engine::Vec3 TWTileInstance::_GetWorldPosition() const {
    const engine::SceneObject* mesh = TileMesh.Get();
    return mesh ? mesh->transform().Position() : engine::Vec3(0);
}

engine::Transform* TWTileInstance::GetCurrentTransform() {
    engine::SceneObject* mesh = TileMesh.Get();
    if (!mesh) {
        QLDebug::Log(
            fmt::format("Bad Transform for TWTileInstance[{}]", static_cast<const void*>(this)));
        return nullptr;
    }
    return &mesh->transform();
}

// A grid over the tile's square, in steps of the grid setting. The game's tiles start at their
// origin and run 40 along the track, centred across it.
void TWTileInstance::_OnPostRender() {
    if (!TileMesh) {
        return;
    }
    const float step = TWSettings::Gridstep;
    if (!(step > 0)) {
        return;
    }
    const engine::Vec3 at = _GetWorldPosition();
    const float half = kTileLength / 2;
    const float x = at.x - half;
    const float z = at.z;
    const float y = at.y + kGridLift;
    const engine::Color& color = TWSettings::GridColor;
    const auto& material = TWSettings::LineMaterial();
    for (float s = 0; s < kTileLength; s += step) {
        engine::Lines::Draw({x + s, y, z}, {x + s, y, z + kTileLength}, color, material);
        engine::Lines::Draw({x, y, z + s}, {x + kTileLength, y, z + s}, color, material);
    }
}

int32_t TWTileInstance::_GetPolyCountIncludingChildren() const {
    int32_t sum = _PolyCount;
    for (const auto& child : EditorPowerups) {
        sum += child->_PolyCount;
    }
    for (const auto& child : EditorObstacles) {
        sum += child->_PolyCount;
    }
    for (const auto& child : EditorCoins) {
        sum += child->_PolyCount;
    }
    for (const auto& child : EditorCoinSets) {
        sum += child->_PolyCount;
    }
    for (const auto& child : EditorCoinCurves) {
        sum += child->_PolyCount;
    }
    return sum;
}

void TWTileInstance::UpdatePolyCounts() {
    m_PolyCounts.clear();
    AddTo(m_PolyCounts, "Scenery", _PolyCount);
    for (const auto& row : EditorCoinSets) {
        AddTo(m_PolyCounts, "Coins", row->_PolyCount);
    }
    for (const auto& arc : EditorCoinCurves) {
        AddTo(m_PolyCounts, "Coins", arc->_PolyCount);
    }
    for (const auto& obstacle : EditorObstacles) {
        AddTo(m_PolyCounts, std::string(ToString(obstacle->Record().ObsType())),
              obstacle->_PolyCount);
    }
    for (const auto& powerup : EditorPowerups) {
        AddTo(m_PolyCounts, "Powerups", powerup->_PolyCount);
    }
}

void TWTileInstance::_SetDirty() {
    data->SetIsDirty(true);
}

std::string TWTileInstance::_GetHeirarchyName() const {
    return data->Name;
}

void TWTileInstance::_UpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(data->Type()));
}

void TWTileInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, true);
    _DrawExpandedGUI(level + 1);
}

void TWTileInstance::_DrawExpandedGUI(int level) {
    if (!_Expanded) {
        return;
    }
    for (const auto& child : EditorPowerups) {
        child->_DrawGUIInHierarchy(level);
    }
    for (const auto& child : EditorObstacles) {
        child->_DrawGUIInHierarchy(level);
    }
    for (const auto& child : EditorCoins) {
        child->_DrawGUIInHierarchy(level);
    }
    for (const auto& child : EditorCoinSets) {
        child->_DrawGUIInHierarchy(level);
    }
    for (const auto& child : EditorCoinCurves) {
        child->_DrawGUIInHierarchy(level);
    }
}

bool TWTileInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Tile Inspector");
    const bool inside = DrawInspectorArea("TileInspector", m_InspectorWindowRect);
    DrawNameWidget();
    engine::Gui::Space(16);
    for (const auto& [category, count] : m_PolyCounts) {
        engine::Gui::Label(fmt::format("{}: {}", category, count));
    }
    engine::Gui::Space(16);
    DrawTypeDropdownWidget();
    engine::Gui::Space(16);
    DrawButtonsWidget();
    EndInspectorArea();
    return inside;
}

void TWTileInstance::DrawNameWidget() {
    DrawNameRow(data->Name, _GetPolyCountIncludingChildren(), true);
}

// The record ignores an unchanged type.
void TWTileInstance::DrawTypeDropdownWidget() {
    engine::Gui::Label("Type:");
    engine::Gui::SameLine();
    const int type = m_TypeDropDown.List(m_TileTypeDropdownContent);
    data->SetType(static_cast<enCellType>(type));
}

void TWTileInstance::DrawButtonsWidget() {
    using Add = void (*)(TWTileData&);
    const auto button = [this](const char* caption, Add add) {
        if (engine::Gui::Button(caption)) {
            Later([this, add, shift = TWUtility::ShiftHeld()] {
                m_SelectNextCreatedObject = m_SelectNextCreatedObject || shift;
                add(*data);
            });
        }
    };
    button("+ Powerup", [](TWTileData& tile) { tile.CreateNewPowerup(); });
    engine::Gui::SameLine();
    button("+ Obstacle", [](TWTileData& tile) { tile.CreateNewObstacle(); });
    button("+ Coin Set", [](TWTileData& tile) { tile.CreateNewCoinSet(); });
    engine::Gui::SameLine();
    button("+ Coin Curve", [](TWTileData& tile) { tile.CreateNewCoinCurve(); });
    engine::Gui::Space(16);
    if (engine::Gui::Button("Move Up List")) {
        Later([this] {
            if (CurrentParent) {
                CurrentParent->MoveTileUpList(this);
            }
        });
    }
    if (engine::Gui::Button("Move Down List")) {
        Later([this] {
            if (CurrentParent) {
                CurrentParent->MoveTileDownList(this);
            }
        });
    }
    engine::Gui::Space(32);
    if (CurrentParent) {
        if (engine::Gui::Button("Remove Tile From Segment")) {
            Later([this, segment = CurrentParent] { segment->RemoveTileFromList(this); });
        }
    } else if (engine::Gui::Button("Remove Tile From Workspace")) {
        Later([this] {
            if (TWMain* main = TWMain::Instance()) {
                main->RemoveFromWorkspace(this);
            }
        });
    }
}

void TWTileInstance::RemoveChild(TWBaseInstance* child) {
    RemoveFromTile(child);
}

void TWTileInstance::RemoveFromTile(TWBaseInstance* child) {
    Later([this, child] {
        if (TWMain* main = TWMain::Instance()) {
            main->UnselectObjectIfSelected(child);
        }
        if (auto* obstacle = dynamic_cast<TWObstacleInstance*>(child)) {
            data->RemoveObstacle(obstacle->RecordPtr());
        } else if (auto* powerup = dynamic_cast<TWPowerupInstance*>(child)) {
            data->RemovePowerup(powerup->RecordPtr());
        } else if (auto* coin = dynamic_cast<TWCoinInstance*>(child)) {
            data->RemoveCoin(coin->RecordPtr());
        } else if (auto* row = dynamic_cast<TWCoinSetInstance*>(child)) {
            data->RemoveCoinSet(row->RecordPtr());
        } else if (auto* arc = dynamic_cast<TWCoinCurveInstance*>(child)) {
            data->RemoveCoinCurve(arc->RecordPtr());
        }
    });
}

void TWTileInstance::Duplicate(const TWCoinSetData& row) {
    m_SelectNextCreatedObject = true;
    data->DuplicateCoinSet(row);
}

void TWTileInstance::Duplicate(const TWCoinCurveData& arc) {
    m_SelectNextCreatedObject = true;
    data->DuplicateCoinCurve(arc);
}

void TWTileInstance::Duplicate(const TWObstacleData& obstacle) {
    m_SelectNextCreatedObject = true;
    data->DuplicateObstacle(obstacle);
}

void TWTileInstance::Duplicate(const TWPowerupData& powerup) {
    m_SelectNextCreatedObject = true;
    data->DuplicatePowerup(powerup);
}

void TWTileInstance::Duplicate(const TWCoinData& coin) {
    m_SelectNextCreatedObject = true;
    data->DuplicateCoin(coin);
}

void TWTileInstance::SelectChildObject(TWBaseInstance& child) {
    _Expanded = true;
    if (engine::Input::GetKey(TWSettings::CreateAndSelectModifier)) {
        child._OnClickedInHeirarchy();
    }
}

void TWTileInstance::Revealed(TWBaseInstance& child) {
    if (m_SelectNextCreatedObject) {
        SelectChildObject(child);
    }
    m_SelectNextCreatedObject = false;
}

void TWTileInstance::OnTileTypeChanged(enCellType /*type*/) {
    _UpdateGUIWidgets();
    if (TileMesh) {
        _AddToScene(m_Parent, m_Position);
    }
    if (CurrentParent) {
        CurrentParent->_RefreshPositions();
    }
}

void TWTileInstance::OnPowerupCreated(const std::shared_ptr<TWPowerupData>& powerup) {
    auto& child = *EditorPowerups.emplace_back(std::make_unique<TWPowerupInstance>(*this, powerup));
    if (TileMesh) {
        child._AddToScene(nullptr, powerup->Position());
    }
    Revealed(child);
}

void TWTileInstance::OnPowerupRemoved(const std::shared_ptr<TWPowerupData>& powerup) {
    Drop(EditorPowerups, *powerup);
}

void TWTileInstance::OnObstacleCreated(const std::shared_ptr<TWObstacleData>& obstacle) {
    auto& child =
        *EditorObstacles.emplace_back(std::make_unique<TWObstacleInstance>(*this, obstacle));
    if (TileMesh) {
        child._AddToScene(nullptr, obstacle->StartPosition());
    }
    Revealed(child);
}

void TWTileInstance::OnObstacleRemoved(const std::shared_ptr<TWObstacleData>& obstacle) {
    Drop(EditorObstacles, *obstacle);
}

void TWTileInstance::OnCoinCreated(const std::shared_ptr<TWCoinData>& coin) {
    auto& child = *EditorCoins.emplace_back(std::make_unique<TWCoinInstance>(*this, coin));
    if (TileMesh) {
        child._AddToScene(nullptr, coin->Position());
    }
    Revealed(child);
}

void TWTileInstance::OnCoinRemoved(const std::shared_ptr<TWCoinData>& coin) {
    Drop(EditorCoins, *coin);
}

void TWTileInstance::OnCoinSetCreated(const std::shared_ptr<TWCoinSetData>& row) {
    auto& child = *EditorCoinSets.emplace_back(std::make_unique<TWCoinSetInstance>(*this, row));
    if (TileMesh) {
        child._AddToScene(nullptr, row->Position());
    }
    Revealed(child);
}

void TWTileInstance::OnCoinSetRemoved(const std::shared_ptr<TWCoinSetData>& row) {
    Drop(EditorCoinSets, *row);
}

void TWTileInstance::OnCoinCurveCreated(const std::shared_ptr<TWCoinCurveData>& arc) {
    auto& child = *EditorCoinCurves.emplace_back(std::make_unique<TWCoinCurveInstance>(*this, arc));
    if (TileMesh) {
        child._AddToScene(nullptr, arc->Position());
    }
    Revealed(child);
}

void TWTileInstance::OnCoinCurveRemoved(const std::shared_ptr<TWCoinCurveData>& arc) {
    Drop(EditorCoinCurves, *arc);
}
