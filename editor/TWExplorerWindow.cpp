/*
 * Builds the common pieces of an explorer window, placed along the window's bottom edge and to the
 * right of the toolbox's width. From construction to destruction it holds one subscription to the
 * data store's delete answers and passes them to the derived class. A changed search text is not
 * searched while drawing but queued on the TWMain instance.
 */
#include "editor/TWExplorerWindow.h"

#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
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

TWExplorerWindow::TWExplorerWindow(std::string name, std::string searchId)
    : BaseWindow(std::move(name), ExplorerRect())
    , m_SearchId(std::move(searchId)) {
    m_Subscription = TWDataStore::Instance().OnDeleteResponse.Subscribe(
        [this](auto& deleted, bool isTile) { OnDeleteResponse(deleted, isTile); });
}

TWExplorerWindow::~TWExplorerWindow() {
    TWDataStore::Instance().OnDeleteResponse.Unsubscribe(m_Subscription);
}

void TWExplorerWindow::Later(std::function<void()> work) {
    // Without a TWMain instance the work is dropped, not run at once.
    if (TWMain* main = TWMain::Instance()) {
        main->PendingGUIOperations.push_back(std::move(work));
    }
}

void TWExplorerWindow::DrawSearchRow() {
    engine::Gui::Label("Search:");
    engine::Gui::SameLine();
    if (engine::Gui::TextField(m_SearchId.c_str(), m_SearchText, kSearchWidth)) {
        // The term is copied, so later typing cannot alter a queued search; the window must still
        // exist when it runs.
        Later([this, term = m_SearchText] { Search(term); });
    }
}

void TWExplorerWindow::BeginList() {
    engine::Gui::BeginScroll("##list", m_ScrollVector, kListHeight);
}

void TWExplorerWindow::EndList() {
    engine::Gui::EndScroll();
    m_ScrollViewRect = engine::Gui::LastRect();
}

bool TWExplorerWindow::DrawName(const std::string& name, const void* entry, bool selected) {
    // The entry's address keeps the captions of two rows with equal names distinct.
    const std::string caption = fmt::format("{}##entry{}", name, entry);
    return selected ? engine::Gui::Selectable(caption, true, TWSettings::LabelSelectedStyle)
                    : engine::Gui::Selectable(caption, false);
}

bool TWExplorerWindow::DrawDeleteButton(bool chosen) {
    // The button is the left operand, so it is drawn even when nothing is chosen.
    return engine::Gui::ColoredButton("Delete", TWSettings::ButtonRedStyle) && chosen;
}
