/*
 * Manages the editor's workspace: which segments and tiles stand in the 3-D view, which are
 * selected, and how the level is loaded, logged and handed over to a test run. The workspace lists
 * own their instances through shared pointers, while the selection holds raw pointers, so an
 * object has to leave the selection before its owner lets it go. Additions and removals set
 * RequiresRefresh, and the next Update lays the row out again. Log messages can come from any
 * thread, so they pass through a locked queue and an atomic flag that the main loop polls.
 */
#include "editor/TWMain.h"

#include "core/QLDebug.h"
#include "editor/BaseWindow.h"
#include "editor/DebugLogWindow.h"
#include "editor/TWDataStore.h"
#include "editor/TWEditorDisplay.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileInstance.h"
#include "editor/TWUtility.h"
#include "engine/input/Input.h"
#include "engine/scene/Scenes.h"
#include "run/TestRunSettings.h"
#include "standins/DesktopLevelServer.h"

#include <algorithm>
#include <atomic>
#include <mutex>

namespace {

std::mutex& LogMutex() {
    static std::mutex mutex;
    return mutex;
}

// Set by the log from any thread; the controller opens the log window on its next frame.
std::atomic<bool>& ErrorLogged() {
    static std::atomic<bool> logged{false};
    return logged;
}

std::deque<TWLog>& Logs() {
    static std::deque<TWLog> logs;
    return logs;
}

bool IsError(engine::LogType type) {
    return type == engine::LogType::Error || type == engine::LogType::Exception;
}

} // namespace

std::deque<TWLog> TWMain::DebugLogs() {
    // The returned copy is made before the lock is released, so a message arriving meanwhile
    // cannot disturb it.
    const std::lock_guard lock(LogMutex());
    return Logs();
}

// The handler stays for the launch, so that a test run's messages are kept too.
void TWMain::InitDebugLogging() {
    // Zero means not yet registered. Start calls this each time a controller starts, and a second
    // handler would store every message twice.
    static int handler = 0;
    if (handler != 0) {
        return;
    }
    handler = engine::Log::AddHandler(DebugLogCallback);
}

// An exception keeps its trace; the oldest messages go beyond the limit.
void TWMain::DebugLogCallback(engine::LogType type, std::string_view message,
                              std::string_view stackTrace) {
    // Held to the end, as the append and the trimming must be one step for readers. DebugLogs must
    // not be called from here, because std::mutex is not recursive.
    const std::lock_guard lock(LogMutex());
    std::string text(message);
    if (type == engine::LogType::Exception && !stackTrace.empty()) {
        text += "\n" + std::string(stackTrace);
    }
    Logs().push_back({type, std::move(text)});
    if (IsError(type)) {
        ErrorLogged() = true;
    }
    // With a limit of 3, a fourth message pushes out the first. The error flag stays set even if
    // the error's own text has been dropped.
    while (Logs().size() > static_cast<size_t>(TWSettings::MaxDebugLogs)) {
        Logs().pop_front();
    }
}

// The workspace lets go of a deleted record before the level data drops it.
TWMain::TWMain() {
    TWDataStore& store = TWDataStore::Instance();
    // Looks the record up by name in m_Data, so it has to run while the record is still there. A
    // name that is not found changes nothing.
    m_DeleteSubscription = store.OnDeleteResponse.Subscribe([this](auto& name, bool isTile) {
        if (isTile) {
            if (const auto tile = m_Data.GetTileByName(name)) {
                DropWorkspaceTilesOf(*tile);
            }
        } else if (const auto segment = m_Data.GetSegmentByName(name)) {
            RemoveFromWorkspace(segment.get());
        }
    });
    m_Data.SubscribeTo(store);
    TWEditorDisplay::Open();
    m_DownloadSubscription =
        store.OnDownloadEnded.Subscribe([this](bool) { m_Downloading = false; });
}

// Both handlers capture this, so they must be gone before the object is. The pointer is cleared
// just when it still names this controller, so that a newer one keeps its place.
TWMain::~TWMain() {
    TWDataStore::Instance().OnDownloadEnded.Unsubscribe(m_DownloadSubscription);
    TWDataStore::Instance().OnDeleteResponse.Unsubscribe(m_DeleteSubscription);
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void TWMain::OnDestroy() {
    // The workspace's meshes go with the scene; the objects must not reach for the controller.
    m_SelectedHierarchyObjects.clear();
    if (instance_ == this) {
        instance_ = nullptr;
    }
}

void TWMain::Start() {
    instance_ = this;
    InitCameraSettings();
    if (!TestRunSettings::IsInTestingMode) {
        Load();
    }
    InitDebugLogging();
    BaseWindow::ReportRefreshRequired();
}

void TWMain::Load() {
    QLDebug::Log("Load");
    if (!TWDataStore::Instance().HasServer()) {
        DesktopLevelServer::Connect(engine::DataFolder::Main());
    }
    // Set before the call because OnDownloadEnded may clear it during the load. The store's own
    // state is read afterwards, so a load that is already over does not leave the panel waiting.
    m_Downloading = true;
    TWDataStore::Instance().Load();
    m_Downloading = TWDataStore::IsDownloadingNewData();
}

void TWMain::OpenLogWindowOnError() {
    // The exchange reads and clears the flag in one step, so several errors between two frames
    // open the window once. It comes first in the test, so the flag is cleared on a device too.
    if (ErrorLogged().exchange(false) && DesktopScreens) {
        BaseWindow::GetWindow<DebugLogWindow>().Open();
    }
}

bool TWMain::IsObjectSelected(const TWBaseInstance* object) const {
    return std::find(m_SelectedHierarchyObjects.begin(), m_SelectedHierarchyObjects.end(),
                     object) != m_SelectedHierarchyObjects.end();
}

// A plain click makes the object the whole selection; with the command key held it toggles. With A
// and B selected, a plain click on A leaves A alone, while a command click on A leaves B. A plain
// click on the sole selected object does nothing, so it gets no second focus call.
void TWMain::SetSelectedHeirarchyObject(TWBaseInstance* object) {
    if (!object) {
        return;
    }
    const bool selected = IsObjectSelected(object);
    if (TWUtility::CommandControlHeld()) {
        if (selected) {
            UnselectObjectIfSelected(object);
            return;
        }
    } else if (selected && m_SelectedHierarchyObjects.size() < 2) {
        return;
    } else {
        UnselectAllObjects();
    }
    m_SelectedHierarchyObjects.push_back(object);
    object->_Selected = true;
    object->_OnGainedFocusInHeirarchy();
}

void TWMain::UnselectObjectIfSelected(TWBaseInstance* object) {
    if (!IsObjectSelected(object)) {
        return;
    }
    // The object is told while it is still in the list; it is taken out last.
    object->_Selected = false;
    object->_OnLostFocusInHeirarchy();
    ForgetObject(object);
}

void TWMain::UnselectAllObjects() {
    // Walks a copy, so a focus callback that edits the selection cannot invalidate the loop.
    const auto selected = m_SelectedHierarchyObjects;
    for (TWBaseInstance* object : selected) {
        object->_Selected = false;
        object->_OnLostFocusInHeirarchy();
    }
    m_SelectedHierarchyObjects.clear();
}

void TWMain::ForgetObject(const TWBaseInstance* object) {
    std::erase(m_SelectedHierarchyObjects, object);
}

std::shared_ptr<TWSegmentInstance> TWMain::CreateNewSegmentInWorkspace(const std::string& name) {
    auto segment = m_Data.CreateNewSegment(name);
    if (segment) {
        AddToWorkspace(segment);
    }
    return segment;
}

std::shared_ptr<TWTileInstance> TWMain::CreateNewTileInWorkspace(const std::string& name) {
    // The level data creates the record; the workspace then wraps it in an instance of its own. No
    // record means no instance and a null result.
    auto record = m_Data.CreateNewTile(name);
    if (!record) {
        return nullptr;
    }
    auto tile = std::make_shared<TWTileInstance>(record);
    AddToWorkspace(tile);
    return tile;
}

void TWMain::CreateNewTileInSegment(TWSegmentInstance& segment, const std::string& name) {
    if (auto record = m_Data.CreateNewTile(name)) {
        segment.AddTile(record);
        segment._Expanded = true;
    }
}

void TWMain::AddToWorkspace(const std::shared_ptr<TWSegmentInstance>& segment) {
    RequiresRefresh = true;
    if (!segment) {
        return;
    }
    if (std::find(m_WorkspaceSegments.begin(), m_WorkspaceSegments.end(), segment) !=
        m_WorkspaceSegments.end()) {
        QLDebug::Log("Workspace already contains this segment: " + segment->Name());
        return;
    }
    m_WorkspaceSegments.push_back(segment);
    // Segments stand in a row from the origin: the third has index 2 and x = 159.96. Tiles already
    // placed behind them move along at the next refresh.
    const float x = static_cast<float>(m_WorkspaceSegments.size() - 1) * kWorkspaceSpacing;
    segment->_AddToScene(nullptr, engine::Vec3(x, 0, 0));
    SetSelectedHeirarchyObject(segment.get());
}

void TWMain::AddToWorkspace(const std::shared_ptr<TWTileInstance>& tile) {
    RequiresRefresh = true;
    if (!tile) {
        return;
    }
    m_WorkspaceTiles.push_back(tile);
    // Tiles follow the segments. With two segments, the first tile gets 2 + 1 - 1 = 2, the slot
    // after the last segment.
    const size_t index = m_WorkspaceSegments.size() + m_WorkspaceTiles.size() - 1;
    tile->_AddToScene(nullptr, engine::Vec3(static_cast<float>(index) * kWorkspaceSpacing, 0, 0));
    SetSelectedHeirarchyObject(tile.get());
}

void TWMain::AddToWorkspace(const std::shared_ptr<TWTileData>& tile) {
    if (tile) {
        AddToWorkspace(std::make_shared<TWTileInstance>(tile));
    }
}

void TWMain::AddToSegment(const std::shared_ptr<TWTileData>& tile) {
    // The target is the selection itself, so it must be exactly one object; the cast below then
    // ignores it unless it is a segment.
    if (!tile || m_SelectedHierarchyObjects.size() != 1) {
        return;
    }
    if (auto* segment = dynamic_cast<TWSegmentInstance*>(m_SelectedHierarchyObjects.front())) {
        segment->AddTile(tile);
    }
}

void TWMain::RemoveFromWorkspace(TWSegmentInstance* segment) {
    const auto it = std::find_if(m_WorkspaceSegments.begin(), m_WorkspaceSegments.end(),
                                 [segment](const auto& s) { return s.get() == segment; });
    if (it != m_WorkspaceSegments.end()) {
        // Deselecting and leaving the scene come before the erase, which may release the last
        // owner and leave the segment pointer dangling.
        UnselectObjectIfSelected(segment);
        (*it)->_RemoveFromScene();
        m_WorkspaceSegments.erase(it);
    }
    RequiresRefresh = true;
}

void TWMain::RemoveFromWorkspace(TWTileInstance* tile) {
    const auto it = std::find_if(m_WorkspaceTiles.begin(), m_WorkspaceTiles.end(),
                                 [tile](const auto& t) { return t.get() == tile; });
    if (it != m_WorkspaceTiles.end()) {
        UnselectObjectIfSelected(tile);
        (*it)->_RemoveFromScene();
        m_WorkspaceTiles.erase(it);
    }
    RequiresRefresh = true;
}

void TWMain::DropWorkspaceTilesOf(const TWTileData& tile) {
    // Runs backwards because each removal erases the entry at i, which shifts just the entries
    // already visited. Records are compared by address, so every instance of the same record goes.
    for (size_t i = m_WorkspaceTiles.size(); i-- > 0;) {
        if (&m_WorkspaceTiles[i]->Data() == &tile) {
            RemoveFromWorkspace(m_WorkspaceTiles[i].get());
        }
    }
    for (const auto& segment : m_WorkspaceSegments) {
        segment->_Refresh();
    }
}

void TWMain::StartTest() {
    TWDataStore::Instance().ClearEvents();
    m_Data.Save(TempFileName, true);
    // While this is set, Update, LateUpdate and OnGUI return at once, and a controller that starts
    // does not load. It is raised after the save and before the scene changes.
    TestRunSettings::IsInTestingMode = true;
    TWEditorDisplay::Leave();
    BaseWindow::DestroyAllWindows();
    UnselectAllObjects();
    instance_ = nullptr;
    engine::Input::SetMouseIsTouch(true);
    engine::Scenes::Load("main");
}
