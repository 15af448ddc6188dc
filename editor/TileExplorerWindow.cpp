/*
 * Takes a snapshot of the master tile list when opened, filters it by name and lets the user act
 * on one chosen tile. Drawing only reads the lists; picking, adding and deleting are handed to
 * Later. The choice is a weak pointer, locked once per draw, so choosing a tile does not keep it
 * alive.
 */
#include "editor/TileExplorerWindow.h"

#include "editor/TWDataStore.h"
#include "editor/TWMain.h"
#include "editor/TWTileData.h"

TileExplorerWindow::TileExplorerWindow()
    : TWExplorerWindow("Tile Explorer", "##TileSearch") {}

void TileExplorerWindow::Open() {
    BaseWindow::Open();
    if (TWMain* main = TWMain::Instance()) {
        m_CachedMasterTiles = main->Data().GetMasterTileList();
    }
    m_SelectedTile.reset();
    // Runs the kept term again, because m_SearchList still holds matches from the previous
    // snapshot.
    Search(m_SearchTerm);
}

void TileExplorerWindow::Search(const std::string& term) {
    m_SearchTerm = term;
    m_SearchList.clear();
    for (const auto& tile : m_CachedMasterTiles) {
        // Case-sensitive: "ramp" does not find "Ramp01".
        if (tile->Name.find(term) != std::string::npos) {
            m_SearchList.push_back(tile);
        }
    }
}

void TileExplorerWindow::_DrawWindow(int index) {
    BaseWindow::_DrawWindow(index);
    DrawSearchRow();
    BeginList();
    const auto chosen = m_SelectedTile.lock();
    for (const auto& tile : m_SearchTerm.empty() ? m_CachedMasterTiles : m_SearchList) {
        if (DrawName(tile->Name, tile.get(), chosen == tile)) {
            Later([this, weak = std::weak_ptr(tile)] { m_SelectedTile = weak; });
        }
    }
    EndList();
    // Each acts on the workspace as the controller finds it on its next frame.
    const auto onChosen = [&chosen](auto act) {
        // The captured shared pointer keeps the tile alive until the action runs, even if it
        // leaves both lists first.
        Later([chosen, act] {
            if (TWMain* main = TWMain::Instance()) {
                act(*main, chosen);
            }
        });
    };
    if (engine::Gui::Button("Add To Workspace") && chosen) {
        onChosen([](TWMain& main, const auto& tile) { main.AddToWorkspace(tile); });
    }
    engine::Gui::SameLine();
    if (engine::Gui::Button("Add To Segment") && chosen) {
        onChosen([](TWMain& main, const auto& tile) { main.AddToSegment(tile); });
    }
    if (DrawDeleteButton(chosen != nullptr)) {
        Later([name = chosen->Name] { TWDataStore::Instance().Delete(name, true); });
    }
}

void TileExplorerWindow::OnDeleteResponse(const std::string& name, bool isTile) {
    if (!isTile) {
        return;
    }
    // Both lists drop the tile, since the search term decides which one is drawn.
    std::erase_if(m_SearchList, [&](const auto& tile) { return tile->Name == name; });
    std::erase_if(m_CachedMasterTiles, [&](const auto& tile) { return tile->Name == name; });
}
