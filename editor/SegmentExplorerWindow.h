#pragma once
// Every segment, with a search by part of the name, a test toggle per row, and buttons to put
// the chosen one in the workspace or delete it on the level server.
#include "editor/TWExplorerWindow.h"

#include <memory>
#include <string>
#include <vector>

class TWSegmentInstance;

class SegmentExplorerWindow : public TWExplorerWindow {
public:
    SegmentExplorerWindow();
    void Open() override;
    void OnRequiresRefresh() override;

protected:
    void _DrawWindow(int index) override;
    void Search(const std::string& term) override;
    void OnDeleteResponse(const std::string& name, bool isTile) override;

private:
    void DrawRow(const std::shared_ptr<TWSegmentInstance>& segment);

    std::weak_ptr<TWSegmentInstance> m_SelectedSegment;
    std::vector<std::shared_ptr<TWSegmentInstance>> m_SearchList;
    std::vector<std::shared_ptr<TWSegmentInstance>> m_CachedMasterSegments;
};
