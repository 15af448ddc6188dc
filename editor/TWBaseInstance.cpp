/*
 * Holds what the editor's scene objects share: the hierarchy row, the parts of the inspector and
 * the way a press reaches the controller. A press on a row's name, on "_" or on "Rename" changes
 * nothing during drawing; it adds an operation to PendingGUIOperations. DrawInspectorArea leaves
 * its area and scroll view open, so the caller draws its content and then calls EndInspectorArea.
 */
#include "editor/TWBaseInstance.h"

#include "editor/RenameDialog.h"
#include "editor/TWMain.h"
#include "editor/TWSettings.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Screen.h"

#include <fmt/format.h>

TWBaseInstance::~TWBaseInstance() {
    // The derived part is already destroyed here, so a virtual call made on this object from
    // ForgetObject would reach the base version.
    if (TWMain* main = TWMain::Instance()) {
        main->ForgetObject(this);
    }
}

bool TWBaseInstance::_IsSelectedInHierarchy() const {
    const TWMain* main = TWMain::Instance();
    return main && main->IsObjectSelected(this);
}

void TWBaseInstance::_OnClickedInHeirarchy() {
    if (TWMain* main = TWMain::Instance()) {
        main->PendingGUIOperations.emplace_back([this] {
            // The controller is looked up again because this runs later than the press that queued
            // it.
            if (TWMain* live = TWMain::Instance()) {
                live->SetSelectedHeirarchyObject(this);
            }
        });
    }
}

void TWBaseInstance::_DrawInspectorHeader(const std::string& inspectorName) {
    const float w = static_cast<float>(engine::Screen::WindowWidth());
    const float h = static_cast<float>(engine::Screen::WindowHeight());
    const engine::GuiRect rect{w - TWSettings::HierarchyWidth - TWSettings::InspectorWidth,
                               h - TWSettings::InspectorHeight, TWSettings::InspectorWidth,
                               TWSettings::WindowHeaderHeight};
    engine::Gui::BeginArea("InspectorHeader", rect);
    engine::Gui::Label(inspectorName, TWSettings::LabelSelectedStyle);
    engine::Gui::SameLine();
    if (engine::Gui::Button("_", 24)) {
        if (TWMain* main = TWMain::Instance()) {
            main->PendingGUIOperations.emplace_back([this] {
                if (TWMain* live = TWMain::Instance()) {
                    live->UnselectObjectIfSelected(this);
                }
            });
        }
    }
    engine::Gui::EndArea();
}

void TWBaseInstance::DrawNameRow(const std::string& name, int32_t polys, bool isTile) {
    engine::Gui::Label(name);
    engine::Gui::Label(fmt::format("Polys: {}", polys));
    TWMain* main = TWMain::Instance();
    if (engine::Gui::Button("Rename") && main) {
        // The name is captured by value, with no pointer to the object, so the operation does not
        // need the object to live until then. The dialog's two fields are set before Open, which
        // reads them.
        main->PendingGUIOperations.emplace_back([name, isTile] {
            auto& dialog = BaseWindow::GetWindow<RenameDialog>();
            dialog.IsTile = isTile;
            dialog.OriginalName = name;
            dialog.Open();
        });
    }
}

engine::GuiRect TWBaseInstance::InspectorRectOnScreen() {
    const float w = static_cast<float>(engine::Screen::WindowWidth());
    const float h = static_cast<float>(engine::Screen::WindowHeight());
    // The left edge and width match those of the header. The top is one header height lower and
    // the height one header height less, so the area still ends at the bottom of the screen. With
    // a screen 1000 high, an inspector of 400 and a header of 30, it runs from 630 to 1000.
    return {w - TWSettings::HierarchyWidth - TWSettings::InspectorWidth,
            h - TWSettings::InspectorHeight + TWSettings::WindowHeaderHeight,
            TWSettings::InspectorWidth,
            TWSettings::InspectorHeight - TWSettings::WindowHeaderHeight};
}

bool TWBaseInstance::DrawInspectorArea(const char* id, const engine::GuiRect& rect) {
    engine::Gui::BeginArea(id, rect);
    // One scroll view for every inspector: each object brings its own position to it.
    engine::Gui::BeginScroll("##inspector", _InspectorScrollVector);
    float x = 0;
    float y = 0;
    engine::Gui::MousePosition(x, y);
    // The answer concerns only the pointer; the area is open either way and must be closed even
    // after false.
    return rect.Contains(x, y);
}

void TWBaseInstance::EndInspectorArea() {
    engine::Gui::EndScroll();
    engine::Gui::EndArea();
}

void TWBaseInstance::DrawHierarchyRow(int level, bool expandable) {
    engine::Gui::Indent(static_cast<float>(level) * TWSettings::HeirarchyTabSize);
    if (expandable) {
        const std::string caption =
            fmt::format("{}##{}", _Expanded ? "-" : "+", static_cast<const void*>(this));
        if (engine::Gui::Button(caption, TWSettings::HeirarchyTabSize,
                                TWSettings::HeirarchyTabSize)) {
            _Expanded = !_Expanded;
        }
        engine::Gui::SameLine();
    }
    const std::string name =
        fmt::format("{}##row{}", _GetHeirarchyName(), static_cast<const void*>(this));
    const bool clicked = _Selected
                             ? engine::Gui::Selectable(name, true, TWSettings::LabelSelectedStyle)
                             : engine::Gui::Selectable(name, false);
    if (clicked) {
        _OnClickedInHeirarchy();
    }
}
