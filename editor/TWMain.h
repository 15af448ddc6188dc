#pragma once
// The track editor's scene controller, on the editor scene's camera. It keeps every segment and
// tile (its TWLevelData), the workspace laid out in the 3-D view, the selection, the deferred GUI
// operations and the editor camera; it saves the level pair, uploads changed records and starts
// test runs. On a device its GUI is one panel (download, test speed, "Play! "); with
// DesktopScreens set it draws the desktop editor: toolbox, hierarchy, inspectors, windows and the
// triangle warnings.
//
//     TWMain::DesktopScreens = true;              // before the editor scene opens
//     camera.AddComponent<TWMain>();
#include "editor/TWLevelData.h"
#include "engine/gui/GuiBehaviour.h"
#include "engine/math/Math.h"
#include "engine/render/Camera.h"
#include "engine/scene/Log.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Tracked.h"
#include "run/csSmoothFollow.h"

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class TWBaseInstance;
class TWSegmentInstance;
class TWTileInstance;

struct TWLog {
    engine::LogType LType = engine::LogType::Log;
    std::string Message;
};

class TWMain : public engine::GuiBehaviour {
public:
    static constexpr const char* TempFileName = TWLevelData::TempFileName;
    static constexpr float kWorkspaceSpacing = 79.98f;

    // Set by the program for `--editor`: the desktop editing screens, not the device panel.
    static inline bool DesktopScreens = false;
    static TWMain* Instance() { return instance_; }
    // The captured log, oldest first; a copy, since other threads log too.
    static std::deque<TWLog> DebugLogs();
    // Routes the engine's log into DebugLogs for the rest of the launch.
    static void InitDebugLogging();

    TWMain();
    ~TWMain() override;

    TWLevelData& Data() { return m_Data; }
    const std::vector<std::shared_ptr<TWSegmentInstance>>& WorkspaceSegments() const {
        return m_WorkspaceSegments;
    }
    const std::vector<std::shared_ptr<TWTileInstance>>& WorkspaceTiles() const {
        return m_WorkspaceTiles;
    }
    const std::vector<TWBaseInstance*>& Selection() const { return m_SelectedHierarchyObjects; }

    bool IsObjectSelected(const TWBaseInstance* object) const;
    void SetSelectedHeirarchyObject(TWBaseInstance* object);
    void UnselectObjectIfSelected(TWBaseInstance* object);
    void UnselectAllObjects();
    // An object that goes leaves the selection without being told.
    void ForgetObject(const TWBaseInstance* object);

    std::shared_ptr<TWSegmentInstance> CreateNewSegmentInWorkspace(const std::string& name);
    std::shared_ptr<TWTileInstance> CreateNewTileInWorkspace(const std::string& name);
    void CreateNewTileInSegment(TWSegmentInstance& segment, const std::string& name);
    void AddToWorkspace(const std::shared_ptr<TWSegmentInstance>& segment);
    void AddToWorkspace(const std::shared_ptr<TWTileInstance>& tile);
    void AddToWorkspace(const std::shared_ptr<TWTileData>& tile);
    void AddToSegment(const std::shared_ptr<TWTileData>& tile);
    void RemoveFromWorkspace(TWSegmentInstance* segment);
    void RemoveFromWorkspace(TWTileInstance* tile);

    void Save() { m_Data.Save(TempFileName, true); }
    // Downloads everything from the level server.
    void Load();
    // Saves, uploads what changed and opens the game on the edited pair.
    void StartTest();

    // Deferred GUI work, run at the start of the next frame, last queued first.
    std::vector<std::function<void()>> PendingGUIOperations;
    bool RequiresRefresh = false;
    bool HasInteractedWithGUILastFrame = false;

protected:
    void Start() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnGUI() override;

private:
    // The engine log's handler: every message, from any thread, into DebugLogs.
    static void DebugLogCallback(engine::LogType type, std::string_view message,
                                 std::string_view stackTrace);
    void InitCameraSettings();
    void RunPendingOperations();
    void RefreshWorkspace();
    void UpdateCamera();
    void UpdateSelectedObjects();
    void UpdateGrid();
    void UpdateScreenSize();
    void PickWithMouse();
    void OpenLogWindowOnError();
    bool KeysForScene() const;
    void DropWorkspaceTilesOf(const TWTileData& tile);

    void DrawLivePanel();
    bool DrawToolbox();
    bool DrawHierarchy();
    void DrawInspectorWindow(TWBaseInstance* object);
    void DrawPolyCountWarning();

    static inline TWMain* instance_ = nullptr;

    TWLevelData m_Data;
    std::vector<std::shared_ptr<TWSegmentInstance>> m_WorkspaceSegments;
    std::vector<std::shared_ptr<TWTileInstance>> m_WorkspaceTiles;
    engine::Vec2 m_WorkspaceHierarchyScrollVector{0};
    std::vector<TWBaseInstance*> m_SelectedHierarchyObjects;
    engine::Ref<engine::Camera> m_MainCamera;
    engine::Ref<csSmoothFollow> m_SmoothFollowCamera;
    engine::Ref<engine::SceneObject> m_CameraTarget;
    engine::Vec3 m_CameraTargetPosition{0};
    engine::Vec3 m_CameraTargetTargetPosition{0};
    float m_CameraZoom = 1;
    float m_CameraHeight = 1;
    bool m_PolyWarning = false;
    // The window's size seen last; none at first, so the first frame reports one.
    engine::Vec2 m_ScreenSize{0};
    bool m_Downloading = false;
    int32_t m_DownloadSubscription = 0;
    int32_t m_DeleteSubscription = 0;
};
