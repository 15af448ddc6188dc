/*
 * Lists the segments with a search, and lets one be chosen, added to the workspace or deleted.
 * OnRequiresRefresh copies the master list, and Search picks the matching rows out of that copy.
 * Presses that change the selection, the workspace or the stored segments are handed to Later and
 * not carried out in the middle of drawing.
 */
#include "editor/SegmentExplorerWindow.h"

#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "editor/TWSegmentInstance.h"

#include <fmt/format.h>

SegmentExplorerWindow::SegmentExplorerWindow()
    : TWExplorerWindow("Segment Explorer", "##SegmentSearch") {}

void SegmentExplorerWindow::Open() {
    BaseWindow::Open();
    OnRequiresRefresh();
}

void SegmentExplorerWindow::OnRequiresRefresh() {
    if (TWMain* main = TWMain::Instance()) {
        m_CachedMasterSegments = main->Data().GetMasterSegmentList();
    }
    m_SelectedSegment.reset();
    // The search list still holds segments of the previous copy, so the same term is run again
    // over the new one.
    Search(m_SearchTerm);
}

void SegmentExplorerWindow::Search(const std::string& term) {
    m_SearchTerm = term;
    m_SearchList.clear();
    for (const auto& segment : m_CachedMasterSegments) {
        // The match is case-sensitive and may lie anywhere in the name: "oad" finds "Road" but
        // "road" does not.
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
    if (DrawName(segment->_GetHeirarchyName(), segment.get(),
                 m_SelectedSegment.lock() == segment)) {
        Later([this, weak = std::weak_ptr(segment)] { m_SelectedSegment = weak; });
    }
}

void SegmentExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    DrawSearchRow();
    BeginList();
    // This walks the member list itself and not a copy, so nothing called from a row may change
    // either list.
    for (const auto& segment : m_SearchTerm.empty() ? m_CachedMasterSegments : m_SearchList) {
        DrawRow(segment);
    }
    EndList();
    const auto selected = m_SelectedSegment.lock();
    // The button stands before the && so that it is drawn even with nothing selected; a press then
    // has no effect.
    if (engine::Gui::Button("Add To Workspace") && selected) {
        Later([selected] {
            if (TWMain* main = TWMain::Instance()) {
                main->AddToWorkspace(selected);
            }
        });
    }
    if (DrawDeleteButton(selected != nullptr)) {
        Later([name = selected->Name()] { TWDataStore::Instance().Delete(name, false); });
    }
}

void SegmentExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (isTile) {
        return;
    }
    // Both lists hold their own pointers to the segment, so it has to leave each of them.
    std::erase_if(m_SearchList, [&](const auto& segment) { return segment->Name() == name; });
    std::erase_if(m_CachedMasterSegments,
                  [&](const auto& segment) { return segment->Name() == name; });
}
