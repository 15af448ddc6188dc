/*
 * Shows one obstacle record in the editor scene and turns keys and inspector input into changes of
 * that record. Input does not move the main mesh itself: it goes to the setters of Data, whose
 * notifications come back to the handlers here, and these update the mesh and mark the tile dirty.
 * A second, translucent mesh marks the end position while it differs from the start. Each coin row
 * has a child instance, made and dropped in answer to the record's events. Removing a row from
 * here is queued in TWMain, not done at once.
 */
#include "editor/TWObstacleInstance.h"

#include "core/QLDebug.h"
#include "editor/TWCoinSetInstance.h"
#include "editor/TWEditorMeshes.h"
#include "editor/TWEnumNames.h"
#include "editor/TWMain.h"
#include "editor/TWMaterialManager.h"
#include "editor/TWObstacleData.h"
#include "editor/TWRecordValues.h"
#include "editor/TWSettings.h"
#include "editor/TWTileData.h"
#include "editor/TWTileInstance.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/render/Lines.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

#include <algorithm>
#include <array>
#include <fmt/format.h>

namespace {

using engine::Input;
using engine::Key;
using engine::Vec3;

// Added to the height of drawn lines, so that they do not lie exactly in a surface at the same
// level.
constexpr float kLift = 0.01f;
constexpr float kQuarterTurn = 90;

// Editor paths in the order of the obstacle types; any other value shows the bendy bus.
constexpr std::array<const char*, 45> kMeshPaths{
    "Obstacles/Obstacles/Buses/Bus",
    "Obstacles/Obstacles/Bus_Mini",
    "Obstacles/Obstacles/Buses/Bendy_Bus",
    "Obstacles/Obstacles/Buses/Bendy_Bus_2X",
    "Obstacles/Obstacles/Buses/Safe_Bus",
    "Obstacles/Obstacles/bollard_LP",
    "Obstacles/Obstacles/Pipe",
    "Obstacles/Obstacles/Pipe_Long",
    "Obstacles/Obstacles/Pipe_Chock",
    "Obstacles/Obstacles/Ramp",
    "Obstacles/Obstacles/Springboard",
    "Obstacles/Obstacles/GrindSection",
    "Obstacles/Obstacles/GrindSectionHigh",
    "Obstacles/Obstacles/GrindSectionUp",
    "Obstacles/Obstacles/GrindSectionDown",
    "Obstacles/Obstacles/GrindLeftToRight",
    "Obstacles/Obstacles/GrindRightToLeft",
    "Obstacles/Obstacles/GrindSectionLeftToRightHigh",
    "Obstacles/Obstacles/GrindSectionRightToLeftHigh",
    "Obstacles/Obstacles/roadSign",
    "Obstacles/Obstacles/taxi",
    "Obstacles/Obstacles/TrafficCalming_Mid",
    "Obstacles/Obstacles/TrafficCalming_Side",
    "Obstacles/Obstacles/TrafficCalming_Side_Mirror",
    "Obstacles/Totter Obstacles/American Footballer",
    "Obstacles/Totter Obstacles/Banana Big",
    "Obstacles/Totter Obstacles/Burger",
    "Obstacles/Totter Obstacles/Coffee Dead",
    "Obstacles/Totter Obstacles/Coffee Waving",
    "Obstacles/Totter Obstacles/Road Works",
    "Obstacles/Totter Obstacles/Trex",
    "Obstacles/Totter Obstacles/FatMan",
    "Obstacles/Obstacles/Fence",
    "Obstacles/Obstacles/Fence_Jump",
    "Obstacles/Obstacles/Fence_Duck",
    "Obstacles/Obstacles/Arrow_Duck",
    "Obstacles/Obstacles/GrindKerbs/GrindLeftToRightKerb",
    "Obstacles/Obstacles/GrindKerbs/GrindRightToLeftKerb",
    "Obstacles/Obstacles/GrindKerbs/GrindSectionDownKerb",
    "Obstacles/Obstacles/GrindKerbs/GrindSectionHighKerb",
    "Obstacles/Obstacles/GrindKerbs/GrindSectionKerb",
    "Obstacles/Obstacles/GrindKerbs/GrindSectionUpKerb",
    "Obstacles/Obstacles/Buses/Bendy_Bus_2X_Triple",
    "Obstacles/Obstacles/Buses/Bendy_Bus_2X_Quad",
    "Obstacles/Obstacles/Buses/Bendy_Bus_2X_Five",
};

// These counts must match their enums, because the index picked in a dropdown is cast straight to
// the enum value. A new obstacle type needs a higher count here as well as an entry in kMeshPaths.
constexpr int32_t kObstacleTypes = 45;
constexpr int32_t kHitSounds = 4;
constexpr int32_t kIdleSounds = 3;
constexpr int32_t kAnimationTypes = 7;

// One lane to the left: from the right or the middle, -1.5 from the middle or further left.
float LaneLeft(float x) {
    return x <= 0 ? -TWSettings::LaneWidth : 0;
}

// The mirror of LaneLeft: from -1.5 to 0, from 0 to 1.5, and 1.5 stays. Positions between lanes
// snap too: 0.4 goes to 1.5 and -0.4 to 0.
float LaneRight(float x) {
    return x >= 0 ? TWSettings::LaneWidth : 0;
}

} // namespace

// The widgets are set up from the member Data, because the parameter has already been moved from.
// This needs Data to be declared before the widgets in the class, since members are initialised in
// the order of their declaration.
TWObstacleInstance::TWObstacleInstance(TWTileInstance& parent, std::shared_ptr<TWObstacleData> data)
    : Data(std::move(data))
    , TileParent(&parent)
    , m_ActivationDistanceWidget("Activation Distance", Data->ActivationDistance())
    , m_RotationActivationDistanceWidget("Rotation Activation Distance",
                                         Data->RotationActivationDistance())
    , m_SpeedWidget("Speed", Data->Speed())
    , m_RotationSpeedWidget("Rotation Speed", Data->RotationSpeed()) {
    using D = TWObstacleData;
    TWFillEnumNames<TRObstacleType>(m_ObstacleTypeDropdownContent, kObstacleTypes);
    TWFillEnumNames<D::HitSound>(m_HitSoundDropdownContent, kHitSounds);
    TWFillEnumNames<D::IdleSound>(m_IdleSoundDropdownContent, kIdleSounds);
    TWFillEnumNames<D::AnimationType>(m_AnimationOverrideDropDownContent, kAnimationTypes);
    Data->SubscribedObstacles.Add(*this);
    // The vector widgets report edits through these callbacks, while the number widgets return
    // their value from OnDraw. The lambdas hold this, so the instance must stay at its address.
    m_StartPositionWidget.OnPositionChanged = [this](const Vec3& p) { Data->SetStartPosition(p); };
    m_EndPositionWidget.OnPositionChanged = [this](const Vec3& p) { Data->SetEndPosition(p); };
    m_StartRotationWidget.OnPositionChanged = [this](const Vec3& r) { Data->SetStartRotation(r); };
    m_EndRotationWidget.OnPositionChanged = [this](const Vec3& r) { Data->SetEndRotation(r); };
    // Rows already in the record raise no event, so their instances are made here; later ones
    // arrive through OnCoinSetCreated. Nothing enters the scene until _AddToScene.
    for (const auto& row : Data->CoinSetData) {
        EditorCoinSets.push_back(std::make_unique<TWCoinSetInstance>(*this, row));
    }
    _UpdateGUIWidgets();
}

TWObstacleInstance::~TWObstacleInstance() {
    // Unsubscribing comes first, so that no notification reaches an object that is being torn
    // down. The rows are destroyed while the mesh still stands, and _RemoveFromScene then finds
    // their list empty.
    Data->SubscribedObstacles.Remove(*this);
    EditorCoinSets.clear();
    _RemoveFromScene();
}

std::string TWObstacleInstance::GetMeshResourcePathFromType(TRObstacleType type) {
    const auto index = static_cast<int32_t>(type);
    if (index < 0 || index >= static_cast<int32_t>(kMeshPaths.size())) {
        return "Obstacles/Obstacles/Buses/Bendy_Bus";
    }
    // The array has a fixed size of 45, so an entry dropped from the list would leave a null
    // pointer at its end, which must not be turned into a string.
    return kMeshPaths[static_cast<size_t>(index)];
}

void TWObstacleInstance::Place(engine::SceneObject& mesh, const Vec3& position,
                               const Vec3& rotation) const {
    mesh.transform().SetLocalPosition(position);
    mesh.transform().SetLocalEulerAngles(rotation);
}

// Builds the main mesh anew. The removal at the start also takes the coin rows and the end mesh
// out of the scene: callers have to add the rows again, and UpdateEndMesh restores the end mesh
// with the new type. If the mesh cannot be made, the obstacle stays without one and its polygon
// count stays 0.
void TWObstacleInstance::SetMeshFromType(TRObstacleType type) {
    _RemoveFromScene();
    engine::Transform* tile = TileParent->GetCurrentTransform();
    if (!tile) {
        engine::Log::Info("ParentObjectToTile: tile.TileMesh null");
    }
    engine::SceneObject* mesh =
        TWEditorMeshes::Instantiate(GetMeshResourcePathFromType(type), tile);
    if (!mesh) {
        return;
    }
    ObstacleMesh = mesh;
    TWMaterialManager::SetAllChildRenderersBasic(*mesh);
    TWUtility::ApplyMeshCollidersToSceneObject(*mesh);
    // The mesh takes its pose before it is measured, because the bounds come in world space and
    // its world position is subtracted below. They are not measured again until the next rebuild.
    Place(*mesh, Data->StartPosition(), Data->StartRotation());
    TWUtility::CalculateColliderBounds(*mesh, m_BoundsMin, m_BoundsMax);
    // Bounds about the obstacle, not the world: the box is drawn at the obstacle.
    const Vec3 at = mesh->transform().Position();
    // Clamping against 0 makes the box take in the obstacle's own position: a mesh that spans 1 to
    // 3 above it gets a box from 0 to 3.
    m_BoundsMin = glm::min(m_BoundsMin - at, Vec3(0));
    m_BoundsMax = glm::max(m_BoundsMax - at, Vec3(0));
    TWUtility::ApplyMouseSelectorsToSceneObject(*mesh, this);
    _PolyCount = TWUtility::CalculateObjectTriangleCount(*mesh);
    _UpdateGUIWidgets();
}

// Both parameters are ignored: the parent comes from the tile and the position from the record.
// The mesh must exist before the rows are added, because they are placed in the obstacle's space.
void TWObstacleInstance::_AddToScene(engine::Transform* /*parent*/, const Vec3& /*position*/) {
    SetMeshFromType(Data->ObsType());
    for (const auto& row : EditorCoinSets) {
        row->_AddToScene(nullptr, row->Record().Position());
    }
}

// Takes out the rows before the mesh they belong to. The null checks let it run when nothing is
// shown, as on the first call of SetMeshFromType.
void TWObstacleInstance::_RemoveFromScene() {
    for (const auto& row : EditorCoinSets) {
        row->_RemoveFromScene();
    }
    if (engine::SceneObject* mesh = ObstacleMesh.Get()) {
        engine::World::Get().Destroy(*mesh);
    }
    if (engine::SceneObject* end = ObstacleEndMesh.Get()) {
        engine::World::Get().Destroy(*end);
    }
    ObstacleMesh = nullptr;
    ObstacleEndMesh = nullptr;
    _PolyCount = 0;
}

// Shift picks the end mesh, just as it makes MovePoses steer the end. The bounds box is drawn at
// this point, so it marks the pose that the keys will move.
Vec3 TWObstacleInstance::_GetWorldPosition() const {
    if (TWUtility::ShiftHeld() && ObstacleEndMesh) {
        return ObstacleEndMesh->transform().Position();
    }
    const engine::SceneObject* mesh = ObstacleMesh.Get();
    return mesh ? mesh->transform().Position() : Vec3(0);
}

engine::Transform* TWObstacleInstance::GetCurrentTransform() {
    engine::SceneObject* mesh = ObstacleMesh.Get();
    if (!mesh) {
        QLDebug::Log(fmt::format("Bad Transform for TWObstacleInstance[{}]",
                                 static_cast<const void*>(this)));
        return nullptr;
    }
    return &mesh->transform();
}

// Drops the end mesh but keeps the record's end position, so the next _Update with two distinct
// positions makes the mesh again. UpdateEndMesh also calls this when the two positions meet.
void TWObstacleInstance::_OnLostFocusInHeirarchy() {
    if (engine::SceneObject* end = ObstacleEndMesh.Get()) {
        engine::World::Get().Destroy(*end);
    }
    ObstacleEndMesh = nullptr;
}

std::string TWObstacleInstance::_GetHeirarchyName() const {
    return "Obstacle: " + std::string(ToString(Data->ObsType()));
}

// The widgets keep their own values, and _DrawInspectorWindow writes those into the record on
// every draw. A change made elsewhere, such as by a key, must therefore be copied here before the
// next draw, or the old value would come back.
void TWObstacleInstance::_UpdateGUIWidgets() {
    m_StartPositionWidget.SetPosition(Data->StartPosition());
    m_EndPositionWidget.SetPosition(Data->EndPosition());
    m_StartRotationWidget.SetPosition(Data->StartRotation());
    m_EndRotationWidget.SetPosition(Data->EndRotation());
    m_ActivationDistanceWidget.SetValue(Data->ActivationDistance());
    m_RotationActivationDistanceWidget.SetValue(Data->RotationActivationDistance());
    m_SpeedWidget.SetValue(Data->Speed());
    m_RotationSpeedWidget.SetValue(Data->RotationSpeed());
    m_TypeDropDown.SetSelectedItemIndex(static_cast<int>(Data->ObsType()));
    m_HitSoundDropDown.SetSelectedItemIndex(static_cast<int>(Data->GetHitSound()));
    m_IdleSoundDropDown.SetSelectedItemIndex(static_cast<int>(Data->GetIdleSound()));
    m_AnimationOverrideDropDown.SetSelectedItemIndex(static_cast<int>(Data->AnimationOverride()));
}

void TWObstacleInstance::_DrawGUIInHierarchy(int level) {
    DrawHierarchyRow(level, !EditorCoinSets.empty());
    _DrawExpandedGUI(level + 1);
}

void TWObstacleInstance::_DrawExpandedGUI(int level) {
    if (_Expanded) {
        for (const auto& row : EditorCoinSets) {
            row->_DrawGUIInHierarchy(level);
        }
    }
}

bool TWObstacleInstance::_DrawInspectorWindow() {
    using D = TWObstacleData;
    _DrawInspectorHeader("Obstacle Inspector");
    // Everything up to EndInspectorArea belongs to this area, so an early return in between would
    // leave it open.
    const bool inside = DrawInspectorArea("ObstacleInspector", m_InspectorWindowRect);
    engine::Gui::Label("Type:");
    // The setter runs on every draw and not just on a new choice; it ignores a value equal to the
    // present one. The same holds for the setters below.
    Data->SetObsType(
        static_cast<TRObstacleType>(m_TypeDropDown.List(m_ObstacleTypeDropdownContent)));
    engine::Gui::Label("Hit Sound:");
    Data->SetHitSound(static_cast<D::HitSound>(m_HitSoundDropDown.List(m_HitSoundDropdownContent)));
    engine::Gui::Label("Idle Sound:");
    Data->SetIdleSound(
        static_cast<D::IdleSound>(m_IdleSoundDropDown.List(m_IdleSoundDropdownContent)));
    engine::Gui::Label("Animation Override:");
    Data->SetAnimationOverride(static_cast<D::AnimationType>(
        m_AnimationOverrideDropDown.List(m_AnimationOverrideDropDownContent)));
    Data->SetActivationDistance(m_ActivationDistanceWidget.OnDraw());
    Data->SetRotationActivationDistance(m_RotationActivationDistanceWidget.OnDraw());
    Data->SetSpeed(m_SpeedWidget.OnDraw());
    Data->SetRotationSpeed(m_RotationSpeedWidget.OnDraw());
    engine::Gui::Label("Start/End Position:");
    m_StartPositionWidget.OnDraw();
    m_EndPositionWidget.OnDraw();
    engine::Gui::Label("Start/End Rotation:");
    m_StartRotationWidget.OnDraw();
    m_EndRotationWidget.OnDraw();
    engine::Gui::Space(8);
    if (engine::Gui::Button("Remove Obstacle from Tile")) {
        TileParent->RemoveFromTile(this);
    }
    if (engine::Gui::Button("Add Coin Set")) {
        if (TWMain* main = TWMain::Instance()) {
            // The operation runs later and holds its own pointer to the record, so the record
            // stays alive even if this instance is gone by then. The new row gets its instance
            // through OnCoinSetCreated.
            main->PendingGUIOperations.emplace_back([data = Data] { data->CreateNewCoinSet(); });
        }
    }
    EndInspectorArea();
    return inside;
}

void TWObstacleInstance::RemoveChild(TWBaseInstance* child) {
    auto* row = dynamic_cast<TWCoinSetInstance*>(child);
    TWMain* main = TWMain::Instance();
    if (!row || !main) {
        return;
    }
    // Removal ends in OnCoinSetRemoved, which destroys the row's instance, so it waits until that
    // instance is no longer in the middle of a call. The lambda holds plain pointers: this
    // obstacle and the row must both still exist when it runs.
    main->PendingGUIOperations.emplace_back([this, row] {
        if (TWMain* live = TWMain::Instance()) {
            // The selection has to let go of the row while its instance still exists.
            live->UnselectObjectIfSelected(row);
        }
        Data->RemoveCoinSet(row->RecordPtr());
    });
}

void TWObstacleInstance::Duplicate(const TWCoinSetData& row) {
    Data->DuplicateCoinSet(row);
}

void TWObstacleInstance::_SetDirty() {
    TileParent->_SetDirty();
}

// The end mesh is updated after MovePoses, so a pose moved with shift shows at once. LaneKeys runs
// last, so its change of the end reaches the end mesh on the next update.
void TWObstacleInstance::_Update(float dt) {
    MovePoses(dt);
    TurnKeys();
    if (Input::GetKeyDown(Key::D) && TWUtility::CommandControlHeld()) {
        TileParent->Duplicate(*Data);
    }
    UpdateEndMesh();
    LaneKeys();
}

// Adds up the held keys into one step, scaled by dt so that speed does not depend on the frame
// rate; opposite keys cancel out. With shift the step goes to the end pose, otherwise to the
// start.
void TWObstacleInstance::MovePoses(float dt) {
    Vec3 d(0);
    Vec3 r(0);
    if (Input::GetKey(Key::W)) {
        d.z += TWSettings::ObjectMoveSpeedZ * dt;
    }
    if (Input::GetKey(Key::S)) {
        d.z -= TWSettings::ObjectMoveSpeedZ * dt;
    }
    if (Input::GetKey(Key::A)) {
        d.x -= TWSettings::ObjectMoveSpeedX * dt;
    }
    // D together with the command or control key duplicates the obstacle in _Update, so it must
    // not push it sideways as well.
    if (Input::GetKey(Key::D) && !TWUtility::CommandControlHeld()) {
        d.x += TWSettings::ObjectMoveSpeedX * dt;
    }
    if (Input::GetKey(Key::R)) {
        d.y += TWSettings::ObjectMoveSpeedY * dt;
    }
    if (Input::GetKey(Key::F)) {
        d.y -= TWSettings::ObjectMoveSpeedY * dt;
    }
    if (Input::GetKey(Key::Q)) {
        r.y -= TWSettings::ObjectMoveSpeedRot * dt;
    }
    if (Input::GetKey(Key::E)) {
        r.y += TWSettings::ObjectMoveSpeedRot * dt;
    }
    if (TWUtility::ShiftHeld()) {
        Data->SetEndPosition(Data->EndPosition() + d);
        Data->SetEndRotation(Data->EndRotation() + r);
        return;
    }
    // A pose whose end coincides with its start moves as one.
    if (TWRecordValues::SameVector(Data->StartPosition(), Data->EndPosition())) {
        // The end moves first and the start copies it from the record: with both at z 5 and a step
        // of 0.2, both land on 5.2. If the setter refuses the new end, the start copies the old
        // one and the two still match.
        Data->SetEndPosition(Data->EndPosition() + d);
        Data->SetStartPosition(Data->EndPosition());
    } else {
        Data->SetStartPosition(Data->StartPosition() + d);
    }
    // Rotations are compared apart from positions, so an obstacle with two distinct positions but
    // equal rotations still turns both ends together.
    if (TWRecordValues::SameVector(Data->StartRotation(), Data->EndRotation())) {
        Data->SetEndRotation(Data->EndRotation() + r);
        Data->SetStartRotation(Data->EndRotation());
    } else {
        Data->SetStartRotation(Data->StartRotation() + r);
    }
}

// Acts once per key press and on the start rotation alone. Without a press the rotation goes back
// unchanged and the setter ignores it.
void TWObstacleInstance::TurnKeys() {
    Vec3 rotation = Data->StartRotation();
    if (Input::GetKeyDown(Key::Comma)) {
        rotation.y += kQuarterTurn;
    }
    if (Input::GetKeyDown(Key::Period)) {
        rotation.y -= kQuarterTurn;
    }
    Data->SetStartRotation(rotation);
}

void TWObstacleInstance::LaneKeys() {
    const bool left = Input::GetKeyDown(Key::LeftBracket);
    const bool right = Input::GetKeyDown(Key::RightBracket);
    if (!left && !right) {
        return;
    }
    // If both brackets go down in the same frame, left wins.
    const auto lane = left ? LaneLeft : LaneRight;
    if (TWUtility::ShiftHeld()) {
        Vec3 end = Data->EndPosition();
        end.x = lane(end.x);
        Data->SetEndPosition(end);
        return;
    }
    Vec3 start = Data->StartPosition();
    start.x = lane(start.x);
    // This test must come before the start is stored, or the positions would already differ and
    // the end would stay behind. With both at x 0, the right bracket sets the end to 1.5 and then
    // the start.
    if (TWRecordValues::SameVector(Data->StartPosition(), Data->EndPosition())) {
        Data->SetEndPosition(start);
    }
    Data->SetStartPosition(start);
}

// Runs on every update and makes, moves or drops the end mesh to fit the record. Positions alone
// decide: a difference in rotation only shows no second mesh.
void TWObstacleInstance::UpdateEndMesh() {
    if (TWRecordValues::SameVector(Data->StartPosition(), Data->EndPosition())) {
        _OnLostFocusInHeirarchy();
        return;
    }
    if (!ObstacleEndMesh) {
        engine::SceneObject* end = TWEditorMeshes::Instantiate(
            GetMeshResourcePathFromType(Data->ObsType()), TileParent->GetCurrentTransform());
        if (!end) {
            return;
        }
        // The end mesh is just a marker, so its colliders are switched off to keep it out of
        // collisions and ray hits.
        for (engine::Collider* collider : end->GetComponentsInChildren<engine::Collider>(true)) {
            collider->SetEnabled(false);
        }
        // The ghost covers the vertex-coloured meshes; textured ones take the shared material.
        TWEditorMeshes::MakeTranslucent(*end);
        TWMaterialManager::SetAllChildRenderersBasic(*end, true, true);
        ObstacleEndMesh = end;
    }
    Place(*ObstacleEndMesh, Data->EndPosition(), Data->EndRotation());
}

void TWObstacleInstance::_OnPostRender() {
    TileParent->_OnPostRender();
    engine::Transform* tile = TileParent->GetCurrentTransform();
    if (!tile || !ObstacleMesh) {
        return;
    }
    if (!TWRecordValues::SameVector(Data->StartPosition(), Data->EndPosition())) {
        // The record's positions are local to the tile, while the lines are drawn between world
        // points.
        const Vec3 from = tile->TransformPoint(Data->StartPosition()) + Vec3(0, kLift, 0);
        const Vec3 to = tile->TransformPoint(Data->EndPosition()) + Vec3(0, kLift, 0);
        engine::Lines::Draw(from, to, TWSettings::LineObstaclePositionColor,
                            TWSettings::LineMaterial());
    }
    DrawBounds(_GetWorldPosition() + Vec3(0, kLift, 0));
}

// The twelve edges of the box, four along each axis; it does not turn with the obstacle.
void TWObstacleInstance::DrawBounds(const Vec3& at) const {
    const std::array<Vec3, 2> corner{at + m_BoundsMin, at + m_BoundsMax};
    const engine::Color& c = TWSettings::BoundsColor;
    for (int axis = 0; axis < 3; ++axis) {
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        // Bit 0 of i picks the low or high side along u, and bit 1 the side along v. For the x
        // axis u is y and v is z, so i = 2 gives the edge at the lowest y and the highest z.
        for (int i = 0; i < 4; ++i) {
            Vec3 from(0);
            from[u] = corner[static_cast<size_t>(i & 1)][u];
            from[v] = corner[static_cast<size_t>(i >> 1)][v];
            Vec3 to = from;
            from[axis] = corner[0][axis];
            to[axis] = corner[1][axis];
            engine::Lines::Draw(from, to, c, TWSettings::LineMaterial());
        }
    }
}

// The common ending of the value handlers. The pose handlers pass null, because they fire on each
// frame while a key is held and would flood the log.
void TWObstacleInstance::Changed(const char* line) {
    if (line) {
        engine::Log::Info("{}", line);
    }
    _UpdateGUIWidgets();
    TileParent->_SetDirty();
}

void TWObstacleInstance::OnTypeChanged(TRObstacleType type) {
    engine::Log::Info("TWObstacleInstance.OnTypeChanged");
    if (ObstacleMesh) {
        SetMeshFromType(type);
        // SetMeshFromType took the rows out of the scene along with the old mesh, so they are
        // added again around the new one. Without a mesh the obstacle is not shown, and the new
        // type is picked up by _AddToScene.
        for (const auto& row : EditorCoinSets) {
            row->_AddToScene(nullptr, row->Record().Position());
        }
    }
    TileParent->_SetDirty();
}

void TWObstacleInstance::OnScaleChanged(float scale) {
    if (engine::SceneObject* mesh = ObstacleMesh.Get()) {
        mesh->transform().SetLocalScale(Vec3(scale));
    }
    Changed("TWObstacleInstance.OnScaleChanged");
}

void TWObstacleInstance::OnSpeedChanged() {
    Changed("TWObstacleInstance.OnSpeedChanged");
}

void TWObstacleInstance::OnRotationSpeedChanged() {
    Changed("TWObstacleInstance.OnRotationSpeedChanged");
}

void TWObstacleInstance::OnActivationDistanceChanged() {
    Changed("TWObstacleInstance.OnActivationDistanceChanged");
}

void TWObstacleInstance::OnRotationActivationDistanceChanged() {
    Changed("TWObstacleInstance.OnRotationActivationDistanceChanged");
}

// The main mesh stands for the start only; the end mesh gets its place from the record in
// UpdateEndMesh.
void TWObstacleInstance::OnPositionsChanged(const Vec3& start, const Vec3& /*end*/) {
    if (engine::SceneObject* mesh = ObstacleMesh.Get()) {
        mesh->transform().SetLocalPosition(start);
    }
    Changed(nullptr);
}

void TWObstacleInstance::OnRotationsChanged(const Vec3& start, const Vec3& /*end*/) {
    if (engine::SceneObject* mesh = ObstacleMesh.Get()) {
        mesh->transform().SetLocalEulerAngles(start);
    }
    Changed(nullptr);
}

void TWObstacleInstance::OnAnimationOverrideChanged() {
    Changed("TWObstacleInstance.Onanimationchanged");
}

void TWObstacleInstance::OnHitSoundChanged() {
    Changed("TWObstacleInstance.onhitsoundchanged");
}

void TWObstacleInstance::OnIdleSoundChanged() {
    Changed("TWObstacleInstance.onidlesoundchanged");
}

void TWObstacleInstance::OnCoinSetCreated(const std::shared_ptr<TWCoinSetData>& row) {
    auto& child = *EditorCoinSets.emplace_back(std::make_unique<TWCoinSetInstance>(*this, row));
    // While the obstacle has no mesh, the new row only gets its instance and enters the scene
    // later with _AddToScene.
    if (ObstacleMesh) {
        child._AddToScene(nullptr, row->Position());
    }
    TileParent->_SetDirty();
}

void TWObstacleInstance::OnCoinSetRemoved(const std::shared_ptr<TWCoinSetData>& row) {
    // Finds the instance by the address of its record, so it does not matter whether the lists of
    // rows and instances are in the same order.
    const auto it = std::find_if(EditorCoinSets.begin(), EditorCoinSets.end(),
                                 [&](const auto& child) { return &child->Record() == row.get(); });
    if (it == EditorCoinSets.end()) {
        return;
    }
    (*it)->_RemoveFromScene();
    // Destroys the instance. The record itself lives on until RemoveCoinSet, which holds a pointer
    // to it, has told its listeners.
    EditorCoinSets.erase(it);
    TileParent->_SetDirty();
}
