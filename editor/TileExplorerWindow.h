#pragma once
// Every tile, with a search by part of the name and buttons to put the chosen one in the
// workspace or in the selected segment, or to delete it on the level server.
#include "editor/BaseWindow.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

class TWTileData;

class TileExplorerWindow : public BaseWindow {
public:
    TileExplorerWindow();
    ~TileExplorerWindow() override;
    void Open() override;

protected:
    void _DrawWindow(int index) override;

private:
    void Search(const std::string& term);
    void OnDeleteResponse(const std::string& name, bool isTile);

    std::string m_SearchTerm;
    std::string m_SearchText;
    std::weak_ptr<TWTileData> m_SelectedTile;
    std::vector<std::shared_ptr<TWTileData>> m_SearchList;
    std::vector<std::shared_ptr<TWTileData>> m_CachedMasterTiles;
    int32_t m_Subscription = 0;
};
