#include "editor/TileExplorerWindow.h"

#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "editor/TWSettings.h"
#include "editor/TWTileData.h"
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

TileExplorerWindow::TileExplorerWindow()
    : BaseWindow("Tile Explorer", ExplorerRect()) {
    m_Subscription = TWDataStore::Instance().OnDeleteResponse.Subscribe(
        [this](auto& name, bool isTile) { OnDeleteResponse(name, isTile); });
}

TileExplorerWindow::~TileExplorerWindow() {
    TWDataStore::Instance().OnDeleteResponse.Unsubscribe(m_Subscription);
}

void TileExplorerWindow::Open() {
    BaseWindow::Open();
    if (TWMain* main = TWMain::Instance()) {
        m_CachedMasterTiles = main->Data().GetMasterTileList();
    }
    m_SelectedTile.reset();
    Search(m_SearchTerm);
}

void TileExplorerWindow::Search(const std::string& term) {
    m_SearchTerm = term;
    m_SearchList.clear();
    for (const auto& tile : m_CachedMasterTiles) {
        if (tile->Name.find(term) != std::string::npos) {
            m_SearchList.push_back(tile);
        }
    }
}

void TileExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    TWMain* main = TWMain::Instance();
    engine::Gui::Label("Search:");
    engine::Gui::SameLine();
    if (engine::Gui::TextField("##TileSearch", m_SearchText, kSearchWidth) && main) {
        main->PendingGUIOperations.push_back([this, term = m_SearchText] { Search(term); });
    }
    engine::Gui::BeginScroll("##tiles", kListHeight);
    const auto chosen = m_SelectedTile.lock();
    for (const auto& tile : m_SearchTerm.empty() ? m_CachedMasterTiles : m_SearchList) {
        const std::string caption =
            fmt::format("{}##tile{}", tile->Name, static_cast<const void*>(tile.get()));
        if (engine::Gui::Selectable(caption, chosen == tile) && main) {
            main->PendingGUIOperations.push_back(
                [this, weak = std::weak_ptr(tile)] { m_SelectedTile = weak; });
        }
    }
    engine::Gui::EndScroll();
    m_ScrollViewRect = engine::Gui::LastRect();
    if (engine::Gui::Button("Add To Workspace") && chosen && main) {
        main->PendingGUIOperations.push_back([main, chosen] { main->AddToWorkspace(chosen); });
    }
    engine::Gui::SameLine();
    if (engine::Gui::Button("Add To Segment") && chosen && main) {
        main->PendingGUIOperations.push_back([main, chosen] { main->AddToSegment(chosen); });
    }
    if (engine::Gui::ColoredButton("Delete", TWSettings::ErrorColor) && chosen && main) {
        main->PendingGUIOperations.push_back(
            [name = chosen->Name] { TWDataStore::Instance().Delete(name, true); });
    }
}

void TileExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (!isTile) {
        return;
    }
    std::erase_if(m_SearchList, [&](const auto& tile) { return tile->Name == name; });
    std::erase_if(m_CachedMasterTiles, [&](const auto& tile) { return tile->Name == name; });
}
