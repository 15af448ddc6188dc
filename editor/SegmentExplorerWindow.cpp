#include "editor/SegmentExplorerWindow.h"

#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "editor/TWSegmentInstance.h"
#include "editor/TWSettings.h"
#include "engine/scene/Screen.h"

#include <fmt/format.h>

namespace {

constexpr float kSearchWidth = 200;
constexpr float kListHeight = 260;

engine::GuiRect ExplorerRect() {
    return {TWSettings::ToolboxWidth,
            static_cast<float>(engine::Screen::WindowHeight()) - TWSettings::ExplorerHeight,
            TWSettings::ExplorerWidth, TWSettings::ExplorerHeight};
}

} // namespace

SegmentExplorerWindow::SegmentExplorerWindow()
    : BaseWindow("Segment Explorer", ExplorerRect()) {
    m_Subscription = TWDataStore::Instance().OnDeleteResponse.Subscribe(
        [this](auto& name, bool isTile) { OnDeleteResponse(name, isTile); });
}

SegmentExplorerWindow::~SegmentExplorerWindow() {
    TWDataStore::Instance().OnDeleteResponse.Unsubscribe(m_Subscription);
}

void SegmentExplorerWindow::Open() {
    BaseWindow::Open();
    OnRequiresRefresh();
}

void SegmentExplorerWindow::OnRequiresRefresh() {
    if (TWMain* main = TWMain::Instance()) {
        m_CachedMasterSegments = main->Data().GetMasterSegmentList();
    }
    m_SelectedSegment.reset();
    Search(m_SearchTerm);
}

void SegmentExplorerWindow::Search(const std::string& term) {
    m_SearchTerm = term;
    m_SearchList.clear();
    for (const auto& segment : m_CachedMasterSegments) {
        if (segment->_GetHeirarchyName().find(term) != std::string::npos) {
            m_SearchList.push_back(segment);
        }
    }
}

void SegmentExplorerWindow::DrawRow(const std::shared_ptr<TWSegmentInstance>& segment) {
    bool test = segment->ShouldTest();
    const std::string id = fmt::format("##test{}", static_cast<const void*>(segment.get()));
    if (engine::Gui::Toggle(" Test" + id, test)) {
        segment->SetShouldTest(test);
    }
    engine::Gui::SameLine();
    const bool selected = m_SelectedSegment.lock() == segment;
    const std::string caption = fmt::format("{}##segment{}", segment->_GetHeirarchyName(),
                                            static_cast<const void*>(segment.get()));
    if (engine::Gui::Selectable(caption, selected)) {
        if (TWMain* main = TWMain::Instance()) {
            main->PendingGUIOperations.push_back(
                [this, weak = std::weak_ptr(segment)] { m_SelectedSegment = weak; });
        }
    }
}

void SegmentExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    TWMain* main = TWMain::Instance();
    engine::Gui::Label("Search:");
    engine::Gui::SameLine();
    if (engine::Gui::TextField("##SegmentSearch", m_SearchText, kSearchWidth) && main) {
        main->PendingGUIOperations.push_back([this, term = m_SearchText] { Search(term); });
    }
    engine::Gui::BeginScroll("##segments", kListHeight);
    for (const auto& segment : m_SearchTerm.empty() ? m_CachedMasterSegments : m_SearchList) {
        DrawRow(segment);
    }
    engine::Gui::EndScroll();
    m_ScrollViewRect = engine::Gui::LastRect();
    const auto selected = m_SelectedSegment.lock();
    if (engine::Gui::Button("Add To Workspace") && selected && main) {
        main->PendingGUIOperations.push_back([main, selected] { main->AddToWorkspace(selected); });
    }
    if (engine::Gui::ColoredButton("Delete", TWSettings::ErrorColor) && selected && main) {
        main->PendingGUIOperations.push_back(
            [name = selected->Name()] { TWDataStore::Instance().Delete(name, false); });
    }
}

void SegmentExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) {
        return;
    }
    std::erase_if(m_SearchList, [&](const auto& segment) { return segment->Name() == name; });
    std::erase_if(m_CachedMasterSegments,
                  [&](const auto& segment) { return segment->Name() == name; });
}
