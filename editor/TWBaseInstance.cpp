#include "editor/TWBaseInstance.h"

#include "editor/TWMain.h"
#include "editor/TWSettings.h"
#include "editor/TWUtility.h"
#include "engine/gui/Gui.h"
#include "engine/scene/Screen.h"

#include <fmt/format.h>

TWBaseInstance::~TWBaseInstance() {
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
        main->PendingGUIOperations.push_back([this] {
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
    engine::Gui::Label(inspectorName, TWSettings::SelectedLabelColor);
    engine::Gui::SameLine();
    if (engine::Gui::Button("_", 24)) {
        if (TWMain* main = TWMain::Instance()) {
            main->PendingGUIOperations.push_back([this] {
                if (TWMain* live = TWMain::Instance()) {
                    live->UnselectObjectIfSelected(this);
                }
            });
        }
    }
    engine::Gui::EndArea();
}

bool TWBaseInstance::DrawInspectorArea(const char* id) {
    const float w = static_cast<float>(engine::Screen::WindowWidth());
    const float h = static_cast<float>(engine::Screen::WindowHeight());
    const engine::GuiRect rect{w - TWSettings::HierarchyWidth - TWSettings::InspectorWidth,
                               h - TWSettings::InspectorHeight + TWSettings::WindowHeaderHeight,
                               TWSettings::InspectorWidth,
                               TWSettings::InspectorHeight - TWSettings::WindowHeaderHeight};
    engine::Gui::BeginArea(id, rect);
    float x = 0;
    float y = 0;
    engine::Gui::MousePosition(x, y);
    return rect.Contains(x, y);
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
    if (engine::Gui::Selectable(name, _Selected)) {
        _OnClickedInHeirarchy();
    }
}
