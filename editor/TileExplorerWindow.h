#pragma once
// Every tile, with a search by part of the name and buttons to put the chosen one in the
// workspace or in the selected segment, or to delete it on the level server.
#include "editor/TWExplorerWindow.h"

#include <memory>
#include <string>
#include <vector>

class TWTileData;

class TileExplorerWindow : public TWExplorerWindow {
public:
    TileExplorerWindow();
    void Open() override;

protected:
    void _DrawWindow(int index) override;
    void Search(const std::string& term) override;
    void OnDeleteResponse(const std::string& name, bool isTile) override;

private:
    std::weak_ptr<TWTileData> m_SelectedTile;
    std::vector<std::shared_ptr<TWTileData>> m_SearchList;
    std::vector<std::shared_ptr<TWTileData>> m_CachedMasterTiles;
};
