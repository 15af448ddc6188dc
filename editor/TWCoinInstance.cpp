/*
 * Shows one coin record as a mesh under its tile and lets the user edit it. The inspector field
 * and the movement keys both write to the record through SetPosition; the record then calls
 * OnCoinDataPositionChanged, which moves the mesh and refills the field. The object is subscribed
 * to the record from construction to destruction, whether or not its mesh is in the scene.
 */
#include "editor/TWCoinInstance.h"

#include "editor/TWCoinData.h"
#include "editor/TWEditorMeshes.h"
#include "editor/TWItemKeys.h"
#include "editor/TWMaterialManager.h"
#include "editor/TWTileInstance.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace {

constexpr const char* kCoinMesh = "Editor/mesh_pickup_coin";

} // namespace

// The record must not be null: it is used at once and in most methods without a test.
TWCoinInstance::TWCoinInstance(TWTileInstance& parent, std::shared_ptr<TWCoinData> data)
    : Data(std::move(data))
    , TileParent(&parent) {
    Data->SubscribedEditorCoins.Add(*this);
    m_PositionWidget.OnPositionChanged = [this](const engine::Vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

// The subscription holds a reference to this object, so it has to end here; the record is shared
// and may live on.
TWCoinInstance::~TWCoinInstance() {
    Data->SubscribedEditorCoins.Remove(*this);
    _RemoveFromScene();
}

std::string TWCoinInstance::_GetHeirarchyName() const {
    const engine::Vec3& p = Data->Position();
    return fmt::format("Coin ({:.2f}, {:.2f}, {:.2f})", p.x, p.y, p.z);
}

void TWCoinInstance::_UpdateGUIWidgets() {
    m_PositionWidget.SetPosition(Data->Position());
}

// The field is refilled first, so that the inspector starts from the record's present position.
void TWCoinInstance::_OnClickedInHeirarchy() {
    _UpdateGUIWidgets();
    TWBaseInstance::_OnClickedInHeirarchy();
}

void TWCoinInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, false);
}

bool TWCoinInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Coin Inspector");
    const bool inside = DrawInspectorArea("CoinInspector", m_InspectorWindowRect);
    engine::Gui::Label("Position:");
    m_PositionWidget.OnDraw();
    engine::Gui::Space(8);
    if (engine::Gui::Button("Remove Coin from Tile")) {
        TileParent->RemoveFromTile(this);
    }
    EndInspectorArea();
    return inside;
}

// The parent argument is ignored: the mesh goes under the tile's current transform, and the
// position is local to that.
void TWCoinInstance::_AddToScene(engine::Transform* /*parent*/, const engine::Vec3& position) {
    engine::Log::Info("TWCoinInstance._AddToScene");
    // Clears an earlier mesh, so a second call does not leave two coins. It also means that a
    // failed Instantiate leaves no mesh and a triangle count of 0.
    _RemoveFromScene();
    engine::SceneObject* mesh =
        TWEditorMeshes::Instantiate(kCoinMesh, TileParent->GetCurrentTransform());
    if (!mesh) {
        return;
    }
    CoinMesh = mesh;
    TWUtility::ApplyMeshCollidersToSceneObject(*mesh);
    TWUtility::ApplyMouseSelectorsToSceneObject(*mesh, this);
    TWMaterialManager::SetAllChildRenderersBasic(*mesh);
    _PolyCount = TWUtility::CalculateObjectTriangleCount(*mesh);
    // Has to follow the assignment of CoinMesh, since _SetPosition does nothing without a mesh.
    _SetPosition(position);
}

void TWCoinInstance::_SetPosition(const engine::Vec3& position) {
    if (engine::SceneObject* mesh = CoinMesh.Get()) {
        mesh->transform().SetLocalPosition(position);
    }
}

void TWCoinInstance::_RemoveFromScene() {
    if (engine::SceneObject* mesh = CoinMesh.Get()) {
        engine::World::Get().Destroy(*mesh);
    }
    CoinMesh = nullptr;
    _PolyCount = 0;
}

// The coin's world position while it has a mesh, else the tile's, else the origin; the record's
// own position is local to the tile and is not used here.
engine::Vec3 TWCoinInstance::_GetWorldPosition() const {
    if (const engine::SceneObject* mesh = CoinMesh.Get()) {
        return mesh->transform().Position();
    }
    if (const engine::SceneObject* tile = TileParent->Mesh()) {
        return tile->transform().Position();
    }
    return engine::Vec3(0);
}

void TWCoinInstance::_OnPostRender() {
    TileParent->_OnPostRender();
}

void TWCoinInstance::_Update(float dt) {
    TWItemKeys::Move(Data->Position(), dt, [this](const engine::Vec3& p) { Data->SetPosition(p); });
    if (TWItemKeys::DuplicatePressed()) {
        TileParent->Duplicate(*Data);
    }
}

void TWCoinInstance::OnCoinDataPositionChanged(const engine::Vec3& position) {
    _SetPosition(position);
    _UpdateGUIWidgets();
}
