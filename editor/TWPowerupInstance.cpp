/*
 * Shows one power-up record as a mesh under its tile and lets the user edit it. Inspector and keys
 * write only to the record; the record then calls the On... handlers, which bring mesh and widgets
 * up to date and mark the tile dirty. The object listens from construction to destruction but has
 * a mesh only while it is in the scene, so the handlers test PowerupMesh before they touch
 * anything visible.
 */
#include "editor/TWPowerupInstance.h"

#include "core/QLDebug.h"
#include "editor/TWEditorMeshes.h"
#include "editor/TWEnumNames.h"
#include "editor/TWGUIFloatWidget.h"
#include "editor/TWItemKeys.h"
#include "editor/TWMaterialManager.h"
#include "editor/TWPowerupData.h"
#include "editor/TWTileData.h"
#include "editor/TWTileInstance.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/scene/World.h"

#include <fmt/format.h>

namespace {

// The inspector casts a list position straight to PowerUpType, so the entries must stand in the
// order of the enum's values.
constexpr int32_t kPowerupTypes = 10;
constexpr float kChanceFieldWidth = 46;

} // namespace

// The body uses Data because the parameter is empty after the move.
TWPowerupInstance::TWPowerupInstance(TWTileInstance& parent, std::shared_ptr<TWPowerupData> data)
    : Data(std::move(data))
    , TileParent(&parent) {
    TWFillEnumNames<PowerUpType>(m_PowerupTypeDropdownContent, kPowerupTypes);
    Data->SubscribedPowerups.Add(*this);
    m_PositionWidget.OnPositionChanged = [this](const engine::Vec3& p) { Data->SetPosition(p); };
    _UpdateGUIWidgets();
}

TWPowerupInstance::~TWPowerupInstance() {
    // Unsubscribing comes first: the record can live on through its other owners and must not call
    // an object that is being destroyed.
    Data->SubscribedPowerups.Remove(*this);
    _RemoveFromScene();
}

std::string TWPowerupInstance::GetMeshResourcePathFromType(PowerUpType type) {
    switch (type) {
    case PowerUpType::Magnet:
        return "Editor/Powerups/mesh_pickup_magnet";
    case PowerUpType::ScoreMultiplier:
    case PowerUpType::MonthlyCollectable:
    case PowerUpType::MysteryBox:
    case PowerUpType::DoubleJump:
        return "Editor/Powerups/mesh_pickup_slowtime";
    case PowerUpType::DailyTaskLetter:
        return "Editor/Powerups/mesh_pickup_invincible";
    // Kinds without a case of their own, such as CoinMultiplier, get this mesh.
    default:
        return "Powerups/MysteryBox";
    }
}

std::string TWPowerupInstance::_GetHeirarchyName() const {
    return "Powerup: " + std::string(ToString(Data->PowType()));
}

void TWPowerupInstance::_UpdateGUIWidgets() {
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(Data->PowType()));
    m_PositionWidget.SetPosition(Data->Position());
    m_SpawnChanceStr = fmt::format("{}", Data->SpawnChance());
}

void TWPowerupInstance::_OnClickedInHeirarchy() {
    // Changes made while there is no mesh skip the widget refresh, so the values are read again
    // before the row is selected.
    _UpdateGUIWidgets();
    TWBaseInstance::_OnClickedInHeirarchy();
}

void TWPowerupInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, false);
}

bool TWPowerupInstance::_DrawInspectorWindow() {
    _DrawInspectorHeader("Powerup Inspector");
    const bool inside = DrawInspectorArea("PowerupInspector", m_InspectorWindowRect);
    engine::Gui::Label("Type:");
    engine::Gui::SameLine();
    const int type = m_TypeDropDown.List(m_PowerupTypeDropdownContent);
    if (type != static_cast<int>(Data->PowType())) {
        Data->SetPowType(static_cast<PowerUpType>(type));
    }
    engine::Gui::Space(8);
    engine::Gui::Label("Spawn Chance (%):");
    engine::Gui::SameLine();
    engine::Gui::TextField("##SpawnChance", m_SpawnChanceStr, kChanceFieldWidth);
    float chance = 0;
    // The text is parsed on every draw, edited or not, and the setter drops an equal value. With
    // 12.5 stored, typing 12.50 changes nothing and so does not trigger a refresh that would
    // rewrite the text. Text that does not parse leaves the record as it was.
    if (TWGUIFloatWidget::TryParse(m_SpawnChanceStr, chance)) {
        Data->SetSpawnChance(chance);
    }
    engine::Gui::Space(8);
    bool useGlobal = Data->UseGlobalChance();
    if (engine::Gui::Toggle("Use Global Spawn Chance", useGlobal)) {
        Data->SetUseGlobalChance(useGlobal);
    }
    engine::Gui::Space(8);
    m_PositionWidget.OnDraw();
    engine::Gui::Space(8);
    if (engine::Gui::Button("Remove Powerup from Tile")) {
        TileParent->RemoveFromTile(this);
    }
    EndInspectorArea();
    return inside;
}

// Both arguments are ignored: the mesh hangs under the tile's own transform and takes its position
// from the record.
void TWPowerupInstance::_AddToScene(engine::Transform* /*parent*/, const engine::Vec3& /*at*/) {
    SetMeshFromType(Data->PowType());
}

void TWPowerupInstance::SetMeshFromType(PowerUpType type) {
    QLDebug::Log("SetMeshFromType [" + std::string(ToString(type)) + "]");
    // The old mesh goes first, since PowerupMesh can track only one. If the new one cannot be
    // made, the object is left without a mesh and with a triangle count of 0.
    _RemoveFromScene();
    engine::SceneObject* mesh = TWEditorMeshes::Instantiate(GetMeshResourcePathFromType(type),
                                                            TileParent->GetCurrentTransform());
    if (!mesh) {
        return;
    }
    PowerupMesh = mesh;
    TWMaterialManager::SetAllChildRenderersBasic(*mesh, true);
    TWUtility::ApplyMeshCollidersToSceneObject(*mesh);
    TWUtility::ApplyMouseSelectorsToSceneObject(*mesh, this);
    _PolyCount = TWUtility::CalculateObjectTriangleCount(*mesh);
    _SetPosition(Data->Position());
    _UpdateGUIWidgets();
}

// Moves only the mesh, relative to the tile. To move the power-up itself, set the position in the
// record, which leads back here through OnPositionChanged.
void TWPowerupInstance::_SetPosition(const engine::Vec3& position) {
    if (engine::SceneObject* mesh = PowerupMesh.Get()) {
        mesh->transform().SetLocalPosition(position);
    }
}

void TWPowerupInstance::_RemoveFromScene() {
    if (engine::SceneObject* mesh = PowerupMesh.Get()) {
        QLDebug::Log("Destroying PowerupMesh");
        engine::World::Get().Destroy(*mesh);
    }
    // Reset even when no mesh was found, so a repeated call does no more than this.
    PowerupMesh = nullptr;
    _PolyCount = 0;
}

engine::Vec3 TWPowerupInstance::_GetWorldPosition() const {
    const engine::SceneObject* mesh = PowerupMesh.Get();
    // In world space, unlike the record's position, which is local to the tile; the origin stands
    // in when there is no mesh.
    return mesh ? mesh->transform().Position() : engine::Vec3(0);
}

void TWPowerupInstance::_OnPostRender() {
    TileParent->_OnPostRender();
}

void TWPowerupInstance::_Update(float dt) {
    // The moved position goes through the setter, so keys and inspector share one path to the mesh
    // and the dirty mark.
    TWItemKeys::Move(Data->Position(), dt, [this](const engine::Vec3& p) { Data->SetPosition(p); });
    if (TWItemKeys::DuplicatePressed()) {
        TileParent->Duplicate(*Data);
    }
}

void TWPowerupInstance::OnTypeChanged(PowerUpType type) {
    // A change of kind outside the scene must not create a mesh; _AddToScene picks the kind up
    // from the record later. The tile is marked dirty either way.
    if (PowerupMesh) {
        SetMeshFromType(type);
    }
    TileParent->_SetDirty();
}

void TWPowerupInstance::OnSpawnChanceChanged(float /*chance*/) {
    if (PowerupMesh) {
        _UpdateGUIWidgets();
    }
    TileParent->_SetDirty();
}

void TWPowerupInstance::OnPositionChanged(const engine::Vec3& position) {
    if (PowerupMesh) {
        _SetPosition(position);
        _UpdateGUIWidgets();
    }
    TileParent->_SetDirty();
}

void TWPowerupInstance::OnUseGlobalSpawnChanged(bool /*useGlobal*/) {
    if (PowerupMesh) {
        _UpdateGUIWidgets();
    }
    TileParent->_SetDirty();
}
