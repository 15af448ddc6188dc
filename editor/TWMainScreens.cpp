// The editor controller's GUI pass: the device panel, or the desktop screens (toolbox,
// hierarchy, the inspector of the selection, triangle warnings and the floating windows). It
// changes nothing itself: buttons queue their work on PendingGUIOperations.
#include "editor/BaseWindow.h"
#include "editor/CreateSegmentDialog.h"
#include "editor/CreateTileDialog.h"
#include "editor/DebugLogWindow.h"
#include "editor/GlobalCoinSettingsWindow.h"
#include "editor/SegmentExplorerWindow.h"
#include "editor/TWBaseInstance.h"
#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "editor/TWTileInstance.h"
#include "editor/TileExplorerWindow.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Screen.h"
#include "run/TestRunSettings.h"

#include <ctime>
#include <fmt/format.h>

namespace {

using engine::Gui;
using engine::GuiRect;

// The slider ends at this value less the thumb, 0.9 - 0.1 = 0.8, as a scroll bar does when its
// thumb reaches the end.
constexpr float kSpeedBarMax = 0.9f;
constexpr float kSpeedThumb = 0.1f;
constexpr float kToolGap = 24;
// The device panel has no box: its words stand on the light sky behind it.
constexpr engine::Color kPanelTextColor = engine::colors::kBlack;

float Width() {
    return static_cast<float>(engine::Screen::WindowWidth());
}

float Height() {
    return static_cast<float>(engine::Screen::WindowHeight());
}

// Takes a rectangle in window coordinates and tells whether the pointer is over it, pressed or
// not.
bool MouseIn(const GuiRect& rect) {
    float x = 0;
    float y = 0;
    Gui::MousePosition(x, y);
    return rect.Contains(x, y);
}

// Day/month/year then hours:minutes:seconds, as the en-GB culture writes a date.
std::string GeneralDate(engine::Clock::TimePoint at) {
    const std::time_t seconds = std::chrono::system_clock::to_time_t(at);
    std::tm local{};
    localtime_r(&seconds, &local);
    // In std::tm months count from 0 and years from 1900, so a tm_mon of 2 prints as 03 and a
    // tm_year of 100 as 2000.
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", local.tm_mday, local.tm_mon + 1,
                       local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
}

// The window is looked up when the operation runs in the next Update, not now, so the queue holds
// no reference to a window that might be destroyed in between.
template <class Window> void OpenLater(TWMain& main) {
    main.PendingGUIOperations.emplace_back([] { BaseWindow::GetWindow<Window>().Open(); });
}

} // namespace

void TWMain::OnGUI() {
    // The second test silences a controller that has given up its place, as StartTest and
    // OnDestroy make it do.
    if (TestRunSettings::IsInTestingMode || instance_ != this) {
        return;
    }
    if (!DesktopScreens) {
        DrawLivePanel();
        return;
    }
    bool used = DrawToolbox();
    // The call stands on the left of the operator on purpose: with used first, a pointer over the
    // toolbox would skip drawing the hierarchy.
    used = DrawHierarchy() || used;
    if (!m_SelectedHierarchyObjects.empty()) {
        // With several objects selected, the one that was selected first is inspected.
        DrawInspectorWindow(m_SelectedHierarchyObjects.front());
    }
    DrawPolyCountWarning();
    BaseWindow::DrawAllWindows();
    // Combined with the old value, because the inspector may already have set it during this pass.
    // UpdateCamera reads it in the next frame, before Update clears it.
    HasInteractedWithGUILastFrame = HasInteractedWithGUILastFrame || used;
}

void TWMain::DrawLivePanel() {
    const float w = Width();
    const float h = Height();
    // The panel has three states, tested in this order: a download is running, nothing has ever
    // been downloaded, or the level is ready to play. Either the store's state or the controller's
    // own flag is enough for the first.
    if (TWDataStore::IsDownloadingNewData() || m_Downloading) {
        Gui::BeginArea("LivePanel", {0, 0, w, h}, false);
        Gui::Label("Downloading", kPanelTextColor);
        Gui::EndArea();
        return;
    }
    if (!m_Data.HasEverDownloaded()) {
        Gui::BeginArea("LivePanel", {0, 0, w, h}, false);
        if (Gui::Button("Download", w - 16, h - 16)) {
            PendingGUIOperations.emplace_back([this] { Load(); });
        }
        Gui::EndArea();
        return;
    }
    Gui::BeginArea("LivePanel", {0, 0, w, h}, false);
    Gui::Space(0.2f * h);
    Gui::Indent(0.2f * w);
    // The slider edits this local through a reference, and the result is written back below.
    float value = TestRunSettings::TestingSpeed;
    Gui::Slider("##Speed", value, TestRunSettings::MinTestingSpeed, kSpeedBarMax - kSpeedThumb,
                0.6f * w, 0.1f * h);
    TestRunSettings::TestingSpeed = value;
    // The left end of the slider doubles as a mode: at or below the minimum speed, the run is
    // marked as incrementing and the label says so in place of a number. Above it, a value of 0.5
    // reads "Speed: 0.500".
    const bool incrementing = value <= TestRunSettings::MinTestingSpeed;
    TestRunSettings::IsIncrementingSpeed = incrementing;
    Gui::Indent(0.2f * w);
    Gui::Label(incrementing ? std::string("Speed: Incrementing")
                            : fmt::format("Speed: {:.3f}", value),
               kPanelTextColor);
    Gui::Space(0.1f * h);
    const std::string play = "Play! " + GeneralDate(m_Data.LastUpdateTime());
    // The lower half, an integer halving of the height.
    const int halfHeight = engine::Screen::WindowHeight() / 2;
    if (Gui::Button(play, w - 16, static_cast<float>(halfHeight))) {
        // StartTest destroys the windows and loads another scene, so it waits until this GUI pass
        // is over.
        PendingGUIOperations.emplace_back([this] { StartTest(); });
    }
    Gui::EndArea();
}

// Draws the left column and returns whether the pointer is over it, not whether a button was
// pressed. That is enough to keep the wheel from zooming the camera.
bool TWMain::DrawToolbox() {
    const GuiRect rect{0, 0, TWSettings::ToolboxWidth, Height()};
    Gui::BeginArea("Toolbox", rect);
    const float w = TWSettings::ToolboxWidth - 16;
    if (Gui::Button("New Seg.", w)) {
        OpenLater<CreateSegmentDialog>(*this);
    }
    if (Gui::Button("New Tile", w)) {
        PendingGUIOperations.emplace_back([] {
            auto& dialog = BaseWindow::GetWindow<CreateTileDialog>();
            // Cleared before opening, so a segment set for an earlier use of the dialog is not
            // carried over to a tile started from the toolbox.
            dialog.SegmentToAddTo.reset();
            dialog.Open();
        });
    }
    Gui::Space(kToolGap);
    if (Gui::Button("Save", w)) {
        PendingGUIOperations.emplace_back([this] { Save(); });
    }
    if (Gui::Button("Load", w)) {
        // Reads back the pair under the name that Save writes. This is the level data's Load, not
        // the controller's own, which goes through the data store.
        PendingGUIOperations.emplace_back([this] { m_Data.Load(TempFileName); });
    }
    Gui::Space(kToolGap);
    if (Gui::Button("Coin Sett.", w)) {
        OpenLater<GlobalCoinSettingsWindow>(*this);
    }
    Gui::Space(kToolGap);
    if (Gui::Button("Segments", w)) {
        OpenLater<SegmentExplorerWindow>(*this);
    }
    if (Gui::Button("Tiles", w)) {
        OpenLater<TileExplorerWindow>(*this);
    }
    Gui::Space(kToolGap);
    if (Gui::Button("Test", w)) {
        PendingGUIOperations.emplace_back([this] { StartTest(); });
    }
    Gui::Space(kToolGap);
    if (Gui::Button("Logs", w)) {
        OpenLater<DebugLogWindow>(*this);
    }
    if (TWDataStore::IsDownloadingNewData()) {
        Gui::Label("Downloading", TWSettings::WarningColor);
    }
    Gui::EndArea();
    return MouseIn(rect);
}

bool TWMain::DrawHierarchy() {
    // The column is anchored to the right edge: in a window 1280 wide, a column of 200 would start
    // at 1080. The title has an area of its own, so it stays in place while the list scrolls.
    const float x = Width() - TWSettings::HierarchyWidth;
    Gui::BeginArea("WorkspaceHeader",
                   {x, 0, TWSettings::HierarchyWidth, TWSettings::WindowHeaderHeight});
    Gui::Label("Workspace", TWSettings::LabelSelectedStyle);
    Gui::EndArea();
    Gui::BeginArea("Workspace", {x, TWSettings::WindowHeaderHeight, TWSettings::HierarchyWidth,
                                 Height() - TWSettings::WindowHeaderHeight});
    Gui::BeginScroll("##workspace", m_WorkspaceHierarchyScrollVector);
    if (m_WorkspaceSegments.empty() && m_WorkspaceTiles.empty()) {
        Gui::Label("Add a new Segment / Tile to the");
        Gui::Label("workspace to get started.");
        Gui::Label("Use the toolbar to do so.");
    }
    // Rows are drawn straight from the workspace lists, so a row must queue its removal, not carry
    // it out here; erasing during the loop would invalidate the iterator.
    for (const auto& segment : m_WorkspaceSegments) {
        segment->_DrawGUIInHierarchy(0);
    }
    for (const auto& tile : m_WorkspaceTiles) {
        // A tile listed here stands directly in the workspace, so it is drawn with no parent.
        tile->CurrentParent = nullptr;
        tile->_DrawGUIInHierarchy(0);
    }
    Gui::EndScroll();
    Gui::EndArea();
    // The test covers the full height, header and list together.
    return MouseIn({x, 0, TWSettings::HierarchyWidth, Height()});
}

void TWMain::DrawInspectorWindow(TWBaseInstance* object) {
    // The flag is only ever raised here, so an inspector that was not used does not undo an
    // earlier hit.
    if (object && object->_DrawInspectorWindow()) {
        HasInteractedWithGUILastFrame = true;
    }
}

void TWMain::DrawPolyCountWarning() {
    // Worked out afresh in each pass, so the warning goes once no segment is above the limit.
    m_PolyWarning = false;
    bool open = false;
    for (const auto& segment : m_Data.GetMasterSegmentList()) {
        // Both limits are exclusive. With a warning limit of 100 and an error limit of 200, a
        // count of 100 is not listed, 101 and 200 are shown as warnings, and 201 as an error.
        if (segment->MaxPolyCount() <= TWSettings::PolyCountWarning) {
            continue;
        }
        // The area is opened by the first segment that needs it, so with none to report nothing is
        // drawn, not even the title.
        if (!open) {
            Gui::BeginArea("PolyWarning", {TWSettings::ToolboxWidth + 8, 8, 520, 160}, false);
            Gui::Label("####### Poly counts high on following segments ####### ");
            open = true;
        }
        m_PolyWarning = true;
        const bool error = segment->MaxPolyCount() > TWSettings::PolyCountError;
        Gui::Label(
            fmt::format("'{}' Sequential Poly Count: {}", segment->Name(), segment->MaxPolyCount()),
            error ? TWSettings::ErrorColor : TWSettings::WarningColor);
    }
    // BeginArea and EndArea must pair up, so the area is closed just when the loop opened it.
    if (open) {
        Gui::EndArea();
    }
}
