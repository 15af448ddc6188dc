// The editor controller's frame: deferred operations, camera, the selection's editing keys, the
// grid step and test speed keys, picking by mouse and the screen size.
#include "editor/BaseWindow.h"
#include "editor/TWBaseInstance.h"
#include "editor/TWMain.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileInstance.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/platform/Application.h"
#include "engine/render/Camera.h"
#include "engine/scene/Screen.h"
#include "engine/scene/Time.h"
#include "engine/scene/World.h"
#include "run/TestRunSettings.h"
#include "run/csSmoothFollow.h"

#include <algorithm>

namespace {

using engine::Input;
using engine::Key;

constexpr float kFollowMaxDistance = 100;
// Share of the remaining way covered per second: a frame of 0.02 s moves the target by a fifth of
// it.
constexpr float kTargetSmoothing = 10;
constexpr float kWheelZoom = -0.00003f;
// Keeps zoom and height above zero, so the camera can't reach or pass its target.
constexpr float kMinCameraFactor = 0.01f;
// Zoom steps scale with the current factor; this floor keeps them from shrinking to almost nothing
// when close in. At a factor of 0.01 a step is scaled by 0.1.
constexpr float kMinZoomStep = 0.1f;
constexpr float kGridStepRate = 0.2f;
constexpr float kTestSpeedRate = 0.2f;
// The grid needs a step that advances its lines; a smaller one is not taken.
constexpr float kMinGridStep = 0.05f;

} // namespace

// Without a main camera the references stay unset, and UpdateCamera and PickWithMouse then do
// nothing. The camera follows a separate target object, which UpdateCamera moves and turns.
void TWMain::InitCameraSettings() {
    m_MainCamera = engine::Camera::Main();
    if (!m_MainCamera) {
        return;
    }
    auto& follow = m_MainCamera->object().AddComponent<csSmoothFollow>();
    engine::SceneObject& target = engine::World::Get().Create("Camera Target");
    follow.target = &target.transform();
    follow.MaxDistance = kFollowMaxDistance;
    follow.distanceDamping = TWSettings::CameraDistanceDamping;
    follow.heightDamping = TWSettings::CameraHeightDamping;
    follow.rotationDamping = TWSettings::CameraRotationDamping;
    m_SmoothFollowCamera = &follow;
    m_CameraTarget = &target;
    m_CameraZoom = m_CameraHeight = 1;
}

// False while a text field has the keyboard; otherwise typing a name could switch the projection,
// and Backspace would reset the grid step.
bool TWMain::KeysForScene() const {
    return !engine::Gui::TextFieldHasKeyboard();
}

void TWMain::Update() {
    if (TestRunSettings::IsInTestingMode) {
        return;
    }
    RunPendingOperations();
    // The camera reads HasInteractedWithGUILastFrame, which the last GUI pass set, so the flag is
    // cleared just after this call. Clearing it sooner would let the wheel zoom while the pointer
    // is on a panel.
    UpdateCamera();
    HasInteractedWithGUILastFrame = false;
    RefreshWorkspace();
    // Done after the refresh, so the counts come from the refreshed segments. DrawPolyCountWarning
    // reads them in the GUI pass.
    for (const auto& segment : m_WorkspaceSegments) {
        segment->SetMaxPolyCount(segment->GetMaxPolys(TWSettings::NumTilesToCheckForLimits));
    }
    UpdateSelectedObjects();
    UpdateGrid();
    UpdateScreenSize();
    PickWithMouse();
    OpenLogWindowOnError();
    if (KeysForScene() && Input::GetKeyDown(Key::Escape)) {
        engine::Application::Quit();
    }
}

void TWMain::LateUpdate() {
    if (TestRunSettings::IsInTestingMode) {
        return;
    }
    // Lines queued now are drawn after the cameras of this frame.
    const auto selected = m_SelectedHierarchyObjects;
    // Goes over a copy, so a callback may change the selection.
    for (TWBaseInstance* object : selected) {
        object->_OnPostRender();
    }
}

void TWMain::RunPendingOperations() {
    // The count is fixed up front, so work queued by an operation waits for the next frame. With
    // A, B, C queued, C runs first; if it queues D, B and A still follow and D remains. An
    // operation may add to the queue but must not shrink it, since the index relies on the older
    // entries.
    const size_t count = PendingGUIOperations.size();
    for (size_t index = count; index-- > 0;) {
        // Moved out and erased before it runs, because the operation may append and so reallocate
        // the vector.
        auto operation = std::move(PendingGUIOperations[index]);
        PendingGUIOperations.erase(PendingGUIOperations.begin() +
                                   static_cast<std::ptrdiff_t>(index));
        if (operation) {
            operation();
        }
    }
}

void TWMain::RefreshWorkspace() {
    if (!RequiresRefresh) {
        return;
    }
    // Positions are worked out again from the list order, which closes gaps: when the first of
    // three segments goes, the second moves from 79.98 to 0. Tiles take the slots after the last
    // segment.
    for (size_t i = 0; i < m_WorkspaceSegments.size(); ++i) {
        m_WorkspaceSegments[i]->_Refresh();
        m_WorkspaceSegments[i]->_SetPosition(
            engine::Vec3(static_cast<float>(i) * kWorkspaceSpacing, 0, 0));
    }
    for (size_t j = 0; j < m_WorkspaceTiles.size(); ++j) {
        const size_t index = m_WorkspaceSegments.size() + j;
        m_WorkspaceTiles[j]->_SetPosition(
            engine::Vec3(static_cast<float>(index) * kWorkspaceSpacing, 0, 0));
    }
    // Cleared last, so a request raised by _Refresh itself does not start another round.
    RequiresRefresh = false;
}

void TWMain::UpdateCamera() {
    if (!m_SmoothFollowCamera || !m_CameraTarget) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    // Aims at the mean position: objects at 0 and 159.96 give 79.98. With nothing selected the
    // last aim is kept, which also avoids a division by zero.
    if (!m_SelectedHierarchyObjects.empty()) {
        engine::Vec3 sum(0);
        for (const TWBaseInstance* object : m_SelectedHierarchyObjects) {
            sum += object->_GetWorldPosition();
        }
        m_CameraTargetTargetPosition = sum / static_cast<float>(m_SelectedHierarchyObjects.size());
    }
    // The clamp stops overshooting in slow frames: from 0.1 s on, the target lands exactly on its
    // aim.
    m_CameraTargetPosition += (m_CameraTargetTargetPosition - m_CameraTargetPosition) *
                              std::clamp(kTargetSmoothing * dt, 0.0f, 1.0f);
    engine::Transform& target = m_CameraTarget->transform();
    target.SetPosition(m_CameraTargetPosition);
    const bool keys = KeysForScene();
    if (keys && Input::GetKey(Key::Left)) {
        target.Rotate(engine::Vec3(0, TWSettings::CameraRotationSpeed * dt, 0));
    }
    if (keys && Input::GetKey(Key::Right)) {
        target.Rotate(engine::Vec3(0, -TWSettings::CameraRotationSpeed * dt, 0));
    }
    // Negative moves in, positive moves out. At a factor of 1, holding Down for 0.02 s gives 1.02,
    // and a wheel delta of 1 gives 1 - 0.03 = 0.97.
    float zoom = 0;
    if (keys && Input::GetKey(Key::Up)) {
        zoom -= dt;
    }
    if (keys && Input::GetKey(Key::Down)) {
        zoom += dt;
    }
    if (!HasInteractedWithGUILastFrame && !engine::Gui::PointerOverGui()) {
        // A wheel step is a notch; scaled to the axis that the zoom speed was tuned for.
        zoom += Input::MouseScrollDelta() * kWheelZoom * 1000;
    }
    // With the command key held just the height changes, which alters the viewing angle; without
    // it distance and height change together.
    if (!TWUtility::CommandControlHeld()) {
        m_CameraZoom += zoom * std::max(m_CameraZoom, kMinZoomStep);
    }
    m_CameraHeight += zoom * std::max(m_CameraHeight, kMinZoomStep);
    // A large step inwards can take a factor below zero, so both are limited before they are used.
    m_CameraZoom = std::max(m_CameraZoom, kMinCameraFactor);
    m_CameraHeight = std::max(m_CameraHeight, kMinCameraFactor);
    m_SmoothFollowCamera->height = m_CameraHeight * TWSettings::CameraDefaultHeight;
    m_SmoothFollowCamera->TargetDistance = m_CameraZoom * TWSettings::CameraDefaultDistance;
    if (keys && Input::GetKeyDown(Key::P) && m_MainCamera) {
        m_MainCamera->orthographic = false;
    }
    // The size is taken from the zoom at the moment of the press.
    if (keys && Input::GetKeyDown(Key::O) && m_MainCamera) {
        m_MainCamera->orthographic = true;
        m_MainCamera->orthographicSize = m_CameraZoom * TWSettings::CameraDefaultDistance;
    }
}

void TWMain::UpdateSelectedObjects() {
    if (!KeysForScene()) {
        return;
    }
    const float dt = engine::Time::DeltaTime();
    const auto selected = m_SelectedHierarchyObjects;
    for (TWBaseInstance* object : selected) {
        // An earlier object's _Update may have removed this one, so membership is checked before
        // the copied pointer is used.
        if (IsObjectSelected(object)) {
            object->_Update(dt);
        }
    }
}

void TWMain::UpdateGrid() {
    if (!KeysForScene()) {
        return;
    }
    const float t = engine::Time::DeltaTime();
    float& step = TWSettings::Gridstep;
    // Keys act while held, at a rate per second: half a second of Minus takes a step of 0.5 to
    // 0.4. Backspace is tested last, so it wins over the other two.
    if (Input::GetKey(Key::Minus)) {
        step = std::max(step - kGridStepRate * t, kMinGridStep);
    }
    if (Input::GetKey(Key::Equals)) {
        step += kGridStepRate * t;
    }
    if (Input::GetKey(Key::Backspace)) {
        step = TWSettings::GridStepDefault;
    }
    float& speed = TestRunSettings::TestingSpeed;
    if (Input::GetKey(Key::Comma)) {
        speed = std::max(speed - kTestSpeedRate * t, TestRunSettings::MinTestingSpeed);
    }
    if (Input::GetKey(Key::Period)) {
        speed = std::min(speed + kTestSpeedRate * t, TestRunSettings::MaxTestingSpeed);
    }
}

void TWMain::UpdateScreenSize() {
    const engine::Vec2 size(static_cast<float>(engine::Screen::WindowWidth()),
                            static_cast<float>(engine::Screen::WindowHeight()));
    if (size == m_ScreenSize) {
        return;
    }
    m_ScreenSize = size;
    BaseWindow::ReportResolutionChange();
    // Walks the selection itself, not a copy, so _OnScreenSizeChanged must not select or unselect
    // anything.
    for (TWBaseInstance* object : m_SelectedHierarchyObjects) {
        object->_OnScreenSizeChanged();
    }
}

// A press on a mesh outside the screens selects its object at once.
void TWMain::PickWithMouse() {
    // A press over the GUI is left to the GUI, so a click on a window does not select a mesh
    // behind it.
    if (!DesktopScreens || !Input::GetMouseButtonDown(engine::MouseButton::Left) ||
        engine::Gui::PointerOverGui() || !m_MainCamera) {
        return;
    }
    engine::Physics::DispatchMouseDown(m_MainCamera->ScreenPointToRay(Input::MousePosition()));
}
